#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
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

// Lists the pairs within the radius and checks them against every pair compared: each pair once, with its
// distance squared.
void expectListsEveryPairWithinOnce(const GasState& gas, double radius) {
  std::vector<std::tuple<int, int, double>> expected;
  for (int i = 1; i <= gas.N; ++i) {
    for (int j = i + 1; j <= gas.N; ++j) {
      const double dx = gas.x[j] - gas.x[i];
      const double dy = gas.y[j] - gas.y[i];
      if (dx * dx + dy * dy < radius * radius) expected.emplace_back(i, j, dx * dx + dy * dy);
    }
  }
  NearPairs pairs;
  ClosestPairSweep().pairsWithin(gas, radius, pairs);
  std::vector<std::tuple<int, int, double>> found;
  for (std::size_t p = 0; p < pairs.count; ++p) {
    found.emplace_back(std::min(pairs.i[p], pairs.j[p]), std::max(pairs.i[p], pairs.j[p]), pairs.distance2[p]);
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
}

// Centres scattered over [from, to) in x and [0, 30) in y, in a box boxWidth wide: the strips of x the sweep
// puts them in cover the box, and take the centres beyond it at their ends.
struct Spread {
  const char* name;
  int n;
  double from, to;
  double boxWidth;
};

class PairsWithin : public ::testing::TestWithParam<Spread> {};

// Every pair nearer than the radius, each once, whatever the number of molecules (fewer than the lanes, the
// wide lanes and the remainder alike), however many share nearly the same x, and wherever the centres lie
// against the box.
TEST_P(PairsWithin, ListsEveryPairWithinTheRadiusOnce) {
  const Spread& c = GetParam();
  GasState gas;
  gas.N = c.n;
  gas.LX = c.boxWidth;
  RandomSource random(static_cast<std::uint64_t>(c.n) + 5);
  for (int k = 1; k <= c.n; ++k) {
    gas.x[k] = c.from + random.uniform() * (c.to - c.from);
    gas.y[k] = random.uniform() * 30;
  }
  expectListsEveryPairWithinOnce(gas, 2.25);
}

INSTANTIATE_TEST_SUITE_P(
    Spreads, PairsWithin,
    ::testing::Values(Spread{"Two", 2, 0, 1, 1}, Spread{"Three", 3, 0, 3, 3}, Spread{"Five", 5, 0, 40, 40},
                      Spread{"FiveClose", 5, 0, 4, 4}, Spread{"Fifty", 50, 0, 40, 40},
                      Spread{"TwoHundred", 200, 0, 40, 40}, Spread{"NarrowColumn", 60, 0, 0.01, 0.01},
                      Spread{"NoBox", 50, 0, 40, 0}, Spread{"BeyondTheWalls", 200, -10, 50, 40},
                      Spread{"PastTheLastStrip", 200, 500, 700, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// Centres in a row, `spacing` apart, numbered out of order so that the near ones fall in every lane of the
// comparisons: with spacings that divide the radius, the pairs exactly the radius apart are left out and
// the ones a spacing nearer kept.
TEST(PairsWithin, ListsARowAtEveryLaneAndLeavesOutPairsExactlyTheRadiusApart) {
  constexpr double kRadius = 3;
  for (const double spacing : {0.5, 0.75, 1.5, 3.0}) {
    for (const int n : {2, 3, 4, 5, 9, 40}) {
      SCOPED_TRACE(::testing::Message() << "spacing " << spacing << ", " << n << " centres");
      GasState gas;
      gas.N = n;
      gas.LX = 1 + (n - 1) * spacing;
      for (int k = 1; k <= n; ++k) {
        const int place = (k * 7) % n;  // 7 is prime to every n here
        gas.x[k] = 1 + place * spacing;
        gas.y[k] = 2;
      }
      expectListsEveryPairWithinOnce(gas, kRadius);
    }
  }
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

// The watch against every pair at every look over random moves rather than steady flight: looks of tiny,
// middling and large moves mixed at random, single centres jumping anywhere (out of the box too), and two
// centres brought to a new smallest distance by moves each short of a resweep, so that only the band their
// distance at the sweep fell in can catch it. The wall excursion is checked at every look as well.
TEST(ClosestPairWatching, MatchesEveryPairOverRandomMoves) {
  for (const int n : {5, 19, 200}) {
    GasState gas;
    gas.N = n;
    gas.LX = 40;
    gas.LY = 30;
    RandomSource random(static_cast<std::uint64_t>(n) + 41);
    for (int k = 1; k <= n; ++k) {
      gas.x[k] = random.uniform() * gas.LX;
      gas.y[k] = random.uniform() * gas.LY;
    }
    ClosestPairWatch watch;
    double smallest = std::numeric_limits<double>::infinity();
    constexpr double kSteps[] = {1e-4, 0.01, 0.05, 0.3};
    for (int look = 0; look < 3000; ++look) {
      const double step = kSteps[static_cast<int>(random.uniform() * 4)];
      for (int k = 1; k <= n; ++k) {
        gas.x[k] += (2 * random.uniform() - 1) * step;
        gas.y[k] += (2 * random.uniform() - 1) * step;
      }
      if (random.uniform() < 0.01) {  // one centre anywhere, a diameter beyond the walls at most
        const int k = 1 + static_cast<int>(random.uniform() * n);
        gas.x[k] = random.uniform() * (gas.LX + 2) - 1;
        gas.y[k] = random.uniform() * (gas.LY + 2) - 1;
      }
      if (look % 500 == 250) {
        // The second centre put beside the first, then the two brought to half the smallest distance so far
        // by moves of 0.41 each.
        const double apart = smallest / 2 + 0.82;
        gas.x[2] = gas.x[1] + apart;
        gas.y[2] = gas.y[1];
        smallest = std::min(smallest, bruteForceMinDistance(gas));
        ASSERT_EQ(watch.look(gas), smallest) << n << " molecules, look " << look;
        gas.x[1] += 0.41;
        gas.x[2] -= 0.41;
      }
      smallest = std::min(smallest, bruteForceMinDistance(gas));
      ASSERT_EQ(watch.look(gas), smallest) << n << " molecules, look " << look;
      double excursion = 0;
      for (int k = 1; k <= n; ++k) {
        excursion = std::max({excursion, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
      }
      ASSERT_EQ(watch.wallExcursion(), excursion) << n << " molecules, look " << look;
    }
  }
}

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
  EXPECT_DOUBLE_EQ(centreReach(gas, gas.x, gas.y).wallExcursion, c.excursion);
}

// The pass goes through the molecules several at a time: a centre outside, or one that moved, is found in
// every place.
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
    const GasState::PerMolecule xFrom = gas.x, yFrom = gas.y;
    gas.x[outside] = 10.25;
    gas.y[outside] = 4.5;
    const CentreReach reach = centreReach(gas, xFrom, yFrom);
    EXPECT_DOUBLE_EQ(reach.wallExcursion, 0.25) << "molecule " << outside;
    EXPECT_DOUBLE_EQ(reach.furthestMove2, 5.25 * 5.25 + 0.5 * 0.5) << "molecule " << outside;
  }
}

// Both halves of the pass against every centre measured one at a time, over scatters with centres on the
// walls, outside them and far from where they stood.
TEST(CentreReach, MatchesEveryCentreMeasuredAlone) {
  RandomSource random(29);
  for (const int n : {5, 19, 200}) {
    for (int scatter = 0; scatter < 200; ++scatter) {
      GasState gas;
      gas.N = n;
      gas.LX = 40;
      gas.LY = 30;
      GasState::PerMolecule xFrom{}, yFrom{};
      double furthest2 = 0;
      double excursion = 0;
      for (int k = 1; k <= n; ++k) {
        // Mostly inside, a few on a wall or up to a diameter beyond.
        const double spill = random.uniform() < 0.05 ? 1 : 0;
        gas.x[k] = random.uniform() * (gas.LX + 2 * spill) - spill;
        gas.y[k] = random.uniform() * (gas.LY + 2 * spill) - spill;
        if (random.uniform() < 0.02) gas.x[k] = random.uniform() < 0.5 ? 0 : gas.LX;
        const double step = random.uniform() < 0.01 ? 20 : 0.1;
        xFrom[k] = gas.x[k] + (2 * random.uniform() - 1) * step;
        yFrom[k] = gas.y[k] + (2 * random.uniform() - 1) * step;
        const double dx = gas.x[k] - xFrom[k];
        const double dy = gas.y[k] - yFrom[k];
        furthest2 = std::max(furthest2, dx * dx + dy * dy);
        excursion = std::max({excursion, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
      }
      const CentreReach reach = centreReach(gas, xFrom, yFrom);
      ASSERT_EQ(reach.furthestMove2, furthest2) << n << " molecules, scatter " << scatter;
      ASSERT_EQ(reach.wallExcursion, excursion) << n << " molecules, scatter " << scatter;
    }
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
