/*
 * Tests where Brisken's histogram displays go and what they show. Before the first piston command
 * a display fills the start panel picH1; after it, displays fill the current panel picH2, with a
 * second curve once the volume has changed. The fixture's reach drives the window to a stage. A
 * btnDsp or btnPause click then starts a display, which finishDisplay runs to Idle while it
 * collects the states passed on the way. A table test checks temperatureCurve on its own, and a
 * parameterised test checks clicks on the panels.
 */
#include <cmath>
#include <optional>
#include <set>

#include "adiabatic/brisken_histogram.h"
#include "tests/adiabatic/brisken_fixture.h"

namespace brisken::testing {
namespace {

using State = gas::HistogramPanel::State;

class BriskenHistograms : public BriskenWindowTest {
 protected:
  // Runs until the display under way is finished; returns every state it went through.
  std::set<State> finishDisplay() {
    // The state at entry is recorded first, so a display already past Requested still counts it.
    std::set<State> seen{form->histogram().state()};
    // runUntil checks once per frame, so only the states present at those checks are collected.
    EXPECT_TRUE(runUntil([&] {
      seen.insert(form->histogram().state());
      return form->histogram().state() == State::Idle;
    }));
    return seen;
  }

  std::vector<std::string> linesOf(const gas::TextPanel& panel) const {
    std::vector<std::string> lines;
    // The y of each line is dropped; only the texts, in the panel's order, are compared.
    for (const auto& [y, line] : panel.lines()) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(BriskenHistograms, BeforeTheFirstPistonCommandDisplaysGoToTheStartPanel) {
  reach(Stage::RealRun);
  const QImage before = gas::testing::imageOf(form->picH1.box());
  click(form->btnDsp);
  // The click only files the request; the next frame chooses the panel, here the start
  // distribution.
  EXPECT_EQ(form->histogram().state(), State::Requested);
  frames(1);
  EXPECT_EQ(form->histogram().shownDistribution(), gas::Distribution::Initial);
  const std::set<State> seen = finishDisplay();
  // No piston command has come yet, so the volume is unchanged and no second curve is drawn.
  EXPECT_FALSE(seen.count(State::SecondCurve));
  EXPECT_NE(gas::testing::imageOf(form->picH1.box()), before);
  EXPECT_EQ(linesOf(form->picH2Text),
            std::vector<std::string>({std::string("[圧縮/膨張]ボタンを"), std::string("押すと，断熱圧縮を"),
                         std::string("開始します。")}));
  EXPECT_FALSE(form->currentDistributionShown());
}

TEST_F(BriskenHistograms, TheFirstPressDrawsTheStartDistributionAndASecondPressDoesNot) {
  reach(Stage::RealRun);
  click(form->btnDsp);
  finishDisplay();
  const QImage earlier = gas::testing::imageOf(form->picH1.box());

  // The first piston command counts the start distribution and begins drawing it at once, with no
  // btnDsp click.
  click(form->btnPause);
  EXPECT_FALSE(form->firstCommandPending());
  EXPECT_EQ(form->histogram().state(), State::Bars) << "counted and started at once";
  EXPECT_EQ(form->histogram().shownDistribution(), gas::Distribution::Initial);
  EXPECT_TRUE(form->histogram().started());
  finishDisplay();
  EXPECT_EQ(form->histogram().shownDistribution(), gas::Distribution::Initial);
  EXPECT_EQ(linesOf(form->picH2Text),
            std::vector<std::string>({std::string("現在の速度分布を"), std::string("ここに表示できます。")}));
  const QImage start = gas::testing::imageOf(form->picH1.box());
  EXPECT_NE(start, earlier) << "drawn again from the snapshots of this moment";

  // A second piston command starts no display, and after 60 frames picH1 is still the image drawn
  // at the first.
  click(form->btnPause);
  EXPECT_EQ(form->histogram().state(), State::Idle);
  frames(60);
  EXPECT_EQ(form->histogram().state(), State::Idle);
  EXPECT_EQ(gas::testing::imageOf(form->picH1.box()), start);
}

TEST_F(BriskenHistograms, AfterTheFirstPistonCommandDisplaysGoToTheCurrentPanelWithASecondCurve) {
  reach(Stage::AtTheBottom);
  const QImage start = gas::testing::imageOf(form->picH1.box());
  const QImage before = gas::testing::imageOf(form->picH2.box());
  click(form->btnDsp);
  frames(1);
  EXPECT_EQ(form->histogram().shownDistribution(), gas::Distribution::Current);
  const std::set<State> seen = finishDisplay();
  EXPECT_TRUE(seen.count(State::SecondCurve)) << "the volume differs from the start";
  // At the bottom the gas has been compressed, so the current display must pass through
  // SecondCurve.
  EXPECT_GT(form->histogram().meanSquareSpeed(), 1.5) << "the compressed gas is hotter";
  EXPECT_NE(gas::testing::imageOf(form->picH2.box()), before);
  EXPECT_EQ(gas::testing::imageOf(form->picH1.box()), start) << "the start distribution stays beside it";
}

TEST_F(BriskenHistograms, BackAtTheTopTheCurrentDisplayHasOneCurve) {
  reach(Stage::Expanding);
  ASSERT_TRUE(runUntilThePistonStops());
  // The piston must be exactly back at LY0, so the volume counts as unchanged and only one curve
  // follows.
  ASSERT_EQ(form->gas().LY, form->gas().LY0);
  click(form->btnDsp);
  const std::set<State> seen = finishDisplay();
  EXPECT_TRUE(seen.count(State::Curve));
  EXPECT_FALSE(seen.count(State::SecondCurve));
}

// A request soon after the first compress restarts the display in the current panel, but the start panel's
// display it cut short is first finished whole, its cyan curve included.
TEST_F(BriskenHistograms, AQuickRequestAfterTheFirstCompressLeavesTheStartPanelWhole) {
  const QColor curve(0, 255, 255);
  reach(Stage::RealRun);
  click(form->btnPause);
  finishDisplay();
  // The curve's pixel count from an undisturbed first compress is the reference; above 100 shows a
  // curve was drawn.
  const int undisturbed = gas::testing::countPixels(form->picH1, curve);
  ASSERT_GT(undisturbed, 100);

  // Restarts the run and gives the first compress of the new run; four frames later the start
  // panel's display is still under way.
  click(form->btnPause);
  frames(3);
  click(form->btnEnd);
  frames(3);
  click(form->btnStart);
  frames(3);
  click(form->btnPause);
  frames(4);
  ASSERT_EQ(form->histogram().shownDistribution(), gas::Distribution::Initial);
  click(form->btnDsp);
  finishDisplay();
  // The bars under the curve differ from one run to the next, and with them a few of its smoothed edge pixels.
  EXPECT_NEAR(gas::testing::countPixels(form->picH1, curve), undisturbed, undisturbed / 50);
  EXPECT_EQ(form->histogram().shownDistribution(), gas::Distribution::Current) << "the request is shown in the current panel";
}

// The curve at the measured temperature follows only on the current distribution after a volume change, as
// high as the start temperature's curve times v0 / sqrt(<v^2>), so that the two enclose the same area.
TEST(BriskenTemperatureCurve, FollowsOnTheCurrentDistributionAfterAVolumeChangeWithTheSameArea) {
  using gas::Distribution;
  const struct {
    const char* name;
    Distribution shown;
    bool volumeChanged;
    double meanSquareSpeed;
    bool drawn;
  } cases[] = {
      {"current distribution after a compression", Distribution::Current, true, 2.25, true},
      {"current distribution after an expansion", Distribution::Current, true, 0.64, true},
      {"current distribution with the piston at the top", Distribution::Current, false, 2.25, false},
      {"start distribution after a volume change", Distribution::Initial, true, 2.25, false},
      {"nothing counted", Distribution::Current, true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Worked: v0 1.2 and amplitude 300 give a start-curve area of 360; at 2.25 the curve height is
    // 360 / 1.5 = 240, and at 0.64 it is 360 / 0.8 = 450.
    const gas::HistogramFigures counted{.v0 = 1.2, .amplitude = 300, .meanSquareSpeed = c.meanSquareSpeed};
    const std::optional<gas::HistogramGaussian> curve = temperatureCurve(c.shown, counted, c.volumeChanged);
    ASSERT_EQ(curve.has_value(), c.drawn);
    if (!curve) continue;
    EXPECT_EQ(curve->meanSquare, c.meanSquareSpeed);
    EXPECT_NEAR(curve->amplitude * std::sqrt(curve->meanSquare), counted.amplitude * counted.v0, 1e-9);
    // The measured-temperature curve must not share the start curve's colour.
    EXPECT_NE(curve->colour, kHistogram.curve.colour);
  }
}

// A click on either histogram panel asks for a display, as btnDsp does, while btnDsp is shown.
struct PanelClick {
  const char* name;
  Stage stage;
  bool panel1;
  bool requests;
};

class BriskenPanelClick : public BriskenWindowTest, public ::testing::WithParamInterface<PanelClick> {};

TEST_P(BriskenPanelClick, RequestsADisplayWhileTheDistributionButtonIsShown) {
  reach(GetParam().stage);
  // After 600 frames no display from the first press is still running, so any later state comes
  // from the click.
  frames(600);  // any display of the first press is over
  ASSERT_EQ(form->histogram().state(), State::Idle);
  click(GetParam().panel1 ? form->picH1 : form->picH2);
  // A click requests exactly where the row says so; in the demonstration run it changes nothing.
  EXPECT_EQ(form->histogram().state() == State::Requested, GetParam().requests);
  if (GetParam().requests) {
    // A request made by a panel click moves the focus to btnDsp, as a click on the button does.
    EXPECT_TRUE(form->btnDsp.hasFocus());
  }
}

// Each instance is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(Panels, BriskenPanelClick,
                         ::testing::Values(PanelClick{"StartPanelInTheDemonstration", Stage::Demonstration, true, false},
                                           PanelClick{"StartPanelInTheRealRun", Stage::RealRun, true, true},
                                           PanelClick{"CurrentPanelWhileCompressing", Stage::Compressing, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brisken::testing
