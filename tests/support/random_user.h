#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/gas_state.h"
#include "presentation/main_window.h"

namespace gas::testing {

// What a random user may do to a window and what the window must then show.
struct RandomUseRules {
  // The controls a click may land on (any that is shown at the moment).
  std::function<std::vector<QWidget*>()> clickable;
  // A short description of the controls shown and their captions; it must be one of `allowedStates`.
  std::function<std::string()> controlState;
  std::set<std::string> allowedStates;
  // Whether the window's gas may have gained or lost energy since the last step (a moving piston).
  std::function<bool()> energyMayChange = [] { return false; };
};

// Thousands of clicks, key presses, typed counts and speed-dialog openings in a seeded order, with a few
// frames of wall time between them. After every step the program is alive, its engine state is sound and
// its controls are in a state the window allows; a program ended by its keys or by closing starts anew.
// The seed is printed with every failure, and GAS_RANDOM_SEED replays one.
template <class Window>
class RandomUser {
 public:
  using MakeWindow = std::function<Window*()>;  // a loaded window, driven through advance()
  using Advance = std::function<void(int frames)>;

  RandomUser(MakeWindow make, Advance advance, RandomUseRules rules)
      : make_(std::move(make)), advance_(std::move(advance)), rules_(std::move(rules)) {}

  static std::vector<unsigned> seeds(std::vector<unsigned> fixed) {
    if (const char* replay = std::getenv("GAS_RANDOM_SEED")) return {static_cast<unsigned>(std::strtoul(replay, nullptr, 10))};
    return fixed;
  }

  // Every state the controls were seen in, over all runs so far.
  const std::set<std::string>& statesSeen() const { return statesSeen_; }

  // Runs `steps` actions; returns how many times the program was ended along the way.
  int run(unsigned seed, int steps) {
    random_.seed(seed);
    QTimer dialogWatcher;
    QObject::connect(&dialogWatcher, &QTimer::timeout, [this] { closeAnyModalDialog(); });
    dialogWatcher.start(1);
    window_ = make_();
    int ends = 0;
    for (int step = 0; step < steps; ++step) {
      act();
      recent_.push_back(std::to_string(step) + ": " + lastAction_);
      if (recent_.size() > kRecentActions) recent_.erase(recent_.begin());
      std::string trace = "seed " + std::to_string(seed) + " (replay with GAS_RANDOM_SEED), last actions:";
      for (const std::string& action : recent_) trace += "\n  " + action;
      SCOPED_TRACE(trace);
      if (!window_->isVisible()) {
        EXPECT_FALSE(window_->frameClock().isRunning()) << "an ended program stops its clock";
        ++ends;
        window_ = make_();
        ++windows_;
        continue;
      }
      advance_(pick(1, 24));  // at least one tick: what a click asks of the run loop is done there
      checkSound();
      if (::testing::Test::HasFailure()) return ends;
    }
    return ends;
  }

 private:
  static std::string describe(const QWidget* w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return "button \"" + button->text().toStdString() + "\"";
    return w->metaObject()->className();
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void act() {
    lastAction_.clear();
    const int kind = pick(0, 99);
    if (kind < 45) {
      clickSomething();
    } else if (kind < 70) {
      pressAKey();
    } else if (kind < 85) {
      typeACount();
    } else if (kind < 90) {
      openTheSpeedDialog();
    } else {
      lastAction_ = "wait";
      advance_(pick(10, 240));
    }
  }

  void clickSomething() {
    std::vector<QWidget*> shown;
    for (QWidget* w : rules_.clickable()) {
      if (w->isVisibleTo(window_) && w->isEnabled() && w != window_->cmdSpeed) shown.push_back(w);
    }
    if (shown.empty()) return;
    QWidget* target = shown[static_cast<std::size_t>(pick(0, static_cast<int>(shown.size()) - 1))];
    const QPoint at(pick(0, std::max(0, target->width() - 1)), pick(0, std::max(0, target->height() - 1)));
    lastAction_ = "click " + describe(target) + " at " + std::to_string(at.x()) + "," +
                  std::to_string(at.y());
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
  }

  void pressAKey() {
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Z,
                                   Qt::Key_Tab,  Qt::Key_Space, Qt::Key_1,      Qt::Key_5,      Qt::Key_Backspace,
                                   Qt::Key_A,    Qt::Key_Home,  Qt::Key_End,    Qt::Key_Up,     Qt::Key_Down};
    const Qt::Key key = keys[pick(0, std::size(keys) - 1)];
    // Esc and Ctrl+Z end a program in some states: rarer, so that runs get somewhere first.
    if ((key == Qt::Key_Escape || key == Qt::Key_Z) && pick(0, 9) != 0) return;
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier;
    QWidget* focus = window_->focusWidget() ? window_->focusWidget() : window_;
    lastAction_ = "key " + QKeySequence(key).toString().toStdString() + " on " + describe(focus);
    QTest::keyClick(focus, key, modifiers);
  }

  void typeACount() {
    static const char* texts[] = {"5", "200", "4", "201", "150", "17", "ab", "", "１２０", " 42 ", "7x", "-3", "99999"};
    const char* text = texts[pick(0, std::size(texts) - 1)];
    lastAction_ = std::string("type \"") + text + "\"";
    window_->txtN->selectAll();
    const QString typed = QString::fromUtf8(text);
    if (typed.toLatin1() == QByteArray(text)) {
      QTest::keyClicks(window_->txtN, typed);
    } else {
      // Fullwidth digits come from an input method.
      QInputMethodEvent commit;
      commit.setCommitString(typed);
      QApplication::sendEvent(window_->txtN, &commit);
    }
  }

  // Opened by a click here, or by a key on the focused button: the dialog is modal, so the watcher below
  // moves its thumb a little, or not, and closes it from inside its own event loop.
  void openTheSpeedDialog() {
    if (!window_->cmdSpeed->isVisibleTo(window_)) return;
    dialogMoves_ = pick(0, 3);
    lastAction_ = "speed dialog, " + std::to_string(dialogMoves_) + " arrow keys";
    QTest::mouseClick(window_->cmdSpeed, Qt::LeftButton);
  }

  void closeAnyModalDialog() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    for (int k = 0; k < dialogMoves_; ++k) QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Right);
    dialogMoves_ = 0;
    dialog->close();
  }

  void checkSound() {
    const GasState& gas = window_->gas();
    constexpr double kRounding = 1e-9;
    for (int k = 1; k <= gas.N; ++k) {
      ASSERT_GE(gas.x[k], -kRounding) << "molecule " << k;
      ASSERT_LE(gas.x[k], gas.LX + kRounding) << "molecule " << k;
      ASSERT_GE(gas.y[k], -kRounding) << "molecule " << k;
      ASSERT_LE(gas.y[k], gas.LY + kRounding) << "molecule " << k << " above the top wall or piston";
      for (int j = k + 1; j <= gas.N; ++j) {
        const double d = std::hypot(gas.x[k] - gas.x[j], gas.y[k] - gas.y[j]);
        ASSERT_GE(d, 1 - kRounding) << "molecules " << k << " and " << j << " overlap";
      }
    }
    double energy = 0;
    for (int k = 1; k <= gas.N; ++k) energy += 0.5 * (gas.vx[k] * gas.vx[k] + gas.vy[k] * gas.vy[k]);
    const std::int64_t run = window_->loop().runsStarted();
    if (run == lastRun_ && windows_ == lastWindow_ && !rules_.energyMayChange() && !energyMayHaveChanged_) {
      ASSERT_NEAR(energy, lastEnergy_, 1e-9 * lastEnergy_) << "energy changed with nothing to change it";
    }
    lastRun_ = run;
    lastWindow_ = windows_;
    lastEnergy_ = energy;
    energyMayHaveChanged_ = rules_.energyMayChange();

    const std::string state = rules_.controlState();
    ASSERT_TRUE(rules_.allowedStates.contains(state)) << "controls in a state the window does not allow: " << state;
    statesSeen_.insert(state);
  }

  MakeWindow make_;
  Advance advance_;
  RandomUseRules rules_;
  std::mt19937 random_;
  Window* window_ = nullptr;
  static constexpr std::size_t kRecentActions = 12;
  std::string lastAction_;
  std::vector<std::string> recent_;
  int dialogMoves_ = 0;
  std::set<std::string> statesSeen_;
  int windows_ = 0;  // how many windows the user has had, the first one 0
  int lastWindow_ = -1;
  std::int64_t lastRun_ = -1;
  double lastEnergy_ = 0;
  bool energyMayHaveChanged_ = false;
};

}  // namespace gas::testing
