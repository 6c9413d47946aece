#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/engine/engine_test_support.h"

namespace gas {
namespace {

constexpr int kFullCount = 200;
constexpr int kSeeds = 4;

struct PlacementCase {
  Program program;
  double minimumDistance;  // placement keeps centres at least this far apart (rounded down) ...
  bool minimumExcluded;    // ... or farther
  // Upper ends of the region a centre may start in; the lower end is r on both axes.
  double (*xLimit)(const GasState&);
  double (*yLimit)(const GasState&);
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, KeepsMoleculesApartInsideTheirRegionWithAValidTable) {
  const PlacementCase& c = GetParam();
  const ProgramVariant& v = variant(c.program);
  EXPECT_NEAR(minimumPlacementDistance(v), c.minimumDistance, 1e-4);
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const GasState gas = test::placedGas(c.program, kFullCount, seed);
    for (int a = 1; a <= gas.N; ++a) {
      ASSERT_GE(gas.x[a], v.r) << "seed " << seed << ", molecule " << a;
      ASSERT_LT(gas.x[a], c.xLimit(gas)) << "seed " << seed << ", molecule " << a;
      ASSERT_GE(gas.y[a], v.r) << "seed " << seed << ", molecule " << a;
      ASSERT_LT(gas.y[a], c.yLimit(gas)) << "seed " << seed << ", molecule " << a;
      for (int b = a + 1; b <= gas.N; ++b) {
        const double d = std::hypot(gas.x[a] - gas.x[b], gas.y[a] - gas.y[b]);
        if (c.minimumExcluded) {
          ASSERT_GT(d, c.minimumDistance) << "seed " << seed << ", molecules " << a << ", " << b;
        } else {
          ASSERT_GE(d, c.minimumDistance) << "seed " << seed << ", molecules " << a << ", " << b;
        }
      }
    }
    // Every molecule moves, so each has an event, and with no overlap none is already due.
    for (int k = 1; k <= gas.N; ++k) {
      ASSERT_GT(gas.t_ij[k], 0) << "seed " << seed << ", molecule " << k;
      ASSERT_LT(gas.t_ij[k], gas.never) << "seed " << seed << ", molecule " << k;
    }
    EXPECT_TRUE(test::tableMatchesRecomputation(gas)) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Placement,
    ::testing::Values(
        // Brisken: the whole box, up to r below the far walls.
        PlacementCase{Program::Brisken, 1.0735, false, [](const GasState& g) { return g.LX - 0.49; },
                      [](const GasState& g) { return g.LY - 0.49; }},
        // Corvale: the left 60 % of the box.
        PlacementCase{Program::Corvale, 1.2002, true, [](const GasState& g) { return 0.6 * g.LX; },
                      [](const GasState& g) { return g.LY; }},
        // Lunsett: the left chamber, r inside the dividing wall and the far y wall.
        PlacementCase{Program::Lunsett, 1.0394, false, [](const GasState& g) { return g.LXW - 0.49; },
                      [](const GasState& g) { return g.LY - 0.49; }}),
    [](const auto& info) { return std::string(variant(info.param.program).name); });

// With no relative motion, nothing happens until the leading molecules reach the right wall; pair
// collisions begin when reflected molecules meet the ones still coming.
TEST(StartingVelocities, CorvaleAllMoveRightAtTheSameSpeedSoTheRightWallComesFirst) {
  GasState gas = test::placedGas(Program::Corvale, kFullCount, 5);
  for (int k = 1; k <= gas.N; ++k) {
    ASSERT_EQ(gas.vx[k], 1.2) << k;
    ASSERT_EQ(gas.vy[k], 0.0) << k;
  }
  RunLoop loop(variant(Program::Corvale), gas);
  int wallEvents = 0, otherEvents = 0;
  loop.hooks.eventResolved = [&](const ResolvedEvent& e) { ++(e.j == kRightWall ? wallEvents : otherEvents); };
  loop.prepare(1.0);
  ASSERT_TRUE(test::runUntil(loop, [&] { return loop.pairCollisions() > 0; }));
  EXPECT_GT(wallEvents, 0);
  EXPECT_EQ(otherEvents, 1);  // the first pair collision
}

TEST(StartingVelocities, LunsettAllHaveTheSameSpeedInRandomDirections) {
  double meanCos = 0, meanSin = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const GasState gas = test::placedGas(Program::Lunsett, kFullCount, seed);
    for (int k = 1; k <= gas.N; ++k) {
      ASSERT_NEAR(std::hypot(gas.vx[k], gas.vy[k]), 1.0, 1e-15);
      meanCos += gas.vx[k];
      meanSin += gas.vy[k];
    }
  }
  // 800 directions: the mean of cos and of sin has a spread of 0.025.
  EXPECT_NEAR(meanCos / (kSeeds * kFullCount), 0, 0.1);
  EXPECT_NEAR(meanSin / (kSeeds * kFullCount), 0, 0.1);
}

// Two-dimensional Maxwell speeds: the squared speed is exponential with mean v0^2 = 1, so 1/e of the
// molecules are faster than v0. Over 800 molecules the mean has a spread of 0.035 and the share 0.017;
// the bounds are four of those.
TEST(StartingVelocities, BriskenHasTwoDimensionalMaxwellSpeeds) {
  double sumSquares = 0, fasterThanV0 = 0, meanCos = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const GasState gas = test::placedGas(Program::Brisken, kFullCount, seed);
    for (int k = 1; k <= gas.N; ++k) {
      const double s2 = gas.vx[k] * gas.vx[k] + gas.vy[k] * gas.vy[k];
      sumSquares += s2;
      if (s2 > 1) ++fasterThanV0;
      meanCos += gas.vx[k] / std::sqrt(s2);
    }
  }
  const double count = kSeeds * kFullCount;
  EXPECT_NEAR(sumSquares / count, 1.0, 0.14);
  EXPECT_NEAR(fasterThanV0 / count, std::exp(-1.0), 0.07);
  EXPECT_NEAR(meanCos / count, 0, 0.1);
}

// The single-precision speed factor follows sqrt(-ln(1 - u)) over the whole range of u, up to the
// largest u below 1, where a rounding of u itself to single precision would make the speed infinite.
TEST(StartingVelocities, BriskenSpeedFactorIsFiniteAndRightUpToTheLargestUniform) {
  for (const double u : {0.0, 0.5, 1.0 - std::exp(-1.0), 1.0 - 0x1p-24, 1.0 - 0x1p-26, std::nextafter(1.0, 0.0)}) {
    const double expected = std::sqrt(-std::log1p(-u));
    EXPECT_NEAR(thermalSpeedFactor(u), expected, 1e-6 * std::max(1.0, expected)) << "u = " << u;
  }
}

}  // namespace
}  // namespace gas
