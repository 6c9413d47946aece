#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "equilibrium/corvale_molecules.h"
#include "equilibrium/corvale_window.h"
#include "core/system_colours.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/window_driver.h"

namespace corvale::testing {

using gas::testing::countPixels;
using gas::testing::pixelAt;

// Where a test drives the window before it looks.
enum class Stage { Prepared, Running, Paused };

inline const char* stageName(Stage s) {
  switch (s) {
    case Stage::Prepared: return "Prepared";
    case Stage::Running: return "Running";
    case Stage::Paused: return "Paused";
  }
  return "";
}

// Corvale's window after start-up: prepared, its molecules standing still.
class CorvaleWindowTest : public gas::testing::WindowDriver<CorvaleWindow> {
 protected:
  void reach(Stage stage) {
    frames(3);
    if (stage == Stage::Prepared) return;
    click(form->btnStart);
    frames(3);
    if (stage == Stage::Paused) click(form->btnPause);
    frames(3);
  }

  // Runs until the histogram display under way is complete, one frame at a time.
  void finishDisplay() {
    for (int frame = 0; frame < 2000 && form->histogram().state() != gas::HistogramPanel::State::Idle; ++frame) {
      frames(1);
    }
    ASSERT_EQ(form->histogram().state(), gas::HistogramPanel::State::Idle);
  }

  static QColor pixel(const gas::PictureBoxControl& box, int x, int y) { return pixelAt(box, x, y); }
};

inline const QColor kBlue{0, 0, 255};
inline const QColor kCyan{0, 255, 255};

}  // namespace corvale::testing
