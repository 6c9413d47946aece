#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/key_codes.h"
#include "core/main_window.h"
#include "engine/gas_state.h"

namespace gas::testing {

// What a random user may do to a window and what the window must then show.
struct RandomUseRules {
  // The controls a click may land on (any that is shown and enabled at the moment).
  std::function<std::vector<Control*>()> clickable;
  // A short description of the controls shown and their captions; it must be one of `allowedStates`.
  std::function<std::string()> controlState;
  std::set<std::string> allowedStates;
  // Whether the window's gas may have gained or lost energy since the last step (a moving piston).
  std::function<bool()> energyMayChange = [] { return false; };
};

// Thousands of clicks, key presses, typed counts and speed-dialog openings in a seeded order, with a few
// frames of wall time between them, all through the core as any front end would pass them on. After every
// step the program is alive, its engine state is sound and its controls are in a state the window allows;
// a program ended by its keys starts anew. The seed is printed with every failure, and GAS_RANDOM_SEED
// replays one.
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
    window_ = make_();
    ++windows_;
    int ends = 0;
    for (int step = 0; step < steps; ++step) {
      act();
      recent_.push_back(std::to_string(step) + ": " + lastAction_);
      if (recent_.size() > kRecentActions) recent_.erase(recent_.begin());
      std::string trace = "seed " + std::to_string(seed) + " (replay with GAS_RANDOM_SEED), last actions:";
      for (const std::string& action : recent_) trace += "\n  " + action;
      SCOPED_TRACE(trace);
      if (window_->ended()) {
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
  struct Key {
    const char* name;
    int code;
    int character;
  };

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
      useTheSpeedDialog();
    } else {
      lastAction_ = "wait";
      advance_(pick(10, 240));
    }
  }

  void clickSomething() {
    std::vector<Control*> shown;
    for (Control* c : rules_.clickable()) {
      if (c->shown() && c->enabled() && c != &window_->cmdSpeed) shown.push_back(c);
    }
    if (shown.empty()) return;
    Control* target = shown[static_cast<std::size_t>(pick(0, static_cast<int>(shown.size()) - 1))];
    const int x = pick(0, std::max(0, target->rect().width - 1));
    const int y = pick(0, std::max(0, target->rect().height - 1));
    lastAction_ = "click " + target->name() + " at " + std::to_string(x) + "," + std::to_string(y);
    if (target->kind() == ControlKind::PictureBox) static_cast<PictureBoxControl*>(target)->mouseDown(x, y);
    if (target->kind() == ControlKind::TextBox || target->kind() == ControlKind::ScrollBar ||
        target->kind() == ControlKind::Button) {
      target->setFocus();
    }
    if (target->kind() == ControlKind::ScrollBar) {
      target->scroll(target->value() + (x < target->rect().width / 2 ? -1 : 1) * target->range().largeChange);
      return;
    }
    target->click();
  }

  void pressAKey() {
    static const Key keys[] = {{"Left", kKeyCodeLeft, 0},     {"Right", kKeyCodeRight, 0}, {"Enter", 13, kCharEnter},
                               {"Esc", 27, kCharEscape},      {"Ctrl+Z", 'Z', kCharCtrlZ}, {"Tab", 9, 0},
                               {"Space", 32, ' '},            {"1", '1', '1'},             {"5", '5', '5'},
                               {"Backspace", 8, 8},           {"A", 'A', 'a'},             {"Home", 36, 0},
                               {"End", 35, 0},                {"Up", 38, 0},               {"Down", 40, 0}};
    const Key& key = keys[pick(0, static_cast<int>(std::size(keys)) - 1)];
    // Esc and Ctrl+Z end a program in some states: rarer, so that runs get somewhere first.
    if ((key.character == kCharEscape || key.character == kCharCtrlZ) && pick(0, 9) != 0) return;
    lastAction_ = std::string("key ") + key.name;
    const bool discarded = window_->keyDown(key.code);
    if (window_->ended()) return;
    const bool characterDiscarded = key.character != 0 && window_->character(key.character);
    if (window_->ended() || discarded || characterDiscarded) return;
    // A key the window let through reaches the focused control as the platform would give it.
    Control* focused = window_->focused();
    if (!focused) return;
    if (focused->kind() == ControlKind::Button && key.character == ' ') {
      focused->click();
    } else if (focused->kind() == ControlKind::TextBox && key.character >= '0' && key.character <= 'z') {
      focused->edit(focused->caption() + static_cast<char>(key.character));
    } else if (focused->kind() == ControlKind::TextBox && key.character == 8 && !focused->caption().empty()) {
      std::string text = focused->caption();
      text.pop_back();
      focused->edit(text);
    }
  }

  void typeACount() {
    static const char* texts[] = {"5", "200", "4", "201", "150", "17", "ab", "", "１２０", " 42 ", "7x", "-3", "99999"};
    const char* text = texts[pick(0, static_cast<int>(std::size(texts)) - 1)];
    lastAction_ = std::string("type \"") + text + "\"";
    // Typing is text an input method commits too: a real run discards it before it reaches the box.
    if (window_->discardsTyping()) return;
    window_->txtN.edit(text);
  }

  // Opened by a click, its thumb moved a little or not, then closed.
  void useTheSpeedDialog() {
    if (!window_->cmdSpeed.shown()) return;
    const int moves = pick(0, 3);
    lastAction_ = "speed dialog, " + std::to_string(moves) + " steps";
    window_->cmdSpeed.click();
    Control& bar = window_->speedDialog().hsbSpeed;
    for (int k = 0; k < moves; ++k) bar.scroll(bar.value() + bar.range().smallChange);
    window_->closeSpeedDialog();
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
  std::set<std::string> statesSeen_;
  int windows_ = 0;  // how many windows the user has had, the first one 0
  int lastWindow_ = -1;
  std::int64_t lastRun_ = -1;
  double lastEnergy_ = 0;
  bool energyMayHaveChanged_ = false;
};

}  // namespace gas::testing
