/*
 * Tests the window's run states as a user meets them. For each stage it checks the captions and
 * shown controls, the message panel lines, the wall in the engine and in the picture, and the
 * molecules' colour. It then covers the count entered at start (refused, or accepted with the same
 * or another count), restart, the keys that end the program or step the count, and clicks on the
 * message panel. Each test starts from the demonstration run and drives the window through the
 * fixture's reach, click, type and frame helpers.
 */
#include <QSignalSpy>
#include <array>
#include <vector>

#include "tests/free_expansion/lunsett_fixture.h"
#include "engine/time_step.h"

namespace lunsett::testing {
namespace {

using Lines = std::array<const char*, 4>;

const Lines kChooseCount{"気体分子の個数を", "指定して，", "開始ボタンを", "押して下さい。"};
const Lines kBreakToExpand{"壁を壊すと，", "気体が自由膨張を", "始めます。", ""};
const Lines kReverseExplained{"速度反転ボタンを", "押すと，", "全ての分子が一斉に", "速度を反転します。"};
const Lines kRestartHint{"はじめから", "やり直すには，", "再実行ボタンを ", "押してください。"};

struct StateRow {
  Stage stage;
  // The run state the window reports; Paused and Reversed share it with WallBroken.
  RunState runState;
  const char* startCaption;
  bool breakShown;
  const char* breakCaption;
  bool reverseShown;
  bool restartShown;
  bool countBarShown;
  bool wallStands;
  QColor molecules;  // unselected molecules
  Lines message;     // picMsg, lines 0 to 3
};

class LunsettStates : public LunsettWindowTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(LunsettStates, ShowWhatTheStateCallsFor) {
  const StateRow& row = GetParam();
  reach(row.stage);

  EXPECT_EQ(form->runState(), row.runState);
  EXPECT_EQ(form->btnStart.caption(), std::string(row.startCaption));
  EXPECT_TRUE(shown(form->btnStart));
  EXPECT_EQ(shown(form->btnBreak), row.breakShown);
  if (row.breakShown) {
    EXPECT_EQ(form->btnBreak.caption(), std::string(row.breakCaption));
  }
  EXPECT_EQ(shown(form->btnRev), row.reverseShown);
  EXPECT_EQ(shown(form->btnEnd), row.restartShown);
  EXPECT_EQ(shown(form->hsbN), row.countBarShown);
  EXPECT_TRUE(shown(form->cmdSpeed));
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(form->picMsgText.text(line), std::string(row.message[line])) << "line " << line;
  }
  EXPECT_TRUE(form->picMsgText.text(4).empty());

  // The wall: the engine's right wall and the line drawn in the box.
  const double expectedLX = row.wallStands ? form->gas().LXW : 2 * form->gas().LXW;
  EXPECT_DOUBLE_EQ(form->gas().LX, expectedLX);
  // A third of the way down, the wall column at wallPixel + 2 shows the button face colour only
  // while the wall stands.
  const QColor wallColumn = pixel(form->picB, form->wallPixel() + 2, form->moleculeBox().height / 3);
  EXPECT_EQ(wallColumn == gas::buttonFaceColour(), row.wallStands);

  for (int k = 1; k <= form->gas().N; ++k) EXPECT_EQ(moleculeCentreColour(k), row.molecules) << "molecule " << k;
}

// Paused still reports WallBroken with the same message, Reversed switches to the restart hint,
// and Restarted gives back the demonstration's captions, controls and magenta molecules.
INSTANTIATE_TEST_SUITE_P(
    EveryState, LunsettStates,
    ::testing::Values(
        StateRow{Stage::Demonstration, RunState::Demonstration, "開 始", false, "", false, false, true, true, kMagenta, kChooseCount},
        StateRow{Stage::Started, RunState::Started, "終 了", true, "壁を壊す", false, false, false, true, kCyan, kBreakToExpand},
        StateRow{Stage::WallBroken, RunState::WallBroken, "終 了", true, "一時停止", true, true, false, false, kCyan,
                 kReverseExplained},
        StateRow{Stage::Paused, RunState::WallBroken, "終 了", true, "一時停止", true, true, false, false, kCyan, kReverseExplained},
        StateRow{Stage::Reversed, RunState::WallBroken, "終 了", true, "一時停止", true, true, false, false, kCyan, kRestartHint},
        StateRow{Stage::Restarted, RunState::Demonstration, "開 始", false, "", false, false, true, true, kMagenta, kChooseCount}),
    [](const auto& info) { return std::string(stageName(info.param.stage)); });

// The count box at start: a valid count is taken over, anything else is refused.
struct RefusedCount {
  const char* name;
  const char* text;
};

class LunsettRefusedCount : public LunsettWindowTest, public ::testing::WithParamInterface<RefusedCount> {};

TEST_P(LunsettRefusedCount, ShowsTheRangeInBlueBeepsAndLetsTheDemonstrationGoOn) {
  frames(3);
  // The first molecule's x is kept so that a later check can show the demonstration still moves
  // after the refusal.
  const double x1 = form->gas().x[1];
  typeCount(std::string(GetParam().text));
  click(form->btnStart);

  // A refused count leaves the run state, the caption and the count of 10 as they were, and counts
  // one refusal.
  EXPECT_EQ(form->runState(), RunState::Demonstration);
  EXPECT_EQ(form->btnStart.caption(), std::string("開 始"));
  EXPECT_EQ(form->gas().N, 10);
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(form->picMsgText.text(4), std::string("5～200に限ります。"));
  EXPECT_EQ(form->picMsgText.colour(4), kBlue);
  EXPECT_EQ(form->picMsg.box().ForeColor(), gas::buttonTextColour());
  for (int line = 0; line < 4; ++line) EXPECT_EQ(form->picMsgText.text(line), std::string(kChooseCount[line]));
  EXPECT_FALSE(shown(form->btnBreak));
  EXPECT_TRUE(shown(form->hsbN));

  frames(12);
  EXPECT_NE(form->gas().x[1], x1);
  EXPECT_EQ(moleculeCentreColour(1), kMagenta);
  // The range message stays through twelve more frames of the demonstration.
  EXPECT_EQ(form->picMsgText.text(4), std::string("5～200に限ります。"));
}

// "4" and "201" lie just outside 5 to 200, while letters and an empty box are no count at all.
INSTANTIATE_TEST_SUITE_P(OutOfRangeOrNotACount, LunsettRefusedCount,
                         ::testing::Values(RefusedCount{"Four", "4"}, RefusedCount{"TwoHundredAndOne", "201"},
                                           RefusedCount{"Letters", "ab"}, RefusedCount{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LunsettWindowTest, StartWithTheSameCountContinuesTheDemonstrationsMolecules) {
  frames(6);
  // The positions are copied whole so the test can show that a start with the same count keeps
  // every molecule where it was.
  const auto x = form->gas().x;
  const auto y = form->gas().y;
  startWithCount(10);

  EXPECT_EQ(form->runState(), RunState::Started);
  EXPECT_EQ(form->gas().x, x);
  EXPECT_EQ(form->gas().y, y);
  // Nothing new is placed, so the next redraw erases the old discs as usual.
  EXPECT_FALSE(form->display().drawn.no_erase);
  // The time step follows from the variant, the count and the speed factor, so it is worked out
  // again for the count started.
  EXPECT_DOUBLE_EQ(form->loop().dt(), gas::timeStep(form->variant(), 10, form->speedFactor()));
  frames(1);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(moleculeCentreColour(k), kCyan) << "molecule " << k;
}

TEST_F(LunsettWindowTest, StartWithAnotherCountPlacesAnewAndErasesNothingAtTheFirstRedraw) {
  frames(6);
  const auto oldPx = form->display().drawn.px_old;
  const auto oldPy = form->display().drawn.py_old;
  startWithCount(12);

  ASSERT_EQ(form->gas().N, 12);
  // A new placement sets no_erase, so the first redraw leaves the pixels of the old discs alone.
  EXPECT_TRUE(form->display().drawn.no_erase);
  EXPECT_DOUBLE_EQ(form->loop().dt(), gas::timeStep(form->variant(), 12, form->speedFactor()));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_LE(form->gas().x[k], form->gas().LXW);
    EXPECT_LE(form->gas().y[k], form->gas().LY);
  }

  // A mark where an old molecule was drawn, clear of every new one: erasing there would wipe it.
  const auto clearOfNewMolecules = [&](int k) {
    // An old centre counts as clear when every new centre is at least 12 pixels off from it in x
    // or in y.
    for (int m = 1; m <= 12; ++m) {
      const QPoint c = gas::testing::toPoint(moleculePixelCentre(form->gas(), m));
      if (std::abs(c.x() - oldPx[k]) < 12 && std::abs(c.y() - oldPy[k]) < 12) return false;
    }
    return true;
  };
  int marked = 0;
  for (int k = 1; k <= 10 && marked == 0; ++k) {
    if (clearOfNewMolecules(k)) marked = k;
  }
  // One of the ten old positions must be clear, since a new molecule drawn over the mark would
  // hide whether it was erased.
  ASSERT_NE(marked, 0);
  const gas::Colour mark{255, 0, 0};
  form->picB.box().PSet(oldPx[marked], oldPy[marked], mark);

  frames(1);
  // The red mark survives the first frame, so that redraw erased nothing at the old places, and
  // no_erase is cleared afterwards.
  EXPECT_EQ(pixel(form->picB, oldPx[marked], oldPy[marked]), mark);
  EXPECT_FALSE(form->display().drawn.no_erase);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(moleculeCentreColour(k), kCyan) << "molecule " << k;
}

// An edit reaching the count box during the run (the box's context menu can still undo into it) is set back
// to the count running, so that a restart finds a count to start with.
TEST_F(LunsettWindowTest, AnEditOfTheCountDuringTheRunIsSetBackToTheCountRunning) {
  startWithCount(40);
  frames(6);
  // The edit is set back at once, and the count running stays at 40.
  form->txtN.edit("abc");
  EXPECT_EQ(form->txtN.caption(), "40");
  EXPECT_EQ(form->gas().N, 40);
  click(form->btnEnd);
  frames(3);
  EXPECT_EQ(form->txtN.caption(), "40");
  click(form->btnStart);
  // The restart kept "40" in the box, so Start takes it without a refusal.
  EXPECT_EQ(refusals(), 0);
  EXPECT_EQ(form->runState(), RunState::Started);
  EXPECT_EQ(form->gas().N, 40);
}

TEST_F(LunsettWindowTest, RestartGoesBackToTheDemonstrationWithTheCountLastStarted) {
  startWithCount(12);
  frames(3);
  const QPoint centre = gas::testing::toPoint(moleculePixelCentre(form->gas(), 3));
  // A press two pixels off the drawn centre still selects molecule 3.
  pressAt(form->picB, centre + QPoint(2, 2));
  ASSERT_EQ(form->display().sel_mol, 3);
  click(form->btnBreak);
  // After the hint delay, the label inviting a click on a molecule shows, and the restart must
  // keep it shown.
  wallTimePasses(LunsettWindow::kHintDelaySeconds + 1);
  ASSERT_TRUE(shown(form->lblClickMouse));
  // The count typed during the run is not taken: the restart uses 12, the count last started.
  typeCount("30");

  click(form->btnEnd);
  // The click only requests the restart; the next frame carries it out and clears the request.
  EXPECT_TRUE(form->restartRequested());
  frames(1);

  EXPECT_FALSE(form->restartRequested());
  EXPECT_EQ(form->runState(), RunState::Demonstration);
  EXPECT_EQ(form->gas().N, 12);
  EXPECT_EQ(form->display().sel_mol, 0);
  EXPECT_FALSE(form->wallBroken());
  EXPECT_FALSE(form->paused());
  // The wall stands again: LX is back to LXW, and every molecule is placed left of it.
  EXPECT_DOUBLE_EQ(form->gas().LX, form->gas().LXW);
  EXPECT_DOUBLE_EQ(form->loop().dt(), gas::timeStep(form->variant(), 12, form->speedFactor()));
  EXPECT_TRUE(shown(form->lblClickMouse));
  EXPECT_TRUE(form->btnStart.hasFocus());
  EXPECT_EQ(form->picAText.text(1),
            std::string("左側の箱では，12 個の気体分子が運動しています。 右側の箱は，真空です。"));
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(form->picMsgText.text(line), std::string(kChooseCount[line]));
    EXPECT_EQ(form->picMsgText.fontSize(line), 14.0);
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_LE(form->gas().x[k], form->gas().LXW) << "molecule " << k << " placed in the left chamber";
  }
}

// Esc and Ctrl+Z end the program whatever it is doing.
struct EndingKey {
  Stage stage;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class LunsettEndingKeys : public LunsettWindowTest, public ::testing::WithParamInterface<EndingKey> {};

TEST_P(LunsettEndingKeys, EndTheProgram) {
  reach(GetParam().stage);
  press(GetParam().key, GetParam().modifiers);

  // The host's end is called once, the window counts as ended, and its frame clock stops.
  EXPECT_EQ(platform->host.ends, 1);
  EXPECT_TRUE(form->ended());
  EXPECT_FALSE(form->frameClock().isRunning());
}

std::vector<EndingKey> everyStateWithBothKeys() {
  std::vector<EndingKey> cases;
  // Five stages times two keys give ten cases; Restarted is not among them.
  for (Stage stage : {Stage::Demonstration, Stage::Started, Stage::WallBroken, Stage::Paused, Stage::Reversed}) {
    cases.push_back({stage, Qt::Key_Escape, {}});
    cases.push_back({stage, Qt::Key_Z, Qt::ControlModifier});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryState, LunsettEndingKeys, ::testing::ValuesIn(everyStateWithBothKeys()),
                         [](const auto& info) {
                           // Names read like "PausedCtrlZ" or "DemonstrationEsc".
                           return std::string(stageName(info.param.stage)) +
                                  (info.param.key == Qt::Key_Escape ? "Esc" : "CtrlZ");
                         });

// The arrow keys step the count while the start button reads "開 始"; during a real run every key is
// discarded.
struct ArrowKey {
  const char* name;
  Stage stage;
  Qt::Key key;
  const char* before;
  const char* after;
};

class LunsettArrowKeys : public LunsettWindowTest, public ::testing::WithParamInterface<ArrowKey> {};

TEST_P(LunsettArrowKeys, StepTheCountOnlyOutsideARealRun) {
  reach(GetParam().stage);
  typeCount(std::string(GetParam().before));
  press(GetParam().key);
  // In the demonstration and after a restart the arrows step the count within 5 to 200; during
  // Started and WallBroken the count stays as typed.
  EXPECT_EQ(form->txtN.caption(), std::string(GetParam().after));
  EXPECT_FALSE(form->ended());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LunsettArrowKeys,
    ::testing::Values(ArrowKey{"RightInTheDemonstration", Stage::Demonstration, Qt::Key_Right, "10", "11"},
                      ArrowKey{"RightUpToTheTop", Stage::Demonstration, Qt::Key_Right, "199", "200"},
                      ArrowKey{"RightAtTheTop", Stage::Demonstration, Qt::Key_Right, "200", "200"},
                      ArrowKey{"LeftAtTheBottom", Stage::Demonstration, Qt::Key_Left, "5", "5"},
                      ArrowKey{"LeftAfterARestart", Stage::Restarted, Qt::Key_Left, "10", "9"},
                      ArrowKey{"RightInTheRealRun", Stage::Started, Qt::Key_Right, "10", "10"},
                      ArrowKey{"LeftAfterTheBreak", Stage::WallBroken, Qt::Key_Left, "10", "10"}),
    [](const auto& info) { return std::string(info.param.name); });

// A click on the message panel acts as the button its message talks about.
struct MessageClick {
  Stage stage;
  RunState runStateAfter;
  bool wallBrokenAfter;
};

class LunsettMessageClick : public LunsettWindowTest, public ::testing::WithParamInterface<MessageClick> {};

TEST_P(LunsettMessageClick, ActsAsTheButtonItsMessageTalksAbout) {
  reach(GetParam().stage);
  const int tadas = sounded(gas::Sound::Tada);
  click(form->picMsg);

  EXPECT_EQ(form->runState(), GetParam().runStateAfter);
  EXPECT_EQ(form->wallBroken(), GetParam().wallBrokenAfter);
  EXPECT_FALSE(form->paused());
  EXPECT_FALSE(form->ended());
  // Only a click while Started breaks the wall, so only that case plays one more Tada.
  const bool broke = GetParam().stage == Stage::Started;
  EXPECT_EQ(sounded(gas::Sound::Tada), tadas + (broke ? 1 : 0));
}

// In the demonstration a click on the message acts as Start, and while Started it breaks the wall;
// after the break it keeps the run going and does not pause it.
INSTANTIATE_TEST_SUITE_P(EveryState, LunsettMessageClick,
                         ::testing::Values(MessageClick{Stage::Demonstration, RunState::Started, false},
                                           MessageClick{Stage::Started, RunState::WallBroken, true},
                                           MessageClick{Stage::WallBroken, RunState::WallBroken, true},
                                           MessageClick{Stage::Reversed, RunState::WallBroken, true}),
                         [](const auto& info) { return std::string(stageName(info.param.stage)); });

}  // namespace
}  // namespace lunsett::testing
