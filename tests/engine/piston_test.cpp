#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/engine_test_support.h"
#include "engine/run_loop.h"
#include "engine/table_repairs.h"

namespace gas {
namespace {

using test::put;

const ProgramVariant& brisken() { return variant(Program::Brisken); }

struct CommandCase {
  const char* name;
  double height;  // share of the top position
  int motion;     // -1 compressing, 0 at rest, +1 expanding
  int after;
};

class PistonCommand : public ::testing::TestWithParam<CommandCase> {};

// The gas is placed under the piston wherever it stands, then the command is given; the table must be
// valid again afterwards, whichever entries the repair chose to recompute.
TEST_P(PistonCommand, StartsOrReversesThePistonAndRepairsTheTable) {
  const CommandCase& c = GetParam();
  GasState gas = test::emptyBox(Program::Brisken, 120);
  gas.LY = c.height * gas.LY0;
  gas.vp = c.motion * gas.vpmax;
  RandomSource random(17);
  placeMolecules(gas, brisken(), random);
  commandPiston(gas);
  EXPECT_EQ(gas.vp, c.after * gas.vpmax);
  EXPECT_EQ(gas.LY, c.height * gas.LY0);
  EXPECT_TRUE(test::tableMatchesRecomputation(gas));
}

INSTANTIATE_TEST_SUITE_P(States, PistonCommand,
                         ::testing::Values(CommandCase{"AtTheTopCompresses", 1.0, 0, -1},
                                           CommandCase{"CompressingReverses", 0.6, -1, +1},
                                           CommandCase{"JustStartedCompressingReverses", 1.0, -1, +1},
                                           CommandCase{"ExpandingReverses", 0.6, +1, -1},
                                           CommandCase{"AtTheBottomExpands", 0.3, 0, +1},
                                           CommandCase{"BelowTheBottomExpands", 0.299, 0, +1}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class End { Bottom, Top };

struct StopCase {
  const char* name;
  End end;
  int offset;  // representable heights above (+) or below (-) that end
  int motion;  // -1 compressing, 0 at rest, +1 expanding
  bool stops;
  int offsetAfter;  // where it then stands, from the same end
};

class PistonStop : public ::testing::TestWithParam<StopCase> {};

// The piston stops when it has reached an end, exactly there included, or passed it; a piston that has
// just left an end, or is a hair short of one, moves on.
TEST_P(PistonStop, AtAnEndOrPastItAndNowhereElse) {
  const StopCase& c = GetParam();
  GasState gas = test::emptyBox(Program::Brisken, 5);
  for (int k = 1; k <= gas.N; ++k) put(gas, k, 6.0 * k, 2, 0.1 * k, 0.2 - 0.1 * k);
  const double end = c.end == End::Top ? gas.LY0 : pistonBottom(gas);
  const auto height = [end](int offset) {
    double h = end;
    for (; offset > 0; --offset) h = std::nextafter(h, HUGE_VAL);
    for (; offset < 0; ++offset) h = std::nextafter(h, -HUGE_VAL);
    return h;
  };
  gas.LY = height(c.offset);
  gas.vp = c.motion * gas.vpmax;
  rebuildEventTable(gas);
  EXPECT_EQ(stopPistonAtEnd(gas), c.stops);
  EXPECT_EQ(gas.vp, c.stops ? 0.0 : c.motion * gas.vpmax);
  EXPECT_EQ(gas.LY, height(c.offsetAfter));
  EXPECT_TRUE(test::tableMatchesRecomputation(gas));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PistonStop,
    ::testing::Values(StopCase{"CompressingExactlyAtTheBottom", End::Bottom, 0, -1, true, 0},
                      StopCase{"CompressingJustAboveTheBottom", End::Bottom, 1, -1, false, 1},
                      StopCase{"CompressingPastTheBottomStaysWhereItIs", End::Bottom, -1, -1, true, -1},
                      StopCase{"ExpandingExactlyAtTheTop", End::Top, 0, +1, true, 0},
                      StopCase{"ExpandingJustBelowTheTop", End::Top, -1, +1, false, -1},
                      StopCase{"ExpandingPastTheTopIsPutOnIt", End::Top, 2, +1, true, 0},
                      StopCase{"ExpandingFromTheBottom", End::Bottom, 0, +1, false, 0},
                      StopCase{"CompressingFromTheTop", End::Top, 0, -1, false, 0},
                      StopCase{"AtRestAtTheBottom", End::Bottom, 0, 0, false, 0},
                      StopCase{"AtRestAtTheTop", End::Top, 0, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A real gas under the piston, run by the loop; the piston is commanded between passes.
class PistonRun : public ::testing::Test {
 protected:
  PistonRun() : gas(test::placedGas(Program::Brisken, 60, 23)), loop(brisken(), gas) {
    loop.prepare(1.0);
    loop.hooks.pistonStopped = [this] { ++stops; };
  }

  // Runs until the piston stops; gives the height before the stopping pass and the advance of that pass.
  ::testing::AssertionResult runUntilStopped(double& heightBefore, double& advance) {
    const int stopsBefore = stops;
    for (std::int64_t p = 0; p < test::kPassLimit && stops == stopsBefore; ++p) {
      heightBefore = gas.LY;
      const double t = loop.simulatedTime();
      loop.pass();
      advance = loop.simulatedTime() - t;
    }
    if (stops != stopsBefore) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the piston did not stop";
  }

  GasState gas;
  RunLoop loop;
  int stops = 0;
};

TEST_F(PistonRun, CompressionStopsWhereItPassesTheBottomAndExpansionExactlyAtTheTop) {
  const double bottom = 0.3 * gas.LY0;
  const double speed = gas.LY0 / 200;
  double heightBefore = 0, advance = 0;

  loop.pistonCommand();
  EXPECT_EQ(gas.vp, -speed);
  ASSERT_TRUE(runUntilStopped(heightBefore, advance));
  EXPECT_GT(heightBefore, bottom);
  EXPECT_LE(gas.LY, bottom);
  EXPECT_NE(gas.LY, bottom);  // not put onto the bottom position
  EXPECT_NEAR(gas.LY, heightBefore - speed * advance, 1e-12);
  EXPECT_EQ(gas.vp, 0.0);
  EXPECT_EQ(loop.tmin(), 0.0);
  EXPECT_TRUE(test::tableMatchesRecomputation(gas));

  loop.pistonCommand();
  EXPECT_EQ(gas.vp, speed);
  ASSERT_TRUE(runUntilStopped(heightBefore, advance));
  EXPECT_LT(heightBefore, gas.LY0);
  EXPECT_EQ(gas.LY, gas.LY0);
  EXPECT_EQ(gas.vp, 0.0);
  EXPECT_EQ(stops, 2);
  EXPECT_TRUE(test::tableMatchesRecomputation(gas));
}

TEST_F(PistonRun, AMoleculeThatExpectedTheStoppingPistonIsPredictedAnew) {
  // The piston is one half step above the bottom; molecule 1 sinks more slowly than the piston, so the
  // piston would catch it, until it stops.
  const double bottom = 0.3 * gas.LY0;
  gas.LY = bottom + 0.5 * gas.vpmax * loop.dt();
  gas.vp = -gas.vpmax;
  gas.N = 5;
  for (int k = 2; k <= gas.N; ++k) put(gas, k, 6.0 * k, 2, 0, 0);
  put(gas, 1, 4, gas.LY - 0.3, 0, -0.5 * gas.vpmax);
  rebuildEventTable(gas);
  loop.selectAfresh();
  ASSERT_EQ(gas.partner[1], kTopWall);
  loop.pass();
  ASSERT_EQ(stops, 1);
  EXPECT_EQ(gas.partner[1], kBottomWall);
  EXPECT_DOUBLE_EQ(gas.t_ij[1], gas.y[1] / (0.5 * gas.vpmax));
  for (int k = 2; k <= gas.N; ++k) EXPECT_EQ(gas.t_ij[k], gas.never) << "molecule " << k << " stands still";
}

// A molecule just under the piston as it reaches the top: one rising more slowly than the piston, one
// that meets it in the pass in which it arrives and leaves it almost at rest. The piston stops at the top
// and neither may be left above it.
TEST_F(PistonRun, NoMoleculeIsLeftAboveThePistonThatStopsAtTheTop) {
  struct Case {
    const char* name;
    double vy;   // in piston speeds
    double gap;  // below the piston, in piston advances of one step
  };
  // The second meets the piston three quarters into a step, after the piston has passed the top.
  constexpr double kAlmostTwice = 2.0 - 1e-4;
  for (const Case c : {Case{"SlowerThanThePiston", 0.9, 1e-7},
                       Case{"BouncesOffItNearlyToRest", kAlmostTwice, 0.75 * (kAlmostTwice - 1)}}) {
    const double step = gas.vpmax * loop.dt();
    gas.N = 5;
    gas.LY = gas.LY0 - 0.5 * step;
    gas.vp = gas.vpmax;
    for (int k = 2; k <= gas.N; ++k) put(gas, k, 6.0 * k, 2, 0, 0);
    put(gas, 1, 4, gas.LY - c.gap * step, 0, c.vy * gas.vpmax);
    rebuildEventTable(gas);
    loop.selectAfresh();
    const int stopsBefore = stops;
    ASSERT_TRUE(test::runUntil(loop, [&] { return stops != stopsBefore; })) << c.name;
    EXPECT_EQ(gas.LY, gas.LY0) << c.name;
    EXPECT_TRUE(test::centresInside(gas, 0)) << c.name;
    const double t = loop.simulatedTime();
    for (int p = 0; p < 10; ++p) loop.pass();
    EXPECT_GE(loop.simulatedTime(), t) << c.name << ": the loop ran backwards";
    EXPECT_TRUE(test::centresInside(gas, 0)) << c.name;
  }
}

TEST(PistonDisplay, BoxHeightInPixelsFollowsThePiston) {
  struct Case {
    double height;  // share of the top position
    int pixels;
  };
  // 520 pixels: the top position is 31.5 diameters; the drawn box is 2 r = 0.98 taller than the centre range.
  for (const Case c : {Case{1.0, 520}, Case{0.65, 343}, Case{0.3, 167}}) {
    GasState gas(brisken());
    configureBox(gas, brisken(), {780, 520});
    restPistonAtTop(gas);
    gas.LY = c.height * gas.LY0;
    EXPECT_EQ(pistonBoxHeightPx(gas, brisken(), 520), c.pixels) << c.height;
  }
}

}  // namespace
}  // namespace gas
