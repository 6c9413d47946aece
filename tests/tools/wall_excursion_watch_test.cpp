#include "tools/wall_excursion_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/random_source.h"

namespace gas {
namespace {

constexpr double kReach = 1.0;
constexpr double kPistonAllowance = 0.25;

double everyCentresExcursion(const GasState& gas) {
  double excursion = 0;
  for (int k = 1; k <= gas.N; ++k) {
    excursion = std::max({excursion, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
  }
  return excursion;
}

GasState boxOf(int n) {
  GasState gas;
  gas.N = n;
  gas.LX = 10;
  gas.LY = 8;
  for (int k = 1; k <= n; ++k) {
    gas.x[k] = 5;
    gas.y[k] = 4;
  }
  return gas;
}

struct Position {
  const char* name;
  double x, y;
  double excursion;
};

class WallExcursion : public ::testing::TestWithParam<Position> {};

TEST_P(WallExcursion, IsTheDistanceBeyondTheNearestWallOrZeroInside) {
  const Position& c = GetParam();
  GasState gas = boxOf(2);
  gas.x[2] = c.x;
  gas.y[2] = c.y;
  WallExcursionWatch watch;
  watch.list(gas, kReach, kPistonAllowance);
  EXPECT_DOUBLE_EQ(watch.excursion(gas), c.excursion);
}

INSTANTIATE_TEST_SUITE_P(Positions, WallExcursion,
                         ::testing::Values(Position{"Inside", 9.5, 0.5, 0}, Position{"OnTheCorner", 10, 8, 0},
                                           Position{"BeyondLeft", -0.25, 4, 0.25},
                                           Position{"BeyondRight", 10.5, 4, 0.5},
                                           Position{"BelowFloor", 3, -1, 1},
                                           Position{"AboveTopAndRight", 10.125, 8.375, 0.375}),
                         [](const auto& info) { return std::string(info.param.name); });

// The listing goes through the molecules several at a time: a centre outside is listed in every place,
// and the largest coordinate is found there too.
TEST(WallExcursion, IsFoundWhicheverMoleculeIsOutside) {
  for (int outside = 1; outside <= 19; ++outside) {  // wide lanes, narrow lanes and a remainder
    GasState gas = boxOf(19);
    gas.x[outside] = 10.25;
    gas.y[outside] = 4.5;
    WallExcursionWatch watch;
    EXPECT_DOUBLE_EQ(watch.list(gas, kReach, kPistonAllowance), 10.25) << "molecule " << outside;
    EXPECT_DOUBLE_EQ(watch.excursion(gas), 0.25) << "molecule " << outside;
  }
}

// Listed at one instant and measured after moves short of the reach, in any direction: the same number as
// every centre measured. Centres start inside, on a wall and up to a diameter beyond one.
TEST(WallExcursion, MatchesEveryCentreAfterMovesWithinTheReach) {
  RandomSource random(29);
  for (const int n : {5, 19, 200}) {
    for (int scatter = 0; scatter < 200; ++scatter) {
      GasState gas;
      gas.N = n;
      gas.LX = 40;
      gas.LY = 30;
      for (int k = 1; k <= n; ++k) {
        const double spill = random.uniform() < 0.05 ? 1 : 0;
        gas.x[k] = random.uniform() * (gas.LX + 2 * spill) - spill;
        gas.y[k] = random.uniform() * (gas.LY + 2 * spill) - spill;
        if (random.uniform() < 0.02) gas.x[k] = random.uniform() < 0.5 ? 0 : gas.LX;
      }
      WallExcursionWatch watch;
      watch.list(gas, kReach, kPistonAllowance);
      for (int move = 0; move < 3; ++move) {
        for (int k = 1; k <= n; ++k) {
          const double angle = 2 * M_PI * random.uniform();
          const double distance = 0.99 * kReach * random.uniform();
          gas.x[k] += distance * std::cos(angle) / 3;
          gas.y[k] += distance * std::sin(angle) / 3;
        }
        ASSERT_EQ(watch.excursion(gas), everyCentresExcursion(gas)) << n << " molecules, scatter " << scatter;
      }
    }
  }
}

// The piston comes down: within the allowance the listing holds, beyond it or once the piston changes its
// speed it does not. The right wall going out (the dividing wall broken) leaves it holding.
TEST(WallExcursion, ListingHoldsWhileThePistonStaysWithinItsAllowance) {
  GasState gas = boxOf(5);
  gas.vp = -0.5;
  WallExcursionWatch watch;
  watch.list(gas, kReach, kPistonAllowance);
  gas.LY -= 0.2;
  gas.LX += 10;
  EXPECT_FALSE(watch.outgrown(gas));
  gas.LY -= 0.1;
  EXPECT_TRUE(watch.outgrown(gas));
  gas.LY += 0.1;
  gas.vp = 0;
  EXPECT_TRUE(watch.outgrown(gas));
}

// A piston at rest has no allowance: any move of it is a new listing.
TEST(WallExcursion, ListingOfAPistonAtRestHoldsOnlyWhileItStays) {
  GasState gas = boxOf(5);
  WallExcursionWatch watch;
  watch.list(gas, kReach, kPistonAllowance);
  EXPECT_FALSE(watch.outgrown(gas));
  gas.LY -= 0.01;
  EXPECT_TRUE(watch.outgrown(gas));
}

}  // namespace
}  // namespace gas
