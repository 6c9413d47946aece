/*
 * Shared fixture for the Lunsett window tests: it drives the window through the stages a user
 * reaches by clicking, reads pixels of its picture boxes, and names the colours the tests expect.
 * Stage values and stageName give parameterised tests readable names. reach plays the clicks from
 * the demonstration run, with three frames around each, so the window has redrawn before a test
 * looks.
 */
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <memory>

#include "free_expansion/lunsett_window.h"
#include "free_expansion/lunsett_molecules.h"
#include "core/system_colours.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/window_driver.h"
#include "presentation/sounds.h"

namespace lunsett::testing {

using gas::testing::countPixels;
using gas::testing::pixelAt;

// Where a test drives the window before it looks.
enum class Stage { Demonstration, Started, WallBroken, Paused, Reversed, Restarted };

inline const char* stageName(Stage s) {
  switch (s) {
    case Stage::Demonstration: return "Demonstration";
    case Stage::Started: return "Started";
    case Stage::WallBroken: return "WallBroken";
    case Stage::Paused: return "Paused";
    case Stage::Reversed: return "Reversed";
    case Stage::Restarted: return "Restarted";
  }
  // A Stage value outside the enumerators falls through the switch and gets an empty name.
  return "";
}

// Lunsett's window after start-up, in its demonstration run.
class LunsettWindowTest : public gas::testing::WindowDriver<LunsettWindow> {
 protected:
  // Drives the window from its demonstration run to the stage the way a user would, a few frames apart.
  void reach(Stage stage) {
    frames(3);
    if (stage == Stage::Demonstration) return;
    click(form->btnStart);
    frames(3);
    if (stage == Stage::Started) return;
    click(form->btnBreak);
    frames(3);
    // After the break the break button pauses, so a second click on it gives Paused; WallBroken
    // clicks nothing more.
    if (stage == Stage::Paused) click(form->btnBreak);
    if (stage == Stage::Reversed) click(form->btnRev);
    if (stage == Stage::Restarted) click(form->btnEnd);
    frames(3);
  }

  static QColor pixel(const gas::PictureBoxControl& box, int x, int y) { return pixelAt(box, x, y); }

  QColor moleculeCentreColour(int k) const {
    // The molecule's drawn pixel centre is turned into a point and read from picB, whose interior
    // is the molecule box.
    const QPoint centre = gas::testing::toPoint(moleculePixelCentre(form->gas(), k));
    return pixel(form->picB, centre.x(), centre.y());
  }
};

inline const QColor kMagenta{255, 0, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kBlue{0, 0, 255};
inline const QColor kGold{255, 221, 0};
inline const QColor kGreen{0, 255, 0};
inline const QColor kOrange{255, 128, 0};

}  // namespace lunsett::testing
