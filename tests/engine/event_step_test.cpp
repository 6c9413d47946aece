#include "engine/event_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/engine_test_support.h"
#include "engine/earliest_entry.h"
#include "engine/random_source.h"
#include "engine/table_repairs.h"

namespace gas {
namespace {

using test::put;

TEST(Selection, TakesTheEarliestEntryAndTheLowestIndexOnTies) {
  struct Case {
    const char* name;
    std::vector<double> times;
    int i;
    double t;
  };
  const double never = variant(Program::Lunsett).never;
  const Case cases[] = {
      {"Unique", {3, 2, 5, 4}, 2, 2},
      {"TieGoesToTheLowerIndex", {3, 1.5, 4, 1.5}, 2, 1.5},
      {"NegativeTimeIsTheEarliest", {3, 1.5, -0.25, 1.5}, 3, -0.25},
      {"OnlyTheLastHasAnEvent", {never, never, never, 7}, 4, 7},
  };
  for (const Case& c : cases) {
    GasState gas(variant(Program::Lunsett));
    gas.N = static_cast<int>(c.times.size());
    for (int k = 1; k <= gas.N; ++k) {
      gas.t_ij[k] = c.times[k - 1];
      gas.partner[k] = -k;
    }
    int i = 0, j = 0;
    double t = 0;
    selectEarliestEvent(gas, i, j, t);
    EXPECT_EQ(i, c.i) << c.name;
    EXPECT_EQ(j, -c.i) << c.name;
    EXPECT_EQ(t, c.t) << c.name;
  }
}

// The selection against a scan in index order that keeps the first strictly smaller entry, over tables
// of every size class: few distinct times (many ties, the earliest one repeated), zeros of both signs,
// nothing below never, and the earliest only in the last molecule or only in the first.
struct ScanCase {
  const char* name;
  int n;
  std::function<double(RandomSource&, double never)> time;  // one entry of the table
};

class SelectionAgainstAScan : public ::testing::TestWithParam<ScanCase> {};

// The engine's selection (the build this processor runs) and both widths of the search behind it.
struct Selection {
  const char* name;
  void (*select)(const GasState&, int&, int&, double&);
};

const Selection kSelections[] = {
    {"engine", selectEarliestEvent},
    {"plain width", scan::selectEarliest<kPlainWidth>},
    {"AVX2 width", scan::selectEarliest<kAvx2Width>},
};

TEST_P(SelectionAgainstAScan, FindsTheSameEntry) {
  const ScanCase& c = GetParam();
  RandomSource random(7);
  for (int round = 0; round < 200; ++round) {
    GasState gas(variant(Program::Brisken));
    for (int n = 1; n <= c.n; ++n) {
      gas.N = n;
      for (int k = 1; k <= n; ++k) {
        gas.t_ij[k] = c.time(random, gas.never);
        gas.partner[k] = k % 2 == 0 ? k + 1 : kTopWall;
      }
      int scanI = 0;
      double scanT = gas.never;
      for (int k = 1; k <= n; ++k) {
        if (gas.t_ij[k] < scanT) {
          scanT = gas.t_ij[k];
          scanI = k;
        }
      }
      for (const Selection& selection : kSelections) {
        int i = 0, j = 0;
        double t = 0;
        selection.select(gas, i, j, t);
        const std::string where = std::string(selection.name) + ", n = " + std::to_string(n);
        ASSERT_EQ(i, scanI) << where << ", round " << round;
        ASSERT_EQ(j, gas.partner[scanI]) << where << ", round " << round;
        ASSERT_EQ(std::memcmp(&t, &scanT, sizeof t), 0) << where << ", round " << round << ": " << t;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SelectionAgainstAScan,
    ::testing::Values(
        ScanCase{"DistinctTimes", 40, [](RandomSource& r, double) { return 10 * r.uniform(); }},
        ScanCase{"FewDistinctTimes", 40, [](RandomSource& r, double) { return std::floor(3 * r.uniform()) / 4; }},
        ScanCase{"ZerosOfBothSigns", 40,
                 [](RandomSource& r, double) {
                   const double u = r.uniform();
                   return u < 0.3 ? 0.0 : u < 0.6 ? -0.0 : u;
                 }},
        ScanCase{"NothingBelowNever", 40,
                 [](RandomSource& r, double never) { return r.uniform() < 0.5 ? never : 2 * never; }},
        ScanCase{"MostlyNever", 40,
                 [](RandomSource& r, double never) { return r.uniform() < 0.9 ? never : r.uniform() - 0.5; }},
        ScanCase{"FullTable", kMaxMolecules,
                 [](RandomSource& r, double) { return std::floor(50 * r.uniform()) - 3; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Selection, WithNoEventKnownLeavesTheMoleculeAsItWas) {
  GasState gas(variant(Program::Corvale));
  gas.N = 5;
  for (int k = 1; k <= gas.N; ++k) {
    put(gas, k, 2.0 * k, 3, 0, 0);
    gas.partner[k] = kLeftWall;
  }
  rebuildEventTable(gas);
  int i = 3, j = 0;
  double t = 0;
  selectEarliestEvent(gas, i, j, t);
  EXPECT_EQ(t, 1e10);
  EXPECT_EQ(i, 3);
}

struct ContactCase {
  const char* name;
  Program program;
  double vp;
  double xi, yi, vxi, vyi;
  int j;                    // partner code; 2 means the second molecule below
  double xj, yj, vxj, vyj;  // the second molecule
  double xiAfter, yiAfter, vxiAfter, vyiAfter, vxjAfter, vyjAfter;
};

class Contact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(Contact, ResolvesTheCollision) {
  const ContactCase& c = GetParam();
  GasState gas = test::smallBox(c.program, 2, c.vp);
  put(gas, 1, c.xi, c.yi, c.vxi, c.vyi);
  put(gas, 2, c.xj, c.yj, c.vxj, c.vyj);
  resolveEvent(gas, 1, c.j);
  constexpr double kRounding = 1e-15;
  EXPECT_EQ(gas.x[1], c.xiAfter);
  EXPECT_EQ(gas.y[1], c.yiAfter);
  EXPECT_NEAR(gas.vx[1], c.vxiAfter, kRounding);
  EXPECT_NEAR(gas.vy[1], c.vyiAfter, kRounding);
  EXPECT_EQ(gas.x[2], c.xj);
  EXPECT_EQ(gas.y[2], c.yj);
  EXPECT_NEAR(gas.vx[2], c.vxjAfter, kRounding);
  EXPECT_NEAR(gas.vy[2], c.vyjAfter, kRounding);
}

// Wall cases (in the 40 x 30 box) leave the second molecule alone and put the first exactly on the wall it
// has reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, Contact,
    ::testing::Values(
        ContactCase{"HeadOnExchangesSpeeds", Program::Corvale, 0, 5, 5, 1, 0, 2, 6, 5, -1, 0, 5, 5, -1, 0, 1, 0},
        ContactCase{"Glancing", Program::Lunsett, 0, 5, 5, 1, 0, 2, 5.6, 5.8, 0, 0,  //
                    5, 5, 0.64, -0.48, 0.36, 0.48},
        ContactCase{"LeftWall", Program::Lunsett, 0, 1e-12, 7, -0.5, 0.25, kLeftWall, 20, 20, 1, 1,  //
                    0, 7, 0.5, 0.25, 1, 1},
        ContactCase{"RightWall", Program::Corvale, 0, 40 - 1e-12, 7, 0.5, 0.25, kRightWall, 20, 20, 1, 1,  //
                    40, 7, -0.5, 0.25, 1, 1},
        ContactCase{"YZeroWall", Program::Brisken, -0.1, 3, -1e-12, 0.5, -0.25, kBottomWall, 20, 20, 1, 1,  //
                    3, 0, 0.5, 0.25, 1, 1},
        ContactCase{"YLimitWall", Program::Lunsett, 0, 3, 30 + 1e-12, 0.5, 0.25, kTopWall, 20, 20, 1, 1,  //
                    3, 30, 0.5, -0.25, 1, 1},
        ContactCase{"DescendingPistonSpeedsUp", Program::Brisken, -0.1, 3, 30, 0.5, 0.5, kTopWall, 20, 20, 1, 1, 3, 30,
                    0.5, -0.7, 1, 1},
        ContactCase{"RisingPistonSlowsDown", Program::Brisken, 0.1, 3, 30, 0.5, 0.5, kTopWall, 20, 20, 1, 1,  //
                    3, 30, 0.5, -0.3, 1, 1},
        ContactCase{"PistonAtRestIsAFixedWall", Program::Brisken, 0, 3, 30, 0.5, 0.5, kTopWall, 20, 20, 1, 1, 3, 30,
                    0.5, -0.5, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct RepairCase {
  const char* name;
  std::function<void(GasState&)> arrange;  // changes to the common arrangement
  int expectedI;
  int expectedJ;
  int watched;         // a molecule whose entry expects the event's partner: its entry must be redone
  int watchedPartner;  // what it expects before the event
};

class Repair : public ::testing::TestWithParam<RepairCase> {};

// A wall event re-predicts its molecule and those that expected to meet it; a pair event both molecules
// and those that expected either. Afterwards every entry is again the earliest of its molecule's events.
TEST_P(Repair, AfterAnEventTheTableIsAsIfRecomputed) {
  const RepairCase& c = GetParam();
  GasState gas = test::smallBox(Program::Lunsett, 6);
  put(gas, 1, 2, 10, -1.5, 0);  // catches up with 2 at t = 1, unless 2 turns first
  put(gas, 2, 0.5, 10, -1, 0);  // reaches the left wall at t = 0.5
  put(gas, 3, 1.1, 20, -1, 0);  // its own left-wall event, at t = 1.1
  put(gas, 4, 20, 25, 0, 0.25);
  put(gas, 5, 25, 25, -0.25, 0);  // on course for 4
  put(gas, 6, 30, 5, 0.3, 0.1);
  c.arrange(gas);
  rebuildEventTable(gas);
  ASSERT_EQ(gas.partner[c.watched], c.watchedPartner);
  int i = 0, j = 0;
  double t = 0;
  selectEarliestEvent(gas, i, j, t);
  ASSERT_EQ(i, c.expectedI);
  ASSERT_EQ(j, c.expectedJ);
  advanceMolecules(gas, t);
  resolveEvent(gas, i, j);
  repairAfterEvent(gas, i, j);
  EXPECT_TRUE(test::tableMatchesRecomputation(gas));
}

// For the pair events, 3 instead closes in on 4 from below and meets it at t = 0.08.
void threeMeetsFour(GasState& gas) { put(gas, 3, 20, 23.9, 0, 1.5); }

INSTANTIATE_TEST_SUITE_P(
    Events, Repair,
    ::testing::Values(RepairCase{"WallEventWhileAnotherExpectsTheMolecule", [](GasState&) {}, 2, kLeftWall, 1, 2},
                      RepairCase{"PairEvent", threeMeetsFour, 3, 4, 3, 4},
                      // 2 comes up beside 4 from the right, to meet it at t = 4; 4's new velocity takes it
                      // away.
                      RepairCase{"PairEventWhileAThirdExpectsThePartner",
                                 [](GasState& gas) {
                                   threeMeetsFour(gas);
                                   put(gas, 2, 23, 25, -0.5, 0.25);
                                 },
                                 3, 4, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
