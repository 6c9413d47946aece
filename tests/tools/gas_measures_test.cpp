#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "tools/closest_pair.h"
#include "tools/closest_watch.h"
#include "tools/gas_measures.h"
#include "engine/random_source.h"

namespace gas {
namespace {

double bruteForceMinDistance(const GasState& gas) {
  double best = std::numeric_limits<double>::infinity();
  for (int i = 1; i <= gas.N; ++i) {
    for (int j = i + 1; j <= gas.N; ++j) {
      const double dx = gas.x[i] - gas.x[j];
      const double dy = gas.y[i] - gas.y[j];
      best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
  }
  return best;
}

struct Scatter {
  const char* name;
  int n;
  double width;  // a narrow box piles many centres up at nearly the same x
};

class ClosestPair : public ::testing::TestWithParam<Scatter> {};

// The sweep keeps its order between calls: every call, after the molecules have moved, must still find the
// closest pair.
TEST_P(ClosestPair, MatchesEveryPairComparedAcrossMoves) {
  const Scatter& c = GetParam();
  GasState gas;
  gas.N = c.n;
  RandomSource random(static_cast<std::uint64_t>(c.n));
  for (int k = 1; k <= c.n; ++k) {
    gas.x[k] = random.uniform() * c.width;
    gas.y[k] = random.uniform() * 30;
    gas.vx[k] = random.uniform() - 0.5;
    gas.vy[k] = random.uniform() - 0.5;
  }
  ClosestPairSweep sweep;
  for (int move = 0; move < 20; ++move) {
    EXPECT_EQ(sweep.minDistance(gas), bruteForceMinDistance(gas)) << "move " << move;
    for (int k = 1; k <= c.n; ++k) {
      gas.x[k] += gas.vx[k];
      gas.y[k] += gas.vy[k];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scatters, ClosestPair,
                         ::testing::Values(Scatter{"Five", 5, 40}, Scatter{"Fifty", 50, 40},
                                           Scatter{"TwoHundred", 200, 40}, Scatter{"NarrowColumn", 60, 0.01}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every pair nearer than the radius, each once, whatever the number of molecules (the wide lanes and the
// remainder alike) and however many share nearly the same x.
TEST_P(ClosestPair, ListsEveryPairWithinTheRadiusOnce) {
  const Scatter& c = GetParam();
  GasState gas;
  gas.N = c.n;
  RandomSource random(static_cast<std::uint64_t>(c.n) + 5);
  for (int k = 1; k <= c.n; ++k) {
    gas.x[k] = random.uniform() * c.width;
    gas.y[k] = random.uniform() * 30;
  }
  constexpr double kRadius = 2.25;
  std::vector<std::pair<int, int>> expected;
  for (int i = 1; i <= gas.N; ++i) {
    for (int j = i + 1; j <= gas.N; ++j) {
      const double dx = gas.x[i] - gas.x[j];
      const double dy = gas.y[i] - gas.y[j];
      if (dx * dx + dy * dy < kRadius * kRadius) expected.emplace_back(i, j);
    }
  }
  std::vector<std::pair<int, int>> pairs;
  const std::size_t count = ClosestPairSweep().pairsWithin(gas, kRadius, pairs);
  pairs.resize(count);
  for (auto& [i, j] : pairs) {
    if (j < i) std::swap(i, j);
  }
  std::sort(pairs.begin(), pairs.end());
  EXPECT_EQ(pairs, expected);
}

TEST(ClosestPair, CentresOnOneVerticalLine) {
  GasState gas;
  gas.N = 4;
  const double ys[] = {0, 3.1, 1.5, 6};
  for (int k = 1; k <= 4; ++k) {
    gas.x[k] = 2;
    gas.y[k] = ys[k - 1];
  }
  EXPECT_DOUBLE_EQ(ClosestPairSweep().minDistance(gas), 1.5);
}

// The watch against every pair measured at every look, over a run of small moves (a few looks between
// sweeps) with jumps mixed in: a centre put on a wall, every velocity reversed, and two centres far apart
// dropped onto each other, an overlap of a pair that was never a candidate.
struct WatchCase {
  const char* name;
  int n;
  double step;  // how far a centre moves per look, in units of its velocity
};

class ClosestPairWatching : public ::testing::TestWithParam<WatchCase> {};

TEST_P(ClosestPairWatching, GivesTheSmallestOfEveryPairAtEveryLook) {
  const WatchCase& c = GetParam();
  GasState gas;
  gas.N = c.n;
  RandomSource random(static_cast<std::uint64_t>(c.n) + 11);
  for (int k = 1; k <= c.n; ++k) {
    gas.x[k] = random.uniform() * 40;
    gas.y[k] = random.uniform() * 30;
    gas.vx[k] = 2 * random.uniform() - 1;
    gas.vy[k] = 2 * random.uniform() - 1;
  }
  ClosestPairWatch watch;
  double smallest = std::numeric_limits<double>::infinity();
  for (int look = 0; look < 400; ++look) {
    if (look == 150) gas.x[1] = 0;  // onto the left wall
    if (look == 200) {
      for (int k = 1; k <= c.n; ++k) gas.vx[k] = -gas.vx[k], gas.vy[k] = -gas.vy[k];
    }
    if (look == 300) {  // the last centre onto the first, a little off
      gas.x[c.n] = gas.x[1] + 0.3;
      gas.y[c.n] = gas.y[1] - 0.2;
    }
    smallest = std::min(smallest, bruteForceMinDistance(gas));
    ASSERT_EQ(watch.look(gas), smallest) << "look " << look;
    for (int k = 1; k <= c.n; ++k) {
      gas.x[k] += gas.vx[k] * c.step;
      gas.y[k] += gas.vy[k] * c.step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ClosestPairWatching,
                         ::testing::Values(WatchCase{"FiveSlow", 5, 0.01}, WatchCase{"FiftySlow", 50, 0.02},
                                           WatchCase{"TwoHundredSlow", 200, 0.02},
                                           WatchCase{"TwoHundredFast", 200, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Position {
  const char* name;
  double x, y;
  double excursion;
};

class WallExcursion : public ::testing::TestWithParam<Position> {};

TEST_P(WallExcursion, IsTheDistanceBeyondTheNearestWallOrZeroInside) {
  const Position& c = GetParam();
  GasState gas;
  gas.N = 2;
  gas.LX = 10;
  gas.LY = 8;
  gas.x[1] = 5;
  gas.y[1] = 4;
  gas.x[2] = c.x;
  gas.y[2] = c.y;
  EXPECT_DOUBLE_EQ(maxWallExcursion(gas), c.excursion);
}

// The quick pass goes through the molecules several at a time: a centre outside is found in every place.
TEST(WallExcursion, IsFoundWhicheverMoleculeIsOutside) {
  GasState gas;
  gas.N = 19;  // wide lanes, narrow lanes and a remainder
  gas.LX = 10;
  gas.LY = 8;
  for (int outside = 1; outside <= gas.N; ++outside) {
    for (int k = 1; k <= gas.N; ++k) {
      gas.x[k] = 5;
      gas.y[k] = 4;
    }
    gas.x[outside] = 10.25;
    EXPECT_DOUBLE_EQ(maxWallExcursion(gas), 0.25) << "molecule " << outside;
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, WallExcursion,
                         ::testing::Values(Position{"Inside", 9.5, 0.5, 0}, Position{"OnTheCorner", 10, 8, 0},
                                           Position{"BeyondLeft", -0.25, 4, 0.25},
                                           Position{"BeyondRight", 10.5, 4, 0.5},
                                           Position{"BelowFloor", 3, -1, 1},
                                           Position{"AboveTopAndRight", 10.125, 8.375, 0.375}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
