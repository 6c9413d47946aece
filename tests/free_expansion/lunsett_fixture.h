#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <memory>

#include "free_expansion/form1.h"
#include "presentation/molecule_display.h"
#include "tests/free_expansion/picture_pixels.h"
#include "presentation/sounds.h"

namespace lunsett::testing {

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
  return "";
}

// Lunsett's window after start-up, in its demonstration run, with wall time in the test's hands: frames()
// advances it and lets the frame clock run the passes that are due, as the event loop would.
class LunsettWindow : public ::testing::Test {
 protected:
  static constexpr double kRedrawsPerSecond = gas::FrameClock::kRedrawsPerSecond;
  static constexpr int kRedrawsPerTick = static_cast<int>(gas::FrameClock::kMaxOwedRedraws);

  void SetUp() override {
    gas::setSoundsMuted(true);
    form = std::make_unique<Form1>();
    form->setWallClock([this] { return now; });
    form->setBeep([this] { ++beeps; });
    form->Form_Load();
  }

  // Lets n frames' worth of wall time pass, one bounded tick at a time.
  void frames(int n) {
    while (n > 0) {
      const int k = std::min(n, kRedrawsPerTick);
      now += k / kRedrawsPerSecond;
      form->frameClock.tick();
      n -= k;
    }
  }

  // Lets wall time pass without any redraw being due yet in between: one tick at the end.
  void wallTimePasses(double seconds) {
    now += seconds;
    form->frameClock.tick();
  }

  // Runs frame by frame until the run loop has advanced at least this much simulated time.
  void simulate(double time) {
    const double until = form->loop.simulatedTime() + time;
    while (form->loop.simulatedTime() < until) frames(1);
  }

  // Drives the window from its demonstration run to the stage the way a user would, a few frames apart.
  void reach(Stage stage) {
    frames(3);
    if (stage == Stage::Demonstration) return;
    click(form->btnStart);
    frames(3);
    if (stage == Stage::Started) return;
    click(form->btnBreak);
    frames(3);
    if (stage == Stage::Paused) click(form->btnBreak);
    if (stage == Stage::Reversed) click(form->btnRev);
    if (stage == Stage::Restarted) click(form->btnEnd);
    frames(3);
  }

  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  void typeCount(const QString& text) { form->txtN->setText(text); }

  void startWithCount(int n) {
    typeCount(QString::number(n));
    click(form->btnStart);
  }

  bool shown(const QWidget* w) const { return w->isVisibleTo(form.get()); }

  static QColor pixel(const gas::PictureBox& box, int x, int y) { return pixelAt(box, x, y); }

  QColor moleculeCentreColour(int k) const {
    const QPoint centre = gas::moleculePixelCentre(gas::Program::Lunsett, form->gas, k, 0);
    return pixel(*form->picB, centre.x(), centre.y());
  }

  double now = 1000.0;
  int beeps = 0;
  std::unique_ptr<Form1> form;
};

inline const QColor kMagenta{255, 0, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kBlue{0, 0, 255};
inline const QColor kGold{255, 221, 0};
inline const QColor kGreen{0, 255, 0};
inline const QColor kOrange{255, 128, 0};

}  // namespace lunsett::testing
