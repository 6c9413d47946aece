/*
 * Tests the graph of the share of molecules left of the dividing line against simulated time:
 * first the pure count, then how showFraction draws into a text panel's picture box sample by
 * sample. The fixture gives five molecules, all at x = 1, so the fraction is 1 until a test moves
 * one. Its random source is seeded 7, so a test can compare its use with a fresh source.
 * graph_reset, t_last and f_last carry state between calls: the first sample after a reset clears
 * the panel and starts the curve at time 0, and each later sample draws a segment from the
 * previous point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "free_expansion/fraction_graph.h"
#include "presentation/picture_box_widget.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/programs.h"

namespace lunsett {
namespace {

// The graph on a panel of its own, over a gas whose centres the test sets.
class FractionGraphPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    widget.place({0, 0, 1008, 177});
    // 25.0625 is the half-width of an 818-pixel box, 818 / 32 - 0.5.
    gas.LXW = 25.0625;
    gas.N = 5;
    for (int k = 1; k <= gas.N; ++k) gas.x[k] = 1.0;
    graph.col_back = {96, 96, 96};
  }

  QColor pixel(int x, int y) const { return gas::testing::pixelAt(widget, x, y); }

  gas::PictureBoxWidget widget;
  gas::PictureBox& box = widget.box();
  gas::TextPanel panel{box};
  gas::RandomSource random{7};
  gas::GasState gas{gas::variant(gas::Program::Lunsett)};
  FractionGraph graph{panel, random};
};

struct FractionCase {
  const char* name;
  std::vector<double> x;
  double fraction;
};

class FractionOnTheLeft : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FractionOnTheLeft, CountsCentresStrictlyLeftOfTheDividingLine) {
  gas::GasState gas;
  gas.LXW = 25.0625;
  gas.N = static_cast<int>(GetParam().x.size());
  for (int k = 1; k <= gas.N; ++k) gas.x[k] = GetParam().x[k - 1];
  // A centre exactly on LXW counts as right and one just below it as left; with five molecules
  // each counts a fifth, so two left of the line give 0.4.
  EXPECT_DOUBLE_EQ(FractionGraph::fractionOnTheLeft(gas), GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(
    Centres, FractionOnTheLeft,
    ::testing::Values(FractionCase{"AllLeft", {1, 2, 3, 4, 5}, 1.0},
                      FractionCase{"OneOnTheLineCountsRight", {1, 2, 3, 4, 25.0625}, 0.8},
                      FractionCase{"JustLeftOfTheLine", {1, 2, 3, 4, std::nextafter(25.0625, 0.0)}, 1.0},
                      FractionCase{"FiveMoleculesGiveFifths", {1, 30, 40, 45, 2}, 0.4},
                      FractionCase{"AllRight", {26, 30, 40, 45, 49}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FractionGraphPanel, WhileTheWallStandsItDrawsNothingAndUsesUpFourThousandRandomNumbers) {
  box.setBackColor({240, 240, 240});
  panel.Cls();
  double x = 0;
  panel.PrintText(x, 1, "intro");
  graph.showFraction(gas, false, 0.1);

  EXPECT_EQ(panel.text(1), "intro");
  EXPECT_TRUE(graph.graph_reset);
  gas::RandomSource reference{7};
  // The reference, seeded like the fixture's source, is advanced 4000 times, so equal next draws
  // show that the call used up 4000 numbers.
  for (int n = 0; n < 4000; ++n) reference.uniform();
  EXPECT_EQ(random.uniform(), reference.uniform());
}

TEST_F(FractionGraphPanel, FirstSampleAfterTheBreakClearsThePanelAndDrawsTheHalfLine) {
  double x = 0;
  panel.PrintText(x, 1, "intro");
  // Moving one of the five centres to 30 leaves four on the left, a fraction of 0.8.
  gas.x[5] = 30;
  graph.showFraction(gas, true, 0.3);

  EXPECT_TRUE(panel.lines().empty());
  EXPECT_FALSE(graph.graph_reset);
  // The 0.3 of this first call is not added: a reset sample starts the time axis at 0.
  EXPECT_EQ(graph.t_last, 0.0);
  EXPECT_DOUBLE_EQ(graph.f_last, 0.8);
  EXPECT_EQ(box.BackColor(), (gas::Colour{96, 96, 96}));
  EXPECT_EQ(box.DrawWidth(), 2);
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 1000);
  EXPECT_DOUBLE_EQ(box.ScaleTop(), -1);
  // The blue pixel at row 86, about half the panel's height, is the half line on a scale running
  // 1000 across; row 20 stays grey because a single point draws no segment.
  EXPECT_EQ(pixel(500, 86), QColor(0, 0, 255));
  EXPECT_EQ(pixel(500, 20), QColor(96, 96, 96)) << "no curve segment at the first sample";
}

TEST_F(FractionGraphPanel, EachLaterSampleAddsASegmentInTheCurrentColourAlongSimulatedTime) {
  graph.showFraction(gas, true, 0.3);
  graph.showFraction(gas, true, 100);
  graph.showFraction(gas, true, 100);
  // The first sample set t_last to 0, so two steps of 100 reach 200.
  EXPECT_DOUBLE_EQ(graph.t_last, 200);
  // A full left chamber runs along the top edge.
  EXPECT_EQ(pixel(150, 0), QColor(255, 221, 0));
  graph.col_graph = {0, 255, 0};
  graph.showFraction(gas, true, 100);
  // Only segments drawn after col_graph changes take the new colour: the 200 to 300 segment is
  // green, while the 100 to 200 one keeps gold.
  EXPECT_EQ(pixel(250, 0), QColor(0, 255, 0));
  EXPECT_EQ(pixel(150, 0), QColor(255, 221, 0));
}

TEST_F(FractionGraphPanel, PassingTheRightEdgeStartsANewCurveAtTheNextSample) {
  graph.showFraction(gas, true, 0);
  graph.showFraction(gas, true, 999);
  EXPECT_FALSE(graph.graph_reset);
  graph.showFraction(gas, true, 7);
  // 999 + 7 = 1006 passes the scale width of 1000, so graph_reset is set for the next sample while
  // t_last keeps the full 1006.
  EXPECT_TRUE(graph.graph_reset);
  EXPECT_DOUBLE_EQ(graph.t_last, 1006) << "the last segment is not clipped";

  gas.x[1] = 40;
  // With x[1] at 40 the next sample restarts at time 0 with a fraction of 0.8 and wipes the old
  // curve.
  graph.showFraction(gas, true, 7);
  EXPECT_EQ(graph.t_last, 0.0);
  EXPECT_DOUBLE_EQ(graph.f_last, 0.8);
  EXPECT_EQ(pixel(500, 0), QColor(96, 96, 96)) << "the old curve is wiped";
}

}  // namespace
}  // namespace lunsett
