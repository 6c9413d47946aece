#pragma once

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <QPoint>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/frame_clock.h"
#include "core/main_window.h"
#include "presentation/image_surface.h"
#include "presentation/key_codes.h"
#include "presentation/text_measure.h"
#include "presentation/main_window_widget.h"
#include "tests/support/random_user.h"
#include "tests/support/recording_platform.h"

namespace gas::testing {

// A program's core window after start-up, with wall time in the test's hands: frames() advances it and
// lets the frame clock run the passes that are due, as a front end's ticks would. The platform records what
// the window asks of it (sounds, the speed setting, addresses, the end); each picture box is drawn on an
// image as the desktop draws it, so that a test can look at its pixels.
template <class Window>
class WindowDriver : public ::testing::Test {
 protected:
  static constexpr double kRedrawsPerSecond = FrameClock::kRedrawsPerSecond;
  static constexpr int kRedrawsPerTick = static_cast<int>(FrameClock::kMaxOwedRedraws);

  void SetUp() override {
    platform = std::make_unique<RecordingPlatform>();
    platform->now = now;
    beforeWindow();
    Platform services = platform->platform();
    services.textMeasure = &qtTextMeasure();
    form = std::make_unique<Window>(services);
    form->setWallClock([this] { return now; });
    surfaces.clear();
    for (const auto& control : form->controls()) {
      if (control->kind() != ControlKind::PictureBox) continue;
      PictureBox& box = static_cast<PictureBoxControl&>(*control).box();
      auto surface = std::make_unique<ImageSurface>();
      surface->resize(box.innerWidth(), box.innerHeight(), 1.0);
      box.drawing().replay(*surface);
      box.drawing().attach(surface.get());
      surfaces.push_back(std::move(surface));
    }
    beforeLoad();
    form->load();
  }

  void TearDown() override {
    view.reset();
    // The surfaces go before the window: detach them first.
    if (form) {
      for (const auto& control : form->controls()) {
        if (control->kind() == ControlKind::PictureBox) static_cast<PictureBoxControl&>(*control).box().drawing().attach(nullptr);
      }
    }
  }

  // What a fixture gives the platform before the window is made, such as a stored speed setting.
  virtual void beforeWindow() {}

  // What a fixture does to the window before it loads, such as seeding its random numbers.
  virtual void beforeLoad() {}

  // The window shown by the desktop front end, for the tests of its widgets and pictures; what its picture
  // boxes draw from now on is drawn on the widgets' images.
  MainWindowWidget& showOnDesktop() {
    if (!view) {
      view = std::make_unique<MainWindowWidget>(*form);
      view->show();
    }
    return *view;
  }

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

  void click(Control& control) { control.click(); }

  void typeCount(const std::string& text) { form->txtN.edit(text); }

  void startWithCount(int n) {
    typeCount(std::to_string(n));
    click(form->btnStart);
  }

  // What the user can see of a control.
  bool shown(const Control& control) const { return control.shown(); }

  int sounded(Sound sound) const { return platform->sounds.count(sound); }
  // How often the window's sound for a refused count was heard.
  int refusals() const { return sounded(form->rules().refusalSound); }

  // A key pressed as the desktop passes it on: previewed by the window, which may discard it; a key it lets
  // through reaches the focused control (Space presses a focused button).
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QString text = modifiers.testFlag(Qt::ControlModifier) ? QString() : QKeySequence(key).toString().toLower();
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_Space ? QStringLiteral(" ") : text);
    const bool discarded = form->keyDown(platformKeyCode(event));
    if (form->ended()) return;
    const int character = platformCharacter(event);
    const bool characterDiscarded = character != 0 && form->character(character);
    if (form->ended() || discarded || characterDiscarded) return;
    Control* focused = form->focused();
    if (focused && focused->kind() == ControlKind::Button && key == Qt::Key_Space) focused->click();
  }

  // A press of the mouse on a picture box at a pixel of its interior, and its release there: a click.
  void pressAt(PictureBoxControl& box, const QPoint& at) {
    box.mouseDown(at.x(), at.y());
    box.click();
  }

  // Thousands of random actions under each of three seeds (or the one GAS_RANDOM_SEED names); the user
  // must reach every state the rules allow.
  void useAtRandom(const RandomUseRules& rules) {
    constexpr int kStepsPerSeed = 1000;
    RandomUser<Window> user(
        [this] {
          TearDown();
          SetUp();
          return form.get();
        },
        [this](int n) { frames(n); }, rules);
    for (unsigned seed : user.seeds({1, 2, 3})) user.run(seed, kStepsPerSeed);
    EXPECT_EQ(user.statesSeen(), rules.allowedStates) << "the random user reached every state";
  }

  double now = 1000.0;
  std::unique_ptr<RecordingPlatform> platform;
  std::vector<std::unique_ptr<ImageSurface>> surfaces;
  std::unique_ptr<Window> form;
  std::unique_ptr<MainWindowWidget> view;
};

}  // namespace gas::testing
