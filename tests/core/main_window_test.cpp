/*
 * Tests the behaviour MainWindow shares across the three programs, each described by its
 * WindowRules and by whether its start button hides during a real run. ProgramCore is a minimal
 * MainWindow subclass that records start clicks and proposed counts, adds a message panel, and
 * offers helpers to enter a real run or refuse a count. A RecordingPlatform collects sounds, ends,
 * stored settings and time. The parameterized suite runs each rule test for every program. EndKeys
 * and MainWindowKeys cover keys whose effect differs by program: ending the program, Enter
 * starting a run, and caret placement.
 */
#include "core/main_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "adiabatic/brisken_rules.h"
#include "core/key_codes.h"
#include "equilibrium/corvale_rules.h"
#include "free_expansion/lunsett_rules.h"
#include "tests/support/programs.h"
#include "tests/support/recording_platform.h"

namespace gas {
namespace {

using testing::RecordingPlatform;

// startHiddenDuringRealRun lets showRealRun hide btnStart for the programs that do so while
// running.
struct ProgramRules {
  std::string name;
  WindowRules rules;
  bool startHiddenDuringRealRun;
};

const ProgramRules kBrisken{"brisken", brisken::kWindowRules, true};
const ProgramRules kCorvale{"corvale", corvale::kWindowRules, false};
const ProgramRules kLunsett{"lunsett", lunsett::kWindowRules, false};

// The smallest program window: the common controls, and a record of what the frame asks of it.
class ProgramCore final : public MainWindow {
 public:
  ProgramCore(const ProgramRules& program, Platform platform)
      : MainWindow("Form1", gas::variant(Program::Lunsett), program.rules, std::move(platform)), program_(program) {
    hsbN.setValue(50);
    // proposed is cleared after setValue so that it holds only the counts the test itself causes.
    proposed.clear();
    panel.placeBox({0, 0, 204, 104});
  }

  void load() override {}
  bool realRunGoingOn() const override { return realRun; }
  void onStartClicked() override { ++starts; }
  void countProposed(int n) override { proposed.push_back(n); }
  // A refusal writes its message to entry 4 of panelText, which
  // ARefusedCountShowsTheRangeAndSoundsOnce reads back.
  void refuse() { refuseCount(panelText, 4); }

  void showRealRun() {
    realRun = true;
    if (program_.startHiddenDuringRealRun) btnStart.hide();
  }
  void setCount(int n) { setMoleculeCount(n); }

  bool realRun = false;
  int starts = 0;
  std::vector<int> proposed;
  Control& btnDsp = addControl("btnDsp", ControlKind::Button);
  PictureBoxControl& panel = addPictureBox("picMsg");
  // panelText draws into panel's box, so panel must be declared first, because members are
  // initialised in declaration order.
  TextPanel panelText{panel.box()};

 private:
  const ProgramRules program_;
};

class MainWindowRules : public ::testing::TestWithParam<ProgramRules> {
 protected:
  RecordingPlatform platform;
  ProgramCore window{GetParam(), platform.platform()};
};

INSTANTIATE_TEST_SUITE_P(Programs, MainWindowRules, ::testing::Values(kBrisken, kCorvale, kLunsett),
                         [](const auto& info) { return info.param.name; });

TEST_P(MainWindowRules, TheBoxAndTheBarFollowEachOther) {
  window.txtN.edit("150");
  EXPECT_EQ(window.hsbN.value(), 150);
  // Edits move the bar and propose a count, but the text is not rewritten into a normal form.
  EXPECT_EQ(window.txtN.caption(), "150") << "the text stays as typed";
  window.hsbN.scroll(42);
  EXPECT_EQ(window.txtN.caption(), "42");
  window.txtN.edit("201");
  // 201 lies outside the range of 5 to 200 given in the refusal message, so it neither moves the
  // bar nor is proposed.
  EXPECT_EQ(window.hsbN.value(), 42) << "a count out of range moves nothing";
  EXPECT_EQ(window.proposed, (std::vector<int>{150, 42}));
}

TEST_P(MainWindowRules, ArrowKeysStepTheCountOnceWithinItsRange) {
  // Each row edits the text, then presses one arrow. Expected results: one step, held at 5 and
  // 200; an out-of-range 300 still steps to 299; fullwidth digits are read and rewritten plain;
  // non-numeric or empty text stays as it is.
  const struct {
    const char* text;
    int key;
    const char* after;
  } table[] = {{"5", kKeyCodeLeft, "5"},         {"6", kKeyCodeLeft, "5"},    {"199", kKeyCodeRight, "200"},
               {"200", kKeyCodeRight, "200"},    {"300", kKeyCodeLeft, "299"}, {"abc", kKeyCodeRight, "abc"},
               {"１０", kKeyCodeRight, "11"},     {"", kKeyCodeRight, ""}};
  for (const auto& row : table) {
    window.txtN.edit(row.text);
    window.keyDown(row.key);
    EXPECT_EQ(window.txtN.caption(), row.after) << row.text;
  }
  window.hsbN.setFocus();
  window.txtN.edit("150");
  // With the bar focused, keyDown reports the key as handled so the bar does not step a second
  // time: 150 becomes 151, not 152.
  EXPECT_TRUE(window.keyDown(kKeyCodeRight)) << "the focused scroll bar must not step it a second time";
  EXPECT_EQ(window.hsbN.value(), 151);
}

TEST_P(MainWindowRules, DuringARealRunKeysTypingAndPastedCountsChangeNothing) {
  window.txtN.edit("150");
  window.proposed.clear();
  // setCount makes 150 the running count that the box is set back to.
  window.setCount(150);
  window.showRealRun();
  EXPECT_TRUE(window.discardsTyping());
  // character is expected to return true for a typed character that is swallowed.
  EXPECT_TRUE(window.character('9'));
  window.keyDown(kKeyCodeLeft);
  window.txtN.edit("77");
  EXPECT_TRUE(window.proposed.empty());
  EXPECT_EQ(window.hsbN.value(), 150);
  EXPECT_EQ(window.txtN.caption(), "150") << "an edit through the box's own menu is set back to the running count";
}

TEST_P(MainWindowRules, ARefusedCountShowsTheRangeAndSoundsOnce) {
  window.refuse();
  EXPECT_EQ(window.panelText.text(4), "5～200に限ります。");
  EXPECT_EQ(window.panelText.colour(4), (Colour{0, 0, 255}));
  // Exactly one sound is expected: this program's refusalSound.
  EXPECT_EQ(platform.sounds.played, std::vector<Sound>{GetParam().rules.refusalSound});
}

TEST_P(MainWindowRules, SoundsAskedForInQuickSuccessionNeverPlayTogether) {
  constexpr int kRefusals = 3;
  for (int i = 0; i < kRefusals; ++i) window.refuse();
  EXPECT_EQ(platform.sounds.played.size(), std::size_t{kRefusals});
  // After three quick requests, sounding holds only one sound.
  EXPECT_EQ(platform.sounds.sounding, std::vector<Sound>{GetParam().rules.refusalSound}) << "each replaces the one before";
}

TEST_P(MainWindowRules, EndingStopsTheClockAndAsksThePlatformOnce) {
  window.frameClock().start();
  window.endProgram();
  // Calling closed after endProgram must not end a second time: the platform sees one end.
  window.closed();
  EXPECT_FALSE(window.frameClock().isRunning());
  EXPECT_EQ(platform.host.ends, 1);
  EXPECT_TRUE(window.keyDown(kKeyCodeRight)) << "an ended window takes no more keys";
}

TEST_P(MainWindowRules, TheSpeedDialogHoldsTheRunAndKeepsTheChosenFactor) {
  // The stored text, with its CRLF ending, is read when a window is built, so a fresh window is
  // made after the setting is stored.
  platform.settings.stored = "0.3333\r\n";
  ProgramCore fresh(GetParam(), platform.platform());
  EXPECT_DOUBLE_EQ(fresh.speedFactor(), 0.3333);
  int passes = 0;
  fresh.frameClock().setDriver({.pass = [&passes] { return ++passes, true; }, .afterPass = {}, .paused = {}});
  fresh.frameClock().start();
  fresh.cmdSpeed.click();
  ASSERT_TRUE(fresh.speedDialog().isOpen());
  // The label shows 0.3333 to two decimals.
  EXPECT_EQ(fresh.speedDialog().lblSpeedValue.caption(), "0.33");
  // Moving the platform clock one second leaves the tick with passes owed, so zero passes shows
  // the hold.
  platform.now += 1;
  fresh.frameClock().tick();
  EXPECT_EQ(passes, 0) << "nothing runs while the dialog is open";
  fresh.speedDialog().hsbSpeed.scroll(fresh.speedDialog().hsbSpeed.value() + 1);
  fresh.closeSpeedDialog();
  // One bar step up from 0.33 gives 0.34, which is stored in the same text form.
  EXPECT_DOUBLE_EQ(fresh.speedFactor(), 0.34);
  EXPECT_EQ(platform.settings.stored, "0.34\r\n");
}

TEST_P(MainWindowRules, ASpeedDialogClosedUntouchedStoresNothing) {
  platform.settings.stored = "2.5\r\n";
  ProgramCore fresh(GetParam(), platform.platform());
  for (int opening = 0; opening < 3; ++opening) {
    fresh.cmdSpeed.click();
    // 2.5 is shown as 2.51, yet closing without a scroll keeps 2.5 and stores nothing, even after
    // three openings.
    EXPECT_EQ(fresh.speedDialog().lblSpeedValue.caption(), "2.51") << "shown rounded to the bar's positions";
    fresh.closeSpeedDialog();
  }
  EXPECT_DOUBLE_EQ(fresh.speedFactor(), 2.5);
  EXPECT_EQ(platform.settings.saves, 0);
}

// One ending case: the program, whether a real run is on, the character typed, and whether the
// program must end.
struct EndKeyCase {
  const char* name;
  ProgramRules program;
  bool realRun;
  int character;
  bool ends;
};

class EndKeys : public ::testing::TestWithParam<EndKeyCase> {};

TEST_P(EndKeys, EndTheProgramByEachProgramsRule) {
  const EndKeyCase& c = GetParam();
  RecordingPlatform platform;
  ProgramCore window(c.program, platform.platform());
  if (c.realRun) window.showRealRun();
  window.character(c.character);
  EXPECT_EQ(window.ended(), c.ends);
  EXPECT_EQ(platform.host.ends, c.ends ? 1 : 0);
}

// Brisken ends on Escape only outside a real run, and Corvale ends on Ctrl+Z outside one. Lunsett
// ends on Escape or Ctrl+Z even during a real run, and a plain 'z' ends nothing.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, EndKeys,
    ::testing::Values(EndKeyCase{"BriskenEsc", kBrisken, false, kCharEscape, true},
                      EndKeyCase{"BriskenRealRunEsc", kBrisken, true, kCharEscape, false},
                      EndKeyCase{"BriskenRealRunCtrlZ", kBrisken, true, kCharCtrlZ, false},
                      EndKeyCase{"CorvaleCtrlZ", kCorvale, false, kCharCtrlZ, true},
                      EndKeyCase{"CorvaleRealRunEsc", kCorvale, true, kCharEscape, false},
                      EndKeyCase{"LunsettRealRunEsc", kLunsett, true, kCharEscape, true},
                      EndKeyCase{"LunsettRealRunCtrlZ", kLunsett, true, kCharCtrlZ, true},
                      EndKeyCase{"LunsettZ", kLunsett, false, 'z', false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindowKeys, EnterStartsOnlyBriskensRunAndPressesItsFocusedButtonDuringIt) {
  for (const ProgramRules& program : {kBrisken, kCorvale, kLunsett}) {
    RecordingPlatform platform;
    ProgramCore window(program, platform.platform());
    window.character(kCharEnter);
    // Outside a run, Enter starts only brisken's run.
    EXPECT_EQ(window.starts, program.name == "brisken" ? 1 : 0) << program.name;
  }
  RecordingPlatform platform;
  ProgramCore window(kBrisken, platform.platform());
  int pressed = 0;
  window.btnDsp.onClick = [&pressed] { ++pressed; };
  window.showRealRun();
  window.btnDsp.setFocus();
  // During brisken's real run, Enter clicks the focused button instead of starting a run.
  EXPECT_TRUE(window.character(kCharEnter));
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(window.starts, 0);
}

TEST(MainWindowKeys, BriskenPutsTheCaretAfterTheThirdCharacterBeforeEveryKey) {
  RecordingPlatform platform;
  ProgramCore window(kBrisken, platform.platform());
  window.txtN.edit("12345");
  // Before each key, brisken puts the caret after the third character, or at the end of a shorter
  // text: 1 for "1".
  window.keyDown('9');
  EXPECT_EQ(window.txtN.caret(), 3);
  window.txtN.edit("1");
  window.keyDown('9');
  EXPECT_EQ(window.txtN.caret(), 1);
}

}  // namespace
}  // namespace gas
