/*
 * Tests collision prediction, which keeps a time t_ij and a partner, either another molecule or a
 * wall code, for each molecule 1..N in GasState. The pair cases check which approaches are stored
 * and that only a strictly earlier time replaces an entry. The wall cases run the upward pair
 * sweep and then predictWallEvent, and check the earliest wall and the order of ties in all three
 * programs. The sweep tests compare the engine's sweeps and both widths, bit for bit, with the
 * same offers made pair by pair in index order over random crowded boxes.
 */
#include "engine/collision_prediction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/engine/engine_test_support.h"
#include "engine/pair_sweeps.h"
#include "engine/random_source.h"

namespace gas {
namespace {

using test::put;

// Positions and velocities of molecules 1 and 2, and the expected outcome for molecule 1's entry.
struct PairCase {
  const char* name;
  double xi, yi, vxi, vyi, xj, yj, vxj, vyj;
  bool collides;
  double time;
};

class PairPrediction : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairPrediction, StoresOnlyRealApproaches) {
  const PairCase& c = GetParam();
  GasState gas(variant(Program::Corvale));
  gas.N = 2;
  put(gas, 1, c.xi, c.yi, c.vxi, c.vyi);
  put(gas, 2, c.xj, c.yj, c.vxj, c.vyj);
  // A marker partner, so that a case with no collision shows the entry was left alone.
  gas.partner[1] = 7;
  predictWithHigherMolecules(gas, 1);
  if (c.collides) {
    EXPECT_NEAR(gas.t_ij[1], c.time, 1e-15 * std::fabs(c.time));
    EXPECT_EQ(gas.partner[1], 2);
  } else {
    EXPECT_EQ(gas.t_ij[1], gas.never);
    EXPECT_EQ(gas.partner[1], 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PairPrediction,
                         ::testing::Values(PairCase{"HeadOnThreeApart", 0, 0, 1, 0, 3, 0, -1, 0, true, 1.0},
                                           PairCase{"Oblique", 0, 0, 1, 0, 3, 0.6, 0, 0, true, 2.2},
                                           PairCase{"OverlappingAndApproachingIsNegative", 0, 0, 1, 0, 0.9, 0, 0, 0,
                                                    true, -0.1},
                                           PairCase{"MovingApart", 0, 0, -1, 0, 3, 0, 1, 0, false, 0},
                                           PairCase{"Parallel", 0, 0, 1, 1, 3, 0, 1, 1, false, 0},
                                           PairCase{"GrazingAtExactlyOne", 0, 0, 1, 0, 5, 1, 0, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PairPrediction, ReplacesOnlyAStrictlyEarlierTime) {
  // The head-on pair meets at t = 1 exactly.
  struct Case {
    double stored;
    bool replaced;
  };
  // A stored time equal to 1.0 is kept, and so is an earlier 0.5; only a time one step above 1.0
  // is replaced.
  for (const Case c : {Case{1.0, false}, Case{std::nextafter(1.0, 2.0), true}, Case{0.5, false}}) {
    GasState gas(variant(Program::Lunsett));
    gas.N = 2;
    put(gas, 1, 0, 0, 1, 0);
    put(gas, 2, 3, 0, -1, 0);
    gas.t_ij[1] = c.stored;
    // The old partner is a wall code, so keeping or replacing the entry shows in partner.
    gas.partner[1] = kLeftWall;
    predictPairCollision(gas, 1, 2);
    EXPECT_EQ(gas.partner[1], c.replaced ? 2 : kLeftWall) << "stored " << c.stored;
    EXPECT_EQ(gas.t_ij[1], c.replaced ? 1.0 : c.stored) << "stored " << c.stored;
  }
}

struct WallCase {
  const char* name;
  Program program;
  double vp;  // piston velocity (Brisken)
  double x, y, vx, vy;
  int code;  // 0: no wall event
  double time;
};

class WallPrediction : public ::testing::TestWithParam<WallCase> {};

// Recomputing the entry from scratch is predictWithHigherMolecules followed by predictWallEvent.
TEST_P(WallPrediction, FindsTheEarliestWallInOrder) {
  const WallCase& c = GetParam();
  GasState gas = test::smallBox(c.program, 1, c.vp);
  put(gas, 1, c.x, c.y, c.vx, c.vy);
  // Partner 1 is the molecule itself, and it must survive when neither call finds an event.
  gas.partner[1] = 1;
  predictWithHigherMolecules(gas, 1);
  // The table's times place the walls at centre positions 0 and 40 in x and 0 and 30 in y. A
  // descending piston starts at 30: a resting molecule at 25 meets it at t = 5 / 0.1 = 50. One
  // moving down at 0.05 meets it at 5 / 0.05 = 100. From y = 15 it reaches floor and piston both
  // at 300, and the floor wins. A rising piston is caught only by a faster molecule: 5 / (0.6 -
  // 0.1) = 10.
  predictWallEvent(gas, 1);
  // Code 0 cases expect the entry reset to never, with the partner left untouched.
  if (c.code == 0) {
    EXPECT_EQ(gas.t_ij[1], variant(c.program).never);
    EXPECT_EQ(gas.partner[1], 1);
  } else {
    EXPECT_EQ(gas.partner[1], c.code);
    EXPECT_DOUBLE_EQ(gas.t_ij[1], c.time);
  }
}

// In the 40 x 30 box.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallPrediction,
    ::testing::Values(
        WallCase{"Left", Program::Lunsett, 0, 2, 10, -0.5, 0, kLeftWall, 4},
        WallCase{"Right", Program::Lunsett, 0, 37, 10, 1.5, 0, kRightWall, 2},
        WallCase{"YZero", Program::Corvale, 0, 5, 1, 0, -0.25, kBottomWall, 4},
        WallCase{"YLimit", Program::Corvale, 0, 5, 29, 0, 2, kTopWall, 0.5},
        WallCase{"SideBeforeYWhenTied", Program::Corvale, 0, 2, 2, -1, -1, kLeftWall, 2},
        WallCase{"RightBeforeYLimitWhenTied", Program::Lunsett, 0, 38, 28, 1, 1, kRightWall, 2},
        WallCase{"AtRestNeverInCorvale", Program::Corvale, 0, 5, 5, 0, 0, 0, 0},
        WallCase{"AtRestNeverInLunsett", Program::Lunsett, 0, 5, 5, 0, 0, 0, 0},
        WallCase{"PistonAtRestIsAFixedWall", Program::Brisken, 0, 5, 26, 0, 0.5, kTopWall, 8},
        WallCase{"AtRestBelowADescendingPiston", Program::Brisken, -0.1, 5, 25, 0, 0, kTopWall, 50},
        WallCase{"SlowerThanADescendingPistonMeetsIt", Program::Brisken, -0.1, 5, 25, 0, -0.05, kTopWall, 100},
        WallCase{"SlowerThanADescendingPistonNearTheFloor", Program::Brisken, -0.1, 5, 2, 0, -0.05, kBottomWall, 40},
        WallCase{"FloorBeforePistonWhenTied", Program::Brisken, -0.1, 5, 15, 0, -0.05, kBottomWall, 300},
        WallCase{"AsFastAsARisingPiston", Program::Brisken, 0.1, 5, 25, 0, 0.1, 0, 0},
        WallCase{"SlowerThanARisingPiston", Program::Brisken, 0.1, 5, 25, 0, 0.05, 0, 0},
        WallCase{"FasterThanARisingPiston", Program::Brisken, 0.1, 5, 25, 0, 0.6, kTopWall, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sweeps, UplistOfTheLastMoleculeOnlyResetsItsTime) {
  GasState gas(variant(Program::Brisken));
  gas.N = 3;
  put(gas, 1, 0, 0, 1, 0);
  put(gas, 2, 5, 0, 0, 0);
  put(gas, 3, 3, 0, -1, 0);
  // A stale entry, so that the reset is visible.
  gas.t_ij[3] = 5;
  gas.partner[3] = 2;
  predictWithHigherMolecules(gas, 3);
  EXPECT_EQ(gas.t_ij[3], gas.never);
  EXPECT_EQ(gas.partner[3], 2);
}

TEST(Sweeps, DownlistOnlyLowersTheEntriesBelow) {
  // Molecule 3 stands still; 1 would reach it at t = 4, 2 at t = 2.
  GasState gas(variant(Program::Lunsett));
  gas.N = 3;
  put(gas, 1, 0, 0, 1, 0);
  put(gas, 2, 5, 3, 0, -1);
  put(gas, 3, 5, 0, 0, 0);
  gas.t_ij[1] = 0.25;
  gas.partner[1] = kLeftWall;
  gas.t_ij[2] = 100;
  gas.partner[2] = kBottomWall;
  // The downward sweep offers each lower molecule its time against 3 and lowers only a later
  // entry: 2's 100 falls to 2, while 1's 0.25 stays below 4.
  predictForLowerMolecules(gas, 3);
  EXPECT_EQ(gas.t_ij[1], 0.25);
  EXPECT_EQ(gas.partner[1], kLeftWall);
  EXPECT_EQ(gas.t_ij[2], 2.0);
  EXPECT_EQ(gas.partner[2], 3);
}

// The four-at-a-time sweeps against the same offers made pair by pair in index order: the same times and
// partners to the last bit. A crowded box gives many approaching pairs, overlapping ones among them, and
// the entries start from a mix of earlier, later, negative and absent events, so that the screening
// against the stored time is tried on both sides. The counts cover partial groups of four at both ends.
struct SweepCase {
  const char* name;
  int n;
};

class SweepAgainstPairByPair : public ::testing::TestWithParam<SweepCase> {};

GasState crowdedGas(int n, std::uint64_t seed) {
  GasState gas = test::smallBox(Program::Corvale, n);
  RandomSource random(seed);
  const double side = std::sqrt(1.2 * n);  // about one molecule per 1.2 square diameters
  for (int k = 1; k <= n; ++k) {
    put(gas, k, side * random.uniform(), side * random.uniform(), 2 * random.uniform() - 1,
        2 * random.uniform() - 1);
    const double pick = random.uniform();
    gas.t_ij[k] = pick < 0.25 ? gas.never : pick < 0.35 ? -random.uniform() : 3 * random.uniform();
    gas.partner[k] = kLeftWall;
  }
  return gas;
}

// memcmp compares the bits, so values that compare equal but differ in bits, such as 0 and -0,
// count as different.
void expectSameTable(const GasState& sweep, const GasState& byPair, const std::string& what) {
  for (int k = 1; k <= sweep.N; ++k) {
    EXPECT_EQ(std::memcmp(&sweep.t_ij[k], &byPair.t_ij[k], sizeof(double)), 0)
        << what << ": entry " << k << " " << sweep.t_ij[k] << " against " << byPair.t_ij[k];
    EXPECT_EQ(sweep.partner[k], byPair.partner[k]) << what << ": entry " << k;
  }
}

// The engine's functions (the build this processor runs) and both widths of the sweeps behind them.
struct Sweep {
  const char* name;
  void (*above)(GasState&, int);
  void (*below)(GasState&, int);
};

// Both template widths run here, alongside the engine's own functions, against the same
// pair-by-pair reference.
const Sweep kSweeps[] = {
    {"engine", predictWithHigherMolecules, predictForLowerMolecules},
    {"plain width", sweeps::predictAbove<kPlainWidth>, sweeps::predictBelow<kPlainWidth>},
    {"AVX2 width", sweeps::predictAbove<kAvx2Width>, sweeps::predictBelow<kAvx2Width>},
};

TEST_P(SweepAgainstPairByPair, GivesTheSameEntries) {
  const int n = GetParam().n;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const GasState start = crowdedGas(n, seed);
    for (int m = 1; m <= n; ++m) {
      GasState above = start;
      // Like the upward sweep, the upward reference first resets m's own entry and then offers
      // each higher pair in order; the downward reference leaves entries as they start.
      above.t_ij[m] = above.never;
      for (int k = m + 1; k <= n; ++k) predictPairCollision(above, m, k);
      GasState below = start;
      for (int k = 1; k < m; ++k) predictPairCollision(below, k, m);
      for (const Sweep& sweep : kSweeps) {
        GasState swept = start;
        sweep.above(swept, m);
        expectSameTable(swept, above, std::string(sweep.name) + ", above " + std::to_string(m));
        swept = start;
        sweep.below(swept, m);
        expectSameTable(swept, below, std::string(sweep.name) + ", below " + std::to_string(m));
      }
    }
    // A failing seed ends the loop, so later seeds add no further failures.
    if (HasFailure()) return;
  }
}

// kMaxMolecules checks the fullest table the engine allows.
INSTANTIATE_TEST_SUITE_P(Counts, SweepAgainstPairByPair,
                         ::testing::Values(SweepCase{"Two", 2}, SweepCase{"Three", 3}, SweepCase{"Five", 5},
                                           SweepCase{"Eight", 8}, SweepCase{"Fifty", 50},
                                           SweepCase{"TwoHundred", kMaxMolecules}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
