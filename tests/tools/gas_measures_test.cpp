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
#include "engine/program_registry.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"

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

// The watch against every pair measured at every look, over a run of flight (a few looks between sweeps)
// with jumps mixed in, each told as the runner tells its events and actions: a centre put on a wall, every
// velocity reversed, and two centres far apart dropped onto each other, an overlap of a pair that was never
// a candidate.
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
    if (look == 150) {  // onto the left wall
      gas.x[1] = 0;
      watch.disturbed(1);
    }
    if (look == 200) {
      for (int k = 1; k <= c.n; ++k) gas.vx[k] = -gas.vx[k], gas.vy[k] = -gas.vy[k];
      watch.disturbedAll();
    }
    if (look == 300) {  // the last centre onto the first, a little off
      gas.x[c.n] = gas.x[1] + 0.3;
      gas.y[c.n] = gas.y[1] - 0.2;
      watch.disturbed(c.n);
    }
    smallest = std::min(smallest, bruteForceMinDistance(gas));
    ASSERT_EQ(watch.look(gas, look * c.step, look), smallest) << "look " << look;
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

// The watch against every pair at every look over random moves rather than steady flight, every moved
// centre told as disturbed: looks of tiny, middling and large moves mixed at random, single centres jumping
// anywhere (out of the box too), and two centres brought to a new smallest distance by moves each short of
// a resweep, so that only the band their distance at the sweep fell in can catch it. The wall excursion is
// checked at every look as well.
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
        watch.disturbed(k);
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
        ASSERT_EQ(watch.look(gas, look, 2 * look), smallest) << n << " molecules, look " << look;
        gas.x[1] += 0.41;
        gas.x[2] -= 0.41;
        watch.disturbed(1);
        watch.disturbed(2);
      }
      smallest = std::min(smallest, bruteForceMinDistance(gas));
      ASSERT_EQ(watch.look(gas, look, 2 * look + 1), smallest) << n << " molecules, look " << look;
      double excursion = 0;
      for (int k = 1; k <= n; ++k) {
        excursion = std::max({excursion, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
      }
      ASSERT_EQ(watch.wallExcursion(), excursion) << n << " molecules, look " << look;
    }
  }
}

// Real runs, the watch told of every event and action as the runner tells it: at every redraw the smallest
// distance is that of every pair measured at every redraw, and the wall excursion that of every centre.
// Lunsett's wall is broken and its velocities reversed, Brisken's piston compresses and expands the gas.
struct RunCase {
  const char* name;
  const char* program;
  int n;
  std::vector<std::pair<double, RunnerAction>> actions;  // at these simulated times
};

const std::vector<std::pair<double, RunnerAction>> kBreakAndReverse = {
    {5, RunnerAction::BreakWall}, {15, RunnerAction::ReverseVelocities}, {25, RunnerAction::ReverseVelocities}};
const std::vector<std::pair<double, RunnerAction>> kPistonDownAndUp = {
    {2, RunnerAction::PistonCommand}, {12, RunnerAction::PistonCommand}, {22, RunnerAction::PistonCommand}};

class ClosestPairWatchingARun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ClosestPairWatchingARun, MatchesEveryPairAndCentreAtEveryRedraw) {
  const RunCase& c = GetParam();
  const RegisteredProgram& program = *findProgram(c.program);
  GasState gas(*program.variant);
  RunLoop loop(*program.variant, gas);
  RandomSource random(17);
  loop.startNewRun(program.moleculeBox, c.n, random, 1.0);
  ClosestPairWatch watch;
  double smallest = std::numeric_limits<double>::infinity();
  double excursion = 0;
  int redraws = 0;
  loop.hooks.eventResolved = [&watch](const ResolvedEvent& e) {
    watch.disturbed(e.i);
    if (e.j > 0) watch.disturbed(e.j);
  };
  loop.hooks.redraw = [&](double) {
    ++redraws;
    smallest = std::min(smallest, bruteForceMinDistance(gas));
    excursion = 0;
    for (int k = 1; k <= gas.N; ++k) {
      excursion = std::max({excursion, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
    }
    ASSERT_EQ(watch.look(gas, loop.simulatedTime(), loop.passes()), smallest) << "redraw " << redraws;
    ASSERT_EQ(watch.wallExcursion(), excursion) << "redraw " << redraws;
  };
  std::size_t next = 0;
  while (redraws < 3000 && !HasFatalFailure()) {
    if (next < c.actions.size() && loop.simulatedTime() >= c.actions[next].first) {
      switch (c.actions[next++].second) {
        case RunnerAction::BreakWall: loop.breakDividingWall(); break;
        case RunnerAction::ReverseVelocities: loop.reverseVelocities(); break;
        case RunnerAction::PistonCommand: loop.pistonCommand(); break;
      }
      watch.disturbedAll();
    }
    loop.pass();
  }
  EXPECT_EQ(next, c.actions.size());   // every action came
  EXPECT_LT(smallest, 1.0 + 1e-9);  // pairs came to contact
}

INSTANTIATE_TEST_SUITE_P(Programs, ClosestPairWatchingARun,
                         ::testing::Values(RunCase{"LunsettFifty", "lunsett", 50, kBreakAndReverse},
                                           RunCase{"LunsettTwoHundred", "lunsett", 200, kBreakAndReverse},
                                           RunCase{"CorvaleTwoHundred", "corvale", 200, {}},
                                           RunCase{"BriskenFifty", "brisken", 50, kPistonDownAndUp},
                                           RunCase{"BriskenTwoHundred", "brisken", 200, kPistonDownAndUp}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
