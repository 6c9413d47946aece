/*
 * Drives the free-expansion window through the shared fixture: each test reaches a stage, presses
 * buttons or the picture, advances frames or wall time, and then checks the gas, the loop's step,
 * the graph, the sounds played and pixels of the panels. The window under test is `form`, and
 * every check reads it directly. Some effects of a press land at once and others only on the next
 * frame, so `frames(n)` sits between a click and the checks that depend on drawing.
 */
#include <QSignalSpy>

#include "tests/free_expansion/lunsett_fixture.h"
#include "engine/time_step.h"

namespace lunsett::testing {
namespace {

// Picture rows of picA's reference line at one half, two pixels wide.
int halfLineRow(const gas::PictureBox& picA) { return static_cast<int>(std::nearbyint(picA.innerHeight() / 2.0)); }

// The step, the chime count and the positions are taken before the click, so each check compares
// against the moment the wall was broken.
TEST_F(LunsettWindowTest, BreakingTheWallDoublesTheBoxLengthensTheStepAndStartsTheGraphAtTheNextFrame) {
  reach(Stage::Started);
  const double dt = form->loop().dt();
  const int tadas = sounded(gas::Sound::Tada);
  const auto x = form->gas().x;
  click(form->btnBreak);

  EXPECT_EQ(form->runState(), RunState::WallBroken);
  EXPECT_TRUE(form->wallBroken());
  EXPECT_DOUBLE_EQ(form->gas().LX, 2 * form->gas().LXW);
  EXPECT_DOUBLE_EQ(form->loop().dt(), 1.5 * dt);
  EXPECT_EQ(form->loop().tmin(), 0.0);
  EXPECT_EQ(form->gas().x, x) << "no molecule jumps";
  EXPECT_EQ(sounded(gas::Sound::Tada), tadas + 1);
  EXPECT_EQ(form->graph().col_graph, kGold);
  // The top, middle and bottom rows must show the background in the three columns right of the
  // wall pixel, so the wall is erased along the whole height of the molecule picture.
  for (int row : {0, form->moleculeBox().height / 2, form->moleculeBox().height - 1}) {
    for (int column = form->wallPixel() + 1; column <= form->wallPixel() + 3; ++column) {
      EXPECT_EQ(pixel(form->picB, column, row), form->display().col_back) << column << ", " << row;
    }
  }
  for (int line = 0; line < 4; ++line) EXPECT_EQ(form->picMsgText.fontSize(line), 14.0);

  // Until the next frame the panel still announces the graph.
  EXPECT_EQ(form->picAText.text(1), std::string("自由膨張が始まると，このパネルに"));
  // One frame is enough for the panel to drop its text and start the graph at time 0 from the
  // current left fraction. The graph has a single point by then, so no gold line is drawn yet.
  frames(1);
  EXPECT_TRUE(form->picAText.lines().empty());
  EXPECT_FALSE(form->graph().graph_reset);
  EXPECT_EQ(form->graph().t_last, 0.0);
  EXPECT_EQ(form->graph().f_last, FractionGraph::fractionOnTheLeft(form->gas()));
  EXPECT_EQ(pixel(form->picA, 3, 3), form->display().col_back);
  EXPECT_EQ(pixel(form->picA, form->picA.box().innerWidth() / 2, halfLineRow(form->picA.box())), kBlue);
  EXPECT_EQ(countPixels(form->picA, kGold), 0);

  // After twelve frames the gold line shows. No reversal has happened, so there is still no green.
  frames(12);
  EXPECT_GT(countPixels(form->picA, kGold), 0);
  EXPECT_EQ(countPixels(form->picA, kGreen), 0);
}

TEST_F(LunsettWindowTest, TwoReversalsGiveEveryVelocityBackAndSwitchTheGraphColourTwice) {
  reach(Stage::WallBroken);
  frames(12);
  const auto vx = form->gas().vx;
  const auto vy = form->gas().vy;
  const int chimes = sounded(gas::Sound::Chimes);

  click(form->btnRev);
  EXPECT_EQ(form->graph().col_graph, kGreen);
  // Molecules are numbered from 1 to N, so the loop is inclusive at N.
  for (int k = 1; k <= form->gas().N; ++k) {
    EXPECT_EQ(form->gas().vx[k], -vx[k]);
    EXPECT_EQ(form->gas().vy[k], -vy[k]);
  }
  click(form->btnRev);
  EXPECT_EQ(form->graph().col_graph, kGold);
  // Negation is exact in floating point, so two reversals give back the very same vectors and can
  // be compared with plain equality.
  EXPECT_EQ(form->gas().vx, vx);
  EXPECT_EQ(form->gas().vy, vy);
  EXPECT_EQ(sounded(gas::Sound::Chimes), chimes + 2);
  EXPECT_DOUBLE_EQ(form->gas().LX, 2 * form->gas().LXW) << "the wall stays broken";

  // The line shows the colour of the moment: green after one reversal, gold again after the next.
  click(form->btnRev);
  // Twenty-four frames after an odd reversal, green segments are present. The gold count taken
  // next is the baseline that must grow after the even reversal.
  frames(24);
  EXPECT_GT(countPixels(form->picA, kGreen), 0);
  const int gold = countPixels(form->picA, kGold);
  click(form->btnRev);
  frames(24);
  EXPECT_GT(countPixels(form->picA, kGold), gold);
}

// The first press of the wall button breaks the wall. Each later press toggles the pause, and a
// reversal ends a pause.
TEST_F(LunsettWindowTest, TheWallButtonPausesOnlyOnceTheWallIsBrokenAndAReversalResumes) {
  reach(Stage::Started);
  click(form->btnBreak);
  EXPECT_FALSE(form->paused()) << "the first press breaks the wall";

  click(form->btnBreak);
  ASSERT_TRUE(form->paused());
  const auto passes = form->loop().passes();
  const auto x = form->gas().x;
  frames(24);
  // Frames still go by while paused, but the loop's pass counter and the positions stay frozen.
  EXPECT_EQ(form->loop().passes(), passes);
  EXPECT_EQ(form->gas().x, x);

  click(form->btnBreak);
  EXPECT_FALSE(form->paused());
  frames(12);
  EXPECT_GT(form->loop().passes(), passes);

  click(form->btnBreak);
  ASSERT_TRUE(form->paused());
  click(form->btnRev);
  EXPECT_FALSE(form->paused());
  const auto resumedAt = form->loop().passes();
  frames(12);
  EXPECT_GT(form->loop().passes(), resumedAt);
}

TEST_F(LunsettWindowTest, RestartWorksWhilePaused) {
  reach(Stage::Paused);
  click(form->btnEnd);
  frames(1);
  EXPECT_EQ(form->runState(), RunState::Demonstration);
  EXPECT_FALSE(form->paused());
}

TEST_F(LunsettWindowTest, AfterARestartTheIntroductionReturnsAndTheGraphStartsAfreshAtTheNextBreak) {
  reach(Stage::WallBroken);
  frames(48);
  ASSERT_GT(form->graph().t_last, 0.0);
  click(form->btnEnd);
  frames(3);
  EXPECT_EQ(form->picAText.text(-0.5), std::string("            《 気体の自由膨張 》"));
  EXPECT_EQ(pixel(form->picA, 2, 2), gas::buttonFaceColour());
  EXPECT_EQ(countPixels(form->picA, kGold), 0);

  click(form->btnStart);
  frames(3);
  click(form->btnBreak);
  frames(1);
  EXPECT_TRUE(form->picAText.lines().empty());
  EXPECT_EQ(form->graph().t_last, 0.0);
  EXPECT_EQ(form->graph().col_graph, kGold);
}

TEST_F(LunsettWindowTest, ClosingTheWindowMidRunEndsTheProgram) {
  reach(Stage::WallBroken);
  form->closed();
  EXPECT_EQ(platform->host.ends, 1);
  EXPECT_FALSE(form->frameClock().isRunning());
}

// The hint follows wall time, not simulated time: at 9 s it is hidden and at 10 s it is shown,
// with nothing left pending.
TEST_F(LunsettWindowTest, TheClickHintAppearsTenSecondsOfWallTimeAfterTheBreak) {
  reach(Stage::Started);
  click(form->btnBreak);
  frames(24);
  wallTimePasses(9.0);
  EXPECT_FALSE(shown(form->lblClickMouse));
  wallTimePasses(1.0);
  EXPECT_TRUE(shown(form->lblClickMouse));
  EXPECT_FALSE(form->hintPending());
}

TEST_F(LunsettWindowTest, TheClickHintDueDuringAPauseAppearsWhenThePauseEnds) {
  reach(Stage::Paused);
  // Twenty seconds pass while paused, well beyond the hint's due time, yet the hint waits until
  // the pause ends and one frame runs.
  wallTimePasses(20.0);
  EXPECT_FALSE(shown(form->lblClickMouse));
  click(form->btnBreak);
  frames(1);
  EXPECT_TRUE(shown(form->lblClickMouse));
}

TEST_F(LunsettWindowTest, ClickingAMoleculeSelectsItAndHandsTheFocusToTheReverseButton) {
  reach(Stage::WallBroken);
  const QPoint centre = gas::testing::toPoint(moleculePixelCentre(form->gas(), 4));
  const QPoint border(2, 2);
  // The press lands two pixels right and down from the molecule's centre, an offset named for the
  // box's border.
  pressAt(form->picB, centre + border);
  EXPECT_EQ(form->display().sel_mol, 4);
  EXPECT_TRUE(form->btnRev.hasFocus());
  frames(1);
  EXPECT_EQ(moleculeCentreColour(4), kOrange);

  // The far corner of the right half is empty: the selection stays.
  pressAt(form->picB, QPoint(form->moleculeBox().width - 2, form->moleculeBox().height - 2));
  EXPECT_EQ(form->display().sel_mol, 4);
}

TEST_F(LunsettWindowTest, ASelectionMadeDuringTheDemonstrationStaysAfterTheStart) {
  frames(3);
  const QPoint centre = gas::testing::toPoint(moleculePixelCentre(form->gas(), 2));
  pressAt(form->picB, centre + QPoint(2, 2));
  EXPECT_EQ(form->display().sel_mol, 2);
  // A selection made before the start leaves the focus where it was, unlike a selection made after
  // the break.
  EXPECT_FALSE(form->btnRev.hasFocus());
  click(form->btnStart);
  frames(1);
  EXPECT_EQ(moleculeCentreColour(2), kOrange);
}

// Physics: the gas fills the box, and a reversal sends it back where it came from.
class LunsettExpansion : public LunsettWindowTest {
 protected:
  void SetUp() override {
    LunsettWindowTest::SetUp();
    // A fixed seed and 200 molecules make the physics checks repeatable. The wall is broken three
    // frames after the start.
    form->reseed(20240611);
    startWithCount(200);
    frames(3);
    click(form->btnBreak);
  }
};

TEST_F(LunsettExpansion, TheGasSpreadsUntilAboutHalfIsLeftOnTheLeft) {
  simulate(200.0);
  EXPECT_NEAR(FractionGraph::fractionOnTheLeft(form->gas()), 0.5, 0.15);
  const gas::GasState& g = form->gas();
  double energy = 0;
  // Kinetic energy is summed as (vx² + vy²) / 2 per molecule. With N = 200 it must stay at 100 to
  // within 1e-9.
  for (int k = 1; k <= g.N; ++k) energy += (g.vx[k] * g.vx[k] + g.vy[k] * g.vy[k]) / 2;
  EXPECT_NEAR(energy, form->gas().N * 0.5, 1e-9) << "collisions are elastic";
}

TEST_F(LunsettExpansion, AReversalBringsTheExpandedGasBackToTheLeft) {
  simulate(30.0);
  const double spread = FractionGraph::fractionOnTheLeft(form->gas());
  ASSERT_LT(spread, 0.9);
  click(form->btnRev);
  // After 30 time units of spreading, the reversed run goes back for 29.5, after which nearly all
  // the gas must be on the left again.
  simulate(29.5);
  EXPECT_GT(FractionGraph::fractionOnTheLeft(form->gas()), 0.97);
}

}  // namespace
}  // namespace lunsett::testing
