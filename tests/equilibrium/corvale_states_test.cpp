/*
 * Checks Corvale's window through its run states: which controls each state shows, and what start,
 * pause, restart and the count box do. It also checks how histogram displays are requested, timed
 * and labelled, and how keys and closing end the program. Tests drive the fixture's recording
 * platform with clicks and frames, read the time from now, and use reach to put the window in a
 * stage first. Paused is a flag on top of RunState::Running, not a state of its own.
 */
#include <QApplication>
#include <QSignalSpy>

#include "engine/time_step.h"
#include "core/key_codes.h"
#include "equilibrium/histogram_labels.h"
#include "tests/equilibrium/corvale_fixture.h"
#include "tests/support/text_tap.h"

namespace corvale::testing {
namespace {

using Lines = std::array<const char*, 4>;
// These are the four instruction lines shown in picH while prepared; a refused count adds a fifth
// line, at index 4, below them.
const Lines kChooseCount{"気体分子の個数を", "指定して，", "開始ボタンを", "押して下さい。"};

// The shown flags follow the order btnEnd with btnPause, btnDsp, picM, Auto, hsbN, cmdSpeed, as in
// the random-use signature.
struct StateRow {
  const char* name;
  std::optional<Stage> stage;  // none: as loaded, before the first run is prepared
  RunState runState;
  const char* startCaption;
  bool endAndPauseShown;
  bool displayShown;
  bool legendShown;
  bool autoShown;
  bool countBarShown;
  bool speedShown;
  std::function<gas::Control*(CorvaleWindow&)> focus;  // the control with the keyboard focus, if the state gives one
};

class CorvaleStates : public CorvaleWindowTest, public ::testing::WithParamInterface<StateRow> {
 protected:
  // The Loaded row skips the fixture's start-up and only builds the platform and the window, so
  // the test sees the window as constructed, with every control except cmdSpeed shown.
  void SetUp() override {
    if (GetParam().stage) {
      CorvaleWindowTest::SetUp();
      return;
    }
    platform = std::make_unique<gas::testing::RecordingPlatform>();
    form = std::make_unique<CorvaleWindow>(platform->platform());
  }
};

TEST_P(CorvaleStates, ShowWhatTheStateCallsFor) {
  const StateRow& row = GetParam();
  if (row.stage) reach(*row.stage);

  EXPECT_EQ(form->runState(), row.runState);
  EXPECT_EQ(form->btnStart.caption(), std::string(row.startCaption));
  EXPECT_TRUE(shown(form->btnStart));
  EXPECT_EQ(shown(form->btnEnd), row.endAndPauseShown);
  EXPECT_EQ(shown(form->btnPause), row.endAndPauseShown);
  EXPECT_EQ(shown(form->btnDsp), row.displayShown);
  EXPECT_EQ(shown(form->picM), row.legendShown);
  EXPECT_EQ(shown(form->Auto), row.autoShown);
  EXPECT_EQ(shown(form->hsbN), row.countBarShown);
  EXPECT_EQ(shown(form->cmdSpeed), row.speedShown);
  EXPECT_TRUE(shown(form->txtN));
  EXPECT_TRUE(shown(form->lblN));
  // Loaded and Paused name no focused control, so focus is checked only for Prepared and Running.
  if (row.focus) {
    EXPECT_EQ(form->focused(), row.focus(*form));
  }
}

// Paused keeps RunState::Running and the same visibility as Running; only the focus is left
// unchecked.
INSTANTIATE_TEST_SUITE_P(
    EveryState, CorvaleStates,
    ::testing::Values(
        StateRow{"Loaded", std::nullopt, RunState::Loaded, "開 始", true, true, true, true, true, false, {}},
        StateRow{"Prepared", Stage::Prepared, RunState::Prepared, "開 始", false, false, false, true, true, false,
                 [](CorvaleWindow& w) -> gas::Control* { return &w.btnStart; }},
        StateRow{"Running", Stage::Running, RunState::Running, "終 了", true, true, true, false, false, true, 
                 [](CorvaleWindow& w) -> gas::Control* { return &w.btnDsp; }},
        StateRow{"Paused", Stage::Paused, RunState::Running, "終 了", true, true, true, false, false, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sixty frames with no clock running leave every position as placed. The instructions use the
// palette's button colour, and the count starts at 150.
TEST_F(CorvaleWindowTest, PreparedMoleculesStandStillAndShowTheInstructions) {
  const auto x = form->gas().x;
  frames(60);
  EXPECT_EQ(form->gas().x, x);
  EXPECT_FALSE(form->frameClock().isRunning());
  for (int line = 0; line < 4; ++line) EXPECT_EQ(form->picHText.text(line), std::string(kChooseCount[line]));
  EXPECT_EQ(form->picH.box().BackColor(), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(form->gas().N, 150);
  EXPECT_EQ(form->picCText.text(1), std::string("箱の中には，150 個の気体分子が入っています。"));
}

// Starting with the count shown keeps the placement on screen and sets the step from the variant,
// the count and the speed factor.
TEST_F(CorvaleWindowTest, StartWithTheCountUnchangedRunsThePlacementShown) {
  const auto x = form->gas().x;
  const auto y = form->gas().y;
  click(form->btnStart);
  EXPECT_EQ(form->gas().x, x) << "not placed again";
  EXPECT_EQ(form->gas().y, y);
  EXPECT_DOUBLE_EQ(form->loop().dt(), gas::timeStep(form->variant(), 150, form->speedFactor()));
  frames(12);
  EXPECT_NE(form->gas().x, x) << "the molecules move";
}

// A different count places the molecules anew, all moving right at 1.2 with no vertical speed,
// within the left 60 percent of the box, which is at most 0.6 × 47.5625 ≈ 28.54 units.
TEST_F(CorvaleWindowTest, StartWithAnotherCountPlacesTheMoleculesAnewMovingRight) {
  startWithCount(60);
  EXPECT_EQ(form->gas().N, 60);
  EXPECT_DOUBLE_EQ(form->loop().dt(), gas::timeStep(form->variant(), 60, form->speedFactor()));
  for (int k = 1; k <= 60; ++k) {
    EXPECT_EQ(form->gas().vx[k], 1.2);
    EXPECT_EQ(form->gas().vy[k], 0.0);
    EXPECT_LE(form->gas().x[k], 0.6 * form->gas().LX);
  }
}

// A typed count takes effect without Start once it lies in range: 1 is below 5 and ignored, while
// 15 and 150 replace the molecules. The scroll bar does the same and writes its value into txtN.
TEST_F(CorvaleWindowTest, AValidCountReplacesTheMoleculesAtOnceKeepingTheSelection) {
  typeCount("1");
  EXPECT_EQ(form->gas().N, 150) << "1 is not a count";
  typeCount("15");
  EXPECT_EQ(form->gas().N, 15);
  typeCount("150");
  EXPECT_EQ(form->gas().N, 150);
  form->hsbN.setValue(77);
  EXPECT_EQ(form->gas().N, 77);
  EXPECT_EQ(form->txtN.caption(), "77");
  // The box shows the new molecules, drawn where they now are.
  const QPoint c = gas::testing::toPoint(moleculePixelCentre(form->gas(), 77));
  EXPECT_EQ(pixel(form->picB, c.x(), c.y()), kCyan);
}

struct RefusedCount {
  const char* name;
  const char* text;
};

class CorvaleRefusedCount : public CorvaleWindowTest, public ::testing::WithParamInterface<RefusedCount> {};

// A refused count leaves the run prepared and the placement unchanged, and beeps once. It adds the
// range line in blue while the box's own fore colour stays the palette's, so the colour belongs to
// that line alone.
TEST_P(CorvaleRefusedCount, ShowsTheRangeBelowTheInstructionsBeepsAndStaysPrepared) {
  const auto x = form->gas().x;
  typeCount(std::string(GetParam().text));
  click(form->btnStart);

  EXPECT_EQ(form->runState(), RunState::Prepared);
  EXPECT_EQ(form->btnStart.caption(), "開 始");
  EXPECT_EQ(form->gas().x, x);
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(form->picHText.text(4), std::string("5～200に限ります。"));
  EXPECT_EQ(form->picHText.colour(4), kBlue);
  EXPECT_EQ(form->picH.box().ForeColor(), QApplication::palette().color(QPalette::ButtonText));
  for (int line = 0; line < 4; ++line) EXPECT_EQ(form->picHText.text(line), std::string(kChooseCount[line]));
  EXPECT_TRUE(shown(form->cmdSpeed)) << "shown after a refused start";
  EXPECT_FALSE(form->frameClock().isRunning());
}

// The four refused inputs are below the range, above it, not digits, and empty.
INSTANTIATE_TEST_SUITE_P(OutOfRangeOrNotACount, CorvaleRefusedCount,
                         ::testing::Values(RefusedCount{"Four", "4"}, RefusedCount{"TwoHundredAndOne", "201"},
                                           RefusedCount{"Letters", "ab"}, RefusedCount{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// During a run, btnStart carries the running caption and ends the program; host.ends counts the
// end requests.
TEST_F(CorvaleWindowTest, TheStartButtonDuringARunEndsTheProgram) {
  reach(Stage::Running);
  click(form->btnStart);
  EXPECT_EQ(platform->host.ends, 1);
  EXPECT_TRUE(form->ended());
}

// Pause keeps its caption. A second press resumes, and twelve frames are then enough for the
// positions to change.
TEST_F(CorvaleWindowTest, PauseFreezesTheMoleculesAndAPressGoesOn) {
  reach(Stage::Running);
  click(form->btnPause);
  EXPECT_TRUE(form->paused());
  EXPECT_EQ(form->btnPause.caption(), "一時停止");
  const auto x = form->gas().x;
  frames(60);
  EXPECT_EQ(form->gas().x, x);
  click(form->btnPause);
  frames(12);
  EXPECT_NE(form->gas().x, x);
}

// A click on picH while prepared both starts the run and requests a display. During the run, a
// second click requests again and moves the focus from btnPause to btnDsp.
TEST_F(CorvaleWindowTest, ClicksOnTheHistogramPanelStartOrRequestADisplay) {
  click(form->picH);
  EXPECT_EQ(form->runState(), RunState::Running) << "a click while prepared starts the run";
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Requested) << "and asks for a display";
  finishDisplay();
  form->btnPause.setFocus();
  click(form->picH);
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Requested);
  EXPECT_TRUE(form->btnDsp.hasFocus());
}

// The display advances while the simulation stays frozen, so the positions are unchanged after it.
TEST_F(CorvaleWindowTest, ARequestedDisplayCompletesWhilePaused) {
  reach(Stage::Paused);
  const auto x = form->gas().x;
  click(form->btnDsp);
  ASSERT_EQ(form->histogram().state(), gas::HistogramPanel::State::Requested);
  frames(240);  // one second: a whole display takes 202 steps, one a redraw slot
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Idle);
  EXPECT_EQ(form->gas().x, x);
}

// Displays fall at start + 6, 8, 10 and 12 seconds, each with a ding, so four have sounded by
// 12.5. The checks at 5.99 and 6.01 closely bracket the first one.
TEST_F(CorvaleWindowTest, TheAutomaticDisplayComesSixSecondsAfterTheStartThenEveryTwo) {
  form->optOn.setChecked(true);
  const double start = now;
  click(form->btnStart);
  ASSERT_TRUE(form->nextDisplayTime());
  EXPECT_DOUBLE_EQ(*form->nextDisplayTime(), start + 6);
  const int dings = sounded(gas::Sound::Ding);
  const auto dingsSoFar = [&] { return sounded(gas::Sound::Ding) - dings; };

  // Advances one frame at a time, so the clock stops within one frame after t.
  const auto runUntil = [this](double t) {
    while (now < t) frames(1);
  };
  runUntil(start + 5.99);
  EXPECT_EQ(dingsSoFar(), 0);
  runUntil(start + 6.01);
  EXPECT_EQ(dingsSoFar(), 1);
  EXPECT_NE(form->histogram().state(), gas::HistogramPanel::State::Idle);
  EXPECT_DOUBLE_EQ(*form->nextDisplayTime(), start + 8);
  runUntil(start + 7.99);
  EXPECT_EQ(dingsSoFar(), 1);
  runUntil(start + 8.01);
  EXPECT_EQ(dingsSoFar(), 2);
  runUntil(start + 12.5);
  EXPECT_EQ(dingsSoFar(), 4);
}

// Frames run twelve at a time until now reaches 1020, long past any automatic display time, and
// neither a ding nor a display may come.
TEST_F(CorvaleWindowTest, WithoutTheAutomaticDisplayNoneComes) {
  click(form->btnStart);
  EXPECT_FALSE(form->nextDisplayTime());
  const int dings = sounded(gas::Sound::Ding);
  while (now < 1020) frames(12);
  EXPECT_EQ(sounded(gas::Sound::Ding), dings);
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Idle);
}

// Restart keeps the count of 40 but places the molecules anew. Unlike a refused start, it hides
// cmdSpeed again, and it shows Auto.
TEST_F(CorvaleWindowTest, RestartGoesBackToTheInstructionsWithTheCountKept) {
  startWithCount(40);
  frames(30);
  click(form->btnEnd);
  frames(1);
  EXPECT_EQ(form->runState(), RunState::Prepared);
  EXPECT_FALSE(form->frameClock().isRunning());
  EXPECT_EQ(form->gas().N, 40);
  EXPECT_EQ(form->picCText.text(1), std::string("箱の中には，40 個の気体分子が入っています。"));
  for (int line = 0; line < 4; ++line) EXPECT_EQ(form->picHText.text(line), std::string(kChooseCount[line]));
  EXPECT_FALSE(shown(form->cmdSpeed));
  EXPECT_TRUE(shown(form->Auto));
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Idle);
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(form->gas().vx[k], 1.2) << "placed anew";
}

// A press two pixels off molecule 5's centre selects that molecule only during a run, and the
// press moves the focus to btnDsp.
TEST_F(CorvaleWindowTest, SelectionOnlyDuringARun) {
  const QPoint c = gas::testing::toPoint(moleculePixelCentre(form->gas(), 5));
  pressAt(form->picB, c + QPoint(2, 2));
  EXPECT_EQ(form->display().sel_mol, 0);
  click(form->btnStart);
  form->btnPause.setFocus();
  pressAt(form->picB, c + QPoint(2, 2));
  EXPECT_EQ(form->display().sel_mol, 5);
  EXPECT_TRUE(form->btnDsp.hasFocus());
}

std::string countSentence(int n) { return "箱の中には，" + std::to_string(n) + " 個の気体分子が入っています。"; }

// Returning to 150 must restore picC pixel for pixel, so each earlier sentence must have been
// wiped rather than printed over.
TEST_F(CorvaleWindowTest, TheSynopsisNamesTheMoleculesInTheBoxWheneverTheCountChanges) {
  const QImage original = gas::testing::imageOf(form->picC.box());
  typeCount("60");
  EXPECT_EQ(form->picCText.text(1), countSentence(60));
  form->hsbN.setValue(77);
  EXPECT_EQ(form->picCText.text(1), countSentence(77));
  typeCount("150");
  EXPECT_EQ(gas::testing::imageOf(form->picC.box()), original) << "the count before is wiped, not printed over";
}

TEST_F(CorvaleWindowTest, AStartWithAnotherCountNamesIt) {
  startWithCount(200);
  frames(3);
  EXPECT_EQ(form->gas().N, 200);
  EXPECT_EQ(form->picCText.text(1), countSentence(200));
}

// An edit reaching the count box during the run (the box's context menu can still undo into it) is set back
// to the count running, so that a restart finds a count to start with.
TEST_F(CorvaleWindowTest, AnEditOfTheCountDuringTheRunIsSetBackToTheCountRunning) {
  // The text edit is rejected at once, and the caption that is kept lets the restart begin without
  // a refusal.
  startWithCount(40);
  frames(6);
  form->txtN.edit("abc");
  EXPECT_EQ(form->txtN.caption(), "40");
  EXPECT_EQ(form->gas().N, 40);
  click(form->btnEnd);
  frames(3);
  EXPECT_EQ(form->txtN.caption(), "40");
  click(form->btnStart);
  EXPECT_EQ(refusals(), 0);
  EXPECT_EQ(form->runState(), RunState::Running);
  EXPECT_EQ(form->gas().N, 40);
}

// Returns true when the tap recorded exactly this string among the texts drawn in the box.
bool says(const gas::testing::TextTap& tap, const std::string& text) {
  return std::find(tap.texts().begin(), tap.texts().end(), text) != tap.texts().end();
}

// With zero pair collisions after the display, the label keeps both of its initial strings.
TEST_F(CorvaleWindowTest, AClickOnTheHistogramAtTheStartKeepsTheInitialLabel) {
  const gas::testing::TextTap tap(form->picH.box());
  click(form->picH);
  click(form->btnPause);  // no molecule moves: the display shows the initial distribution again
  ASSERT_TRUE(says(tap, "はじめの"));
  finishDisplay();
  EXPECT_EQ(form->loop().pairCollisions(), 0);
  EXPECT_TRUE(says(tap, "はじめの"));
  EXPECT_TRUE(says(tap, " 速度分布"));
}

// The label's mean counts collisions between molecules, not the walls' events among them.
TEST_F(CorvaleWindowTest, TheCollisionLabelCountsPairCollisionsOnly) {
  // The assertion first makes sure that pair collisions and resolved events give different mean
  // texts; otherwise the label could not show which of the two it counts.
  const gas::testing::TextTap tap(form->picH.box());
  click(form->btnStart);
  simulate(20);
  click(form->btnPause);
  click(form->btnDsp);
  finishDisplay();
  const std::int64_t pairs = form->loop().pairCollisions();
  const std::int64_t events = form->loop().resolvedEvents();
  ASSERT_NE(meanCollisionText(pairs, 150), meanCollisionText(events, 150)) << "the walls' events tell";
  EXPECT_TRUE(says(tap, "   " + meanCollisionText(pairs, 150)));
}

TEST_F(CorvaleWindowTest, AfterARestartWithTheAutomaticDisplayOffNoneComes) {
  form->optOn.setChecked(true);
  click(form->btnStart);
  frames(120);
  click(form->btnEnd);
  frames(3);
  form->optOff.setChecked(true);
  const double start = now;
  click(form->btnStart);
  EXPECT_FALSE(form->nextDisplayTime());
  const int dings = sounded(gas::Sound::Ding);
  while (now < start + 12) frames(12);
  EXPECT_EQ(sounded(gas::Sound::Ding), dings);
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Idle);
}

// With the speed setting high, molecules collide before the snapshot ring has come round.
class CorvaleFastRun : public CorvaleWindowTest {
 protected:
  // The stored setting of 8 makes speedFactor 8, which the test asserts first.
  void beforeWindow() override { platform->settings.stored = "8\r\n"; }
};

// A display counts every snapshot taken so far, one every period of redraws (the first in place of the
// velocities at the start).
TEST_F(CorvaleFastRun, TheHistogramCountsTheSnapshotsTakenSoFar) {
  ASSERT_EQ(form->speedFactor(), 8);
  click(form->btnStart);
  const auto& variant = form->variant();
  while (form->loop().pairCollisions() == 0) frames(1);
  frames(3 * variant.snapshotPeriod);
  click(form->btnPause);
  const std::int64_t redraws = form->loop().redraws();
  // The test waits for the first pair collision, then runs three snapshot periods more. Snapshots
  // taken are counted by integer division, so 47 redraws with a period of 8 give 5. The count must
  // stay between 3 and the slot count so that no snapshot has been overwritten.
  const std::int64_t taken = redraws / variant.snapshotPeriod;
  ASSERT_GT(taken, 2);
  ASSERT_LT(taken, variant.snapshotSlots) << "the ring has not come round";
  click(form->btnDsp);
  frames(1);
  EXPECT_EQ(form->histogram().snapshotsCounted(), taken);
}

// Each case gives the stage to reach, whether a display is under way, the ending action, and
// whether the program must end.
struct EndingCase {
  const char* name;
  Stage stage;
  bool displayUnderWay;
  std::function<void(CorvaleWindow&)> end;
  bool ends;
};

class CorvaleEnding : public CorvaleWindowTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(CorvaleEnding, EndsCleanlyOrNotAtAll) {
  const EndingCase& c = GetParam();
  reach(c.stage);
  if (c.displayUnderWay) {
    click(form->btnDsp);
    frames(1);
  }
  c.end(*form);
  EXPECT_EQ(platform->host.ends, c.ends ? 1 : 0);
  // ended() must agree with the expected outcome.
  EXPECT_EQ(!form->ended(), !c.ends);
  if (c.ends) {
    EXPECT_FALSE(form->frameClock().isRunning());
  }
  frames(24);  // nothing runs on in a closed window
}

// The character follows only when keyDown returns false, so an ending already handled at key-down
// is not reached twice.
const auto kEscape = [](CorvaleWindow& w) {
  if (!w.keyDown(gas::kCharEscape)) w.character(gas::kCharEscape);
};
// Ctrl+Z works the same way: the Z key goes first, then the control character.
const auto kCtrlZ = [](CorvaleWindow& w) {
  if (!w.keyDown('Z')) w.character(gas::kCharCtrlZ);
};
const auto kClose = [](CorvaleWindow& w) { w.closed(); };

// Esc and Ctrl+Z end the program only while prepared, and Esc during a run is discarded. Closing
// ends it even with a display under way, whether running or paused.
INSTANTIATE_TEST_SUITE_P(
    KeysAndClosing, CorvaleEnding,
    ::testing::Values(EndingCase{"EscWhilePrepared", Stage::Prepared, false, kEscape, true},
                      EndingCase{"CtrlZWhilePrepared", Stage::Prepared, false, kCtrlZ, true},
                      EndingCase{"EscDuringARunIsDiscarded", Stage::Running, false, kEscape, false},
                      EndingCase{"CloseMidDisplay", Stage::Running, true, kClose, true},
                      EndingCase{"CloseMidDisplayWhilePaused", Stage::Paused, true, kClose, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvale::testing
