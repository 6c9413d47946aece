#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "adiabatic/brisken_molecules.h"
#include "adiabatic/brisken_window.h"
#include "engine/piston.h"
#include "presentation/sounds.h"
#include "core/system_colours.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/window_driver.h"

namespace brisken::testing {

// Where a test drives the window before it looks.
enum class Stage { Demonstration, RealRun, Compressing, AtTheBottom, Expanding, Restarted };

inline const char* stageName(Stage s) {
  switch (s) {
    case Stage::Demonstration: return "Demonstration";
    case Stage::RealRun: return "RealRun";
    case Stage::Compressing: return "Compressing";
    case Stage::AtTheBottom: return "AtTheBottom";
    case Stage::Expanding: return "Expanding";
    case Stage::Restarted: return "Restarted";
  }
  return "";
}

// Brisken's window after start-up, in its demonstration run; GetSource's address is caught by the recording
// platform.
class BriskenWindowTest : public gas::testing::WindowDriver<BriskenWindow> {
 protected:
  // Longer than a whole stroke of the piston takes (0.7 of its height at LY0 / 200 per time unit).
  static constexpr double kLongerThanAStroke = 200;

  // Runs a frame at a time until the condition holds; fails when it has not after `limit` of simulated time.
  ::testing::AssertionResult runUntil(const std::function<bool()>& condition, double limit = kLongerThanAStroke) {
    const double until = form->loop().simulatedTime() + limit;
    while (!condition()) {
      if (form->loop().simulatedTime() > until) return ::testing::AssertionFailure() << "not reached in time";
      frames(1);
    }
    return ::testing::AssertionSuccess();
  }

  const gas::GasState& gas() const { return form->gas(); }
  double pistonShare() const { return gas().LY / gas().LY0; }
  bool pistonAtRest() const { return gas().vp == 0; }

  ::testing::AssertionResult runUntilPistonShare(double share) {
    return runUntil([this, share] { return pistonShare() <= share; });
  }
  ::testing::AssertionResult runUntilThePistonStops() {
    return runUntil([this] { return pistonAtRest(); });
  }

  // Drives the window from its demonstration run to the stage the way a user would, a few frames apart.
  void reach(Stage stage) {
    frames(3);
    if (stage == Stage::Demonstration) return;
    click(form->btnStart);
    frames(3);
    if (stage == Stage::RealRun) return;
    if (stage == Stage::Restarted) {
      click(form->btnPause);
      frames(3);
      click(form->btnEnd);
      frames(3);
      return;
    }
    click(form->btnPause);
    frames(3);
    if (stage == Stage::Compressing) return;
    ASSERT_TRUE(runUntilThePistonStops());
    frames(3);
    if (stage == Stage::AtTheBottom) return;
    click(form->btnPause);
    frames(3);
  }

  QColor moleculeCentreColour(int k) const {
    const QPoint centre = gas::testing::toPoint(moleculePixelCentre(gas(), k, form->display().piston_px_prev));
    return gas::testing::pixelAt(form->picB, centre.x(), centre.y());
  }

};

inline const QColor kMagenta{255, 0, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kBlue{0, 0, 255};
inline const QColor kDarkBlue{0, 0, 221};

}  // namespace brisken::testing
