/*
 * Checks each stage's look and the moves between stages. This covers how Start treats the count
 * given, what the start panel says, how keys, closing and the source link behave, and how the
 * count box is guarded during the run. Each test gets a fresh form from the fixture, reaches a
 * stage and reads captions, shown flags, focus, gas state, loop counters and the platform's
 * recorded ends, sounds and opened addresses. The tables pair every stage with its expected look,
 * and every stage with both ending keys.
 */
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QUrl>
#include <array>
#include <vector>

#include "adiabatic/brisken_texts.h"
#include "engine/time_step.h"
#include "tests/adiabatic/brisken_fixture.h"
#include "tests/support/recording_view.h"

namespace brisken::testing {
namespace {

struct StateRow {
  Stage stage;
  RunState runState;
  const char* startCaption;
  bool startShown;
  bool runButtonsShown;  // btnPause, btnEnd, btnDsp
  bool stripShown;       // picL
  bool countBarShown;
  const char* focused;   // the control with the keyboard focus
  const char* status;    // lblMsg
  // -1 while compressing, 1 while expanding, 0 at rest.
  double pistonVelocitySign;
  QColor molecules;      // unselected molecules
};

class BriskenStates : public BriskenWindowTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(BriskenStates, ShowWhatTheStateCallsFor) {
  const StateRow& row = GetParam();
  reach(row.stage);

  EXPECT_EQ(form->runState(), row.runState);
  // realRunGoingOn must agree with the run state in every stage.
  EXPECT_EQ(form->realRunGoingOn(), row.runState == RunState::RealRun);
  EXPECT_EQ(form->btnStart.caption(), std::string(row.startCaption));
  EXPECT_EQ(shown(form->btnStart), row.startShown);
  EXPECT_EQ(shown(form->btnPause), row.runButtonsShown);
  EXPECT_EQ(shown(form->btnEnd), row.runButtonsShown);
  EXPECT_EQ(shown(form->btnDsp), row.runButtonsShown);
  EXPECT_EQ(shown(form->picL), row.stripShown);
  EXPECT_EQ(shown(form->hsbN), row.countBarShown);
  // These four controls stay shown in every stage.
  for (const gas::Control* always : {&form->txtN, &form->lblN, &form->cmdSpeed, &form->GetSource}) {
    EXPECT_TRUE(shown(*always)) << always->name();
  }
  ASSERT_NE(form->focused(), nullptr);
  EXPECT_EQ(form->focused()->name(), row.focused);
  EXPECT_EQ(form->lblMsg.caption(), std::string(row.status));
  // (vp > 0) - (vp < 0) maps the velocity to -1, 0 or 1 for comparison with the table.
  EXPECT_EQ((form->gas().vp > 0) - (form->gas().vp < 0), row.pistonVelocitySign);
  // One frame draws the molecules in the current state's colour before their centres are sampled.
  frames(1);
  for (int k = 1; k <= form->gas().N; ++k) EXPECT_EQ(moleculeCentreColour(k), row.molecules) << "molecule " << k;
}

// Demonstration and Restarted look alike: start caption, start button and count bar shown, focus
// on start, magenta molecules. The four run stages hide those two, show the run buttons and strip,
// focus the distribution button and draw cyan; they differ only in status and piston direction.
INSTANTIATE_TEST_SUITE_P(
    EveryState, BriskenStates,
    ::testing::Values(
        StateRow{Stage::Demonstration, RunState::Demonstration, "開始", true, false, false, true, "btnStart", "", 0, kMagenta},
        StateRow{Stage::RealRun, RunState::RealRun, "終了", false, true, true, false, "btnDsp", "", 0, kCyan},
        StateRow{Stage::Compressing, RunState::RealRun, "終了", false, true, true, false, "btnDsp", "《 断熱圧縮しています 》", -1,
                 kCyan},
        StateRow{Stage::AtTheBottom, RunState::RealRun, "終了", false, true, true, false, "btnDsp", "", 0, kCyan},
        StateRow{Stage::Expanding, RunState::RealRun, "終了", false, true, true, false, "btnDsp", "《 断熱膨張しています 》", 1,
                 kCyan},
        StateRow{Stage::Restarted, RunState::Demonstration, "開始", true, false, false, true, "btnStart", "", 0, kMagenta}),
    [](const auto& info) { return std::string(stageName(info.param.stage)); });

// 150 is the demonstration's count, so starting with it keeps the demonstration's molecules and
// loop as they are.
TEST_F(BriskenWindowTest, StartWithTheSameCountLetsTheDemonstrationGoOnAsTheRealRun) {
  frames(30);
  // Copies taken after 30 frames, so they differ from a fresh placement.
  const auto x = form->gas().x;
  const auto vx = form->gas().vx;
  const std::int64_t redraws = form->loop().redraws();
  const double time = form->loop().simulatedTime();
  ASSERT_GT(redraws, 0);
  startWithCount(150);

  EXPECT_EQ(form->runState(), RunState::RealRun);
  EXPECT_EQ(form->gas().N, 150);
  EXPECT_EQ(form->gas().x, x);
  EXPECT_EQ(form->gas().vx, vx);
  // Equal redraw count and simulated time show the loop was neither reset nor advanced by the
  // start.
  EXPECT_EQ(form->loop().redraws(), redraws) << "the loop was not prepared afresh";
  EXPECT_EQ(form->loop().simulatedTime(), time);
  frames(3);
  EXPECT_GT(form->loop().redraws(), redraws);
  // Positions change in the next frames, so the same loop goes on.
  EXPECT_NE(form->gas().x, x);
  EXPECT_EQ(moleculeCentreColour(1), kCyan);
}

TEST_F(BriskenWindowTest, StartWithAnotherCountPlacesTheMoleculesAnew) {
  frames(30);
  const auto x = form->gas().x;
  startWithCount(40);

  EXPECT_EQ(form->runState(), RunState::RealRun);
  ASSERT_EQ(form->gas().N, 40);
  EXPECT_NE(form->gas().x, x);
  // A new count restarts the loop at zero redraws, with a step recomputed for 40 molecules at the
  // current speed factor and the box at full height.
  EXPECT_EQ(form->loop().redraws(), 0);
  EXPECT_DOUBLE_EQ(form->loop().dt(), gas::timeStep(form->variant(), 40, form->speedFactor()));
  EXPECT_DOUBLE_EQ(form->gas().LY, form->gas().LY0);
  frames(3);
  EXPECT_GT(form->loop().redraws(), 0);
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(moleculeCentreColour(k), kCyan) << "molecule " << k;
}

TEST_F(BriskenWindowTest, StartAnnouncesWhatTheStartPanelWillShow) {
  reach(Stage::RealRun);
  const std::array<std::pair<double, const char*>, 6> lines{{{0, "現在の速度分布を"},
                                                             {0.8, "ここに表示できます。"},
                                                             {1.6, "また，"},
                                                             {2.4, "[圧縮/膨張] ボタンを"},
                                                             {3.2, "押すと，断熱圧縮を"},
                                                             {4, "始めます。"}}};
  EXPECT_EQ(form->picH1Text.lines().size(), lines.size());
  for (const auto& [y, text] : lines) {
    EXPECT_EQ(form->picH1Text.text(y), std::string(text)) << y;
    EXPECT_DOUBLE_EQ(form->picH1Text.fontSize(y), 14);
  }
}

// A count outside 5..200 or no whole number at all: the range message and the ding; the demonstration goes on.
struct RefusedCount {
  const char* name;
  const char* text;
};

class BriskenRefusedCount : public BriskenWindowTest, public ::testing::WithParamInterface<RefusedCount> {};

TEST_P(BriskenRefusedCount, ShowsTheRangeInBlueDingsAndLetsTheDemonstrationGoOn) {
  // A few frames first, so later motion can be compared with molecule 1's position.
  frames(3);
  const double x1 = form->gas().x[1];
  typeCount(std::string(GetParam().text));
  click(form->btnStart);

  EXPECT_EQ(form->runState(), RunState::Demonstration);
  EXPECT_EQ(form->btnStart.caption(), std::string("開始"));
  // The count stays at the demonstration's 150.
  EXPECT_EQ(form->gas().N, 150);
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(form->picH1Text.text(4), std::string("5～200に限ります。"));
  // Only the range line is blue; the box's own foreground colour stays the button text colour.
  EXPECT_EQ(form->picH1Text.colour(4), kBlue);
  EXPECT_EQ(form->picH1.box().ForeColor(), gas::buttonTextColour());
  EXPECT_EQ(form->picH1Text.text(0), std::string("気体分子の個数を"));
  EXPECT_FALSE(shown(form->btnPause));
  EXPECT_TRUE(shown(form->btnStart));
  EXPECT_TRUE(shown(form->hsbN));

  frames(12);
  // After the refusal the demonstration keeps moving and keeps its magenta molecules.
  EXPECT_NE(form->gas().x[1], x1);
  EXPECT_EQ(moleculeCentreColour(1), kMagenta);
}

// Below 5, above 200, not digits and empty all take the same refusal path.
INSTANTIATE_TEST_SUITE_P(OutOfRangeOrNotACount, BriskenRefusedCount,
                         ::testing::Values(RefusedCount{"Four", "4"}, RefusedCount{"TwoHundredAndOne", "201"},
                                           RefusedCount{"Letters", "ab"}, RefusedCount{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BriskenWindowTest, ARefusedCountSoundsTheDing) {
  const int dings = sounded(gas::Sound::Ding);
  typeCount("201");
  click(form->btnStart);
  EXPECT_EQ(sounded(gas::Sound::Ding), dings + 1);
  // A refusal uses the ding only, never the beep.
  EXPECT_EQ(sounded(gas::Sound::Beep), 0);
}

TEST_F(BriskenWindowTest, EnterStartsTheRunAndThenShowsTheDistribution) {
  frames(3);
  // In the demonstration, Return acts as Start, after which the focus sits on the distribution
  // button.
  press(Qt::Key_Return);
  ASSERT_EQ(form->runState(), RunState::RealRun);
  ASSERT_TRUE(form->btnDsp.hasFocus());
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Idle);

  // The second Return requests the distribution rather than ending the program.
  press(Qt::Key_Return);
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Requested);
  EXPECT_FALSE(form->ended());
}

TEST_F(BriskenWindowTest, CountBoxIsLockedDuringTheRealRun) {
  reach(Stage::RealRun);
  form->txtN.setFocus();
  // Neither a key press on the focused box nor a fully typed count changes its caption or the
  // count.
  press(Qt::Key_7);
  EXPECT_EQ(form->txtN.caption(), "150");
  typeCount("60");
  EXPECT_EQ(form->txtN.caption(), "150");
  EXPECT_EQ(form->gas().N, 150);
}

TEST_F(BriskenWindowTest, RestartGoesBackToTheDemonstrationWithTheCountOfTheRun) {
  startWithCount(80);
  frames(3);
  click(form->btnPause);
  ASSERT_TRUE(runUntilPistonShare(0.5));
  // Presses two pixels off molecule 3's drawn centre, still within it, to select it
  // mid-compression.
  const QPoint centre = gas::testing::toPoint(moleculePixelCentre(form->gas(), 3, form->display().piston_px_prev));
  pressAt(form->picB, centre + QPoint(2, 2));
  ASSERT_EQ(form->display().sel_mol, 3);

  // The end button only marks the restart; the reset itself happens at the next frame.
  click(form->btnEnd);
  EXPECT_TRUE(form->restartRequested());
  frames(1);

  // After the reset every trace of the run is gone, and the run's count of 80 becomes the
  // demonstration's count.
  EXPECT_FALSE(form->restartRequested());
  EXPECT_EQ(form->runState(), RunState::Demonstration);
  EXPECT_EQ(form->gas().N, 80);
  EXPECT_EQ(form->txtN.caption(), "80");
  EXPECT_DOUBLE_EQ(form->gas().LY, form->gas().LY0);
  EXPECT_EQ(form->gas().vp, 0);
  EXPECT_EQ(form->currentHeight(), form->moleculeBox().height);
  EXPECT_EQ(form->display().piston_px, 0);
  EXPECT_EQ(form->display().sel_mol, 0);
  EXPECT_EQ(form->lblPercent.caption(), "100 %");
  EXPECT_TRUE(form->lblMsg.caption().empty());
  EXPECT_TRUE(form->firstCommandPending());
  EXPECT_FALSE(form->histogram().started());
  EXPECT_EQ(form->histogram().state(), gas::HistogramPanel::State::Idle);
  EXPECT_TRUE(form->progressMessages().lines().empty());
  EXPECT_TRUE(form->btnStart.hasFocus());
  EXPECT_EQ(form->picH1Text.text(0), std::string("気体分子の個数を"));
  EXPECT_TRUE(form->picH2Text.lines().empty());
  // Every molecule fits below the full-height top again.
  for (int k = 1; k <= 80; ++k) EXPECT_LE(form->gas().y[k], form->gas().LY0) << "molecule " << k;
  frames(1);
  // The whole box is gas again: nothing of the piston or the messages is left above it.
  EXPECT_EQ(gas::testing::imageOf(form->picB.box()).pixelColor(form->moleculeBox().width - 1, 0), QColor(0, 0, 0));
}

// Esc and Ctrl+Z end the program while the start button reads "開始"; during the real run, when the start
// button is hidden and reads "終了", they are discarded like every other character.
struct EndingKey {
  Stage stage;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool ends;
};

class BriskenEndingKeys : public BriskenWindowTest, public ::testing::WithParamInterface<EndingKey> {};

TEST_P(BriskenEndingKeys, EndTheProgramOutsideTheRealRun) {
  reach(GetParam().stage);
  press(GetParam().key, GetParam().modifiers);

  // When the key ends the program, the host gets exactly one end request and the frame clock
  // stops; otherwise there is none and it keeps running.
  EXPECT_EQ(platform->host.ends, GetParam().ends ? 1 : 0);
  EXPECT_EQ(!form->ended(), !GetParam().ends);
  EXPECT_EQ(form->frameClock().isRunning(), !GetParam().ends);
}

std::vector<EndingKey> everyStateWithBothKeys() {
  std::vector<EndingKey> cases;
  // Six stages times two keys gives twelve cases; only the demonstration and the restarted
  // demonstration end.
  for (Stage stage : {Stage::Demonstration, Stage::RealRun, Stage::Compressing, Stage::AtTheBottom, Stage::Expanding,
                      Stage::Restarted}) {
    const bool ends = stage == Stage::Demonstration || stage == Stage::Restarted;
    cases.push_back({stage, Qt::Key_Escape, {}, ends});
    cases.push_back({stage, Qt::Key_Z, Qt::ControlModifier, ends});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryState, BriskenEndingKeys, ::testing::ValuesIn(everyStateWithBothKeys()),
                         [](const auto& info) {
                           // The key suffix keeps each stage's two cases apart.
                           return std::string(stageName(info.param.stage)) +
                                  (info.param.key == Qt::Key_Escape ? "Esc" : "CtrlZ");
                         });

TEST_F(BriskenWindowTest, ClosingTheWindowInMidCompressionEndsTheProgram) {
  reach(Stage::Compressing);
  // Closing the window ends the program even mid-compression, unlike the keys.
  form->closed();
  EXPECT_EQ(platform->host.ends, 1);
  EXPECT_FALSE(form->frameClock().isRunning());
}

TEST_F(BriskenWindowTest, GetSourceHandsTheSourcesAddressToThePlatform) {
  reach(Stage::Compressing);
  click(form->GetSource);
  const std::vector<std::string>& opened = platform->opener.opened;
  ASSERT_EQ(opened.size(), 1);
  // With no configured address, the platform's sources folder is handed over as a file URL.
  const std::string configured = BRISKEN_SOURCE_ADDRESS;
  // Without a configured address, where the platform keeps the project's sources.
  EXPECT_EQ(opened.front(), configured.empty() ? std::string("file:///sources/") : configured);
  EXPECT_FALSE(form->ended());
  // Opening the link neither pauses nor reverses the compression.
  EXPECT_LT(form->gas().vp, 0) << "the run goes on";
}

TEST_F(BriskenWindowTest, GetSourceThatCannotBeOpenedShowsWhereTheSourcesAre) {
  gas::testing::RecordingView view;
  form->attachView(&view);
  click(form->GetSource);
  EXPECT_TRUE(view.messages.empty()) << "opened: nothing to say";
  // From here the opener reports failure, which must produce exactly one message.
  platform->opener.fails = true;
  click(form->GetSource);
  // Detached before the view goes out of scope.
  form->attachView(nullptr);
  const std::string configured = BRISKEN_SOURCE_ADDRESS;
  // The folder message carries the file URL's path; a configured address is shown as it stands.
  const std::string expected = configured.empty() ? std::string(texts::kSourcesFolderIs) + "/sources/"
                                                  : std::string(texts::kSourcesAddressIs) + configured;
  EXPECT_EQ(view.messages, std::vector<std::string>{expected});
}

// The source link is reached with the keyboard and Enter follows it, in the demonstration and during the run.
TEST_F(BriskenWindowTest, EnterOnTheFocusedSourceLinkFollowsIt) {
  for (const Stage stage : {Stage::Demonstration, Stage::Compressing}) {
    SCOPED_TRACE(stageName(stage));
    // TearDown and SetUp give each stage a fresh form and platform, so each pass opens exactly one
    // address.
    TearDown();
    SetUp();
    reach(stage);
    form->GetSource.setFocus();
    ASSERT_TRUE(form->GetSource.hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(platform->opener.opened.size(), 1u);
    EXPECT_FALSE(form->ended());
  }
}

// An edit reaching the count box during the run (the box's context menu can still undo into it) is set back
// to the count running, so that a restart finds a count to start with.
TEST_F(BriskenWindowTest, AnEditOfTheCountDuringTheRunIsSetBackToTheCountRunning) {
  frames(3);
  startWithCount(40);
  frames(6);
  // An edit arriving while the run goes on is set back at once to the running count of 40.
  form->txtN.edit("abc");
  EXPECT_EQ(form->txtN.caption(), "40");
  EXPECT_EQ(form->gas().N, 40);
  click(form->btnPause);
  frames(3);
  click(form->btnEnd);
  frames(3);
  EXPECT_EQ(form->txtN.caption(), "40");
  // The restored text is a valid count, so Start after the restart is accepted with no refusal.
  click(form->btnStart);
  EXPECT_EQ(refusals(), 0);
  EXPECT_TRUE(form->realRunGoingOn());
  EXPECT_EQ(form->gas().N, 40);
}

}  // namespace
}  // namespace brisken::testing
