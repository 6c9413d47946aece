#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/frame_clock.h"
#include "presentation/speed_setting.h"
#include "tests/support/random_user.h"
#include "presentation/sounds.h"

namespace gas::testing {

// A program's main window after start-up, with wall time in the test's hands: frames() advances it and
// lets the frame clock run the passes that are due, as the event loop would. Sounds are muted and counted;
// the refused-count beep is counted in `beeps`.
template <class Window>
class WindowDriver : public ::testing::Test {
 protected:
  static constexpr double kRedrawsPerSecond = FrameClock::kRedrawsPerSecond;
  static constexpr int kRedrawsPerTick = static_cast<int>(FrameClock::kMaxOwedRedraws);

  void SetUp() override {
    setSoundsMuted(true);
    form = std::make_unique<Window>();
    // The speed setting lives in a folder of the test's own, so that no HD.spd elsewhere changes a run and
    // no speed chosen here is kept.
    form->useSpeedSetting(SpeedSetting(settingFolder.path(), settingFolder.path()));
    form->setWallClock([this] { return now; });
    form->setBeep([this] { ++beeps; });
    beforeLoad();
    form->load();
  }

  // What a fixture does to the window before it loads, such as seeding its random numbers.
  virtual void beforeLoad() {}

  // Lets n frames' worth of wall time pass, one bounded tick at a time.
  void frames(int n) {
    while (n > 0) {
      const int k = std::min(n, kRedrawsPerTick);
      now += k / kRedrawsPerSecond;
      form->frameClock().tick();
      n -= k;
    }
  }

  // Lets wall time pass without any redraw being due yet in between: one tick at the end.
  void wallTimePasses(double seconds) {
    now += seconds;
    form->frameClock().tick();
  }

  // Runs frame by frame until the run loop has advanced at least this much simulated time.
  void simulate(double time) {
    const double until = form->loop().simulatedTime() + time;
    while (form->loop().simulatedTime() < until) frames(1);
  }

  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  void typeCount(const QString& text) { form->txtN->setText(text); }

  void startWithCount(int n) {
    typeCount(QString::number(n));
    click(form->btnStart);
  }

  bool shown(const QWidget* w) const { return w->isVisibleTo(form.get()); }

  // Thousands of random actions under each of three seeds (or the one GAS_RANDOM_SEED names); the user
  // must reach every state the rules allow.
  void useAtRandom(const RandomUseRules& rules) {
    constexpr int kStepsPerSeed = 1000;
    RandomUser<Window> user(
        [this] {
          SetUp();
          return form.get();
        },
        [this](int n) { frames(n); }, rules);
    for (unsigned seed : user.seeds({1, 2, 3})) user.run(seed, kStepsPerSeed);
    EXPECT_EQ(user.statesSeen(), rules.allowedStates) << "the random user reached every state";
  }

  QTemporaryDir settingFolder;
  double now = 1000.0;
  int beeps = 0;
  std::unique_ptr<Window> form;
};

}  // namespace gas::testing
