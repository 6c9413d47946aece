/*
 * Tests how RunLoop paces simulated time: the step dt from timeStep and prepare, reaching a
 * predicted event in whole steps plus one partial step, simultaneous events, redraw pacing against
 * a frame period, the ring of velocity snapshots and breaking Lunsett's dividing wall. Each test
 * drives the loop pass by pass and watches it through its hooks (eventResolved, redraw) and
 * counters. Where a test edits positions or velocities directly, it calls rebuildEventTable and
 * then selectAfresh so that the loop's chosen next event agrees with the new table.
 */
#include "engine/run_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/engine_test_support.h"
#include "engine/table_repairs.h"
#include "engine/time_step.h"

namespace gas {
namespace {

using test::put;

// Each case checks timeStep itself and the dt that prepare sets, which must agree; Brisken at
// speed factor 2 gives 0.01, twice its 0.005 at factor 1, and Lunsett at 0.5 gives half its 0.01.
TEST(TimeStep, GrowsWithTheMoleculeCountAndTheSpeedFactor) {
  struct Case {
    Program program;
    int n;
    double speedFactor;
    double dt;
  };
  const Case cases[] = {
      {Program::Brisken, 50, 1, 0.005}, {Program::Lunsett, 60, 1, 0.01},
      {Program::Corvale, 50, 1, 0.003}, {Program::Corvale, 100, 1, 0.0039585237323186825},  // 2^0.4 more
      {Program::Brisken, 50, 2, 0.01},  {Program::Lunsett, 60, 0.5, 0.005},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(timeStep(variant(c.program), c.n, c.speedFactor), c.dt) << variant(c.program).name << " N=" << c.n;
    GasState gas = test::placedGas(c.program, c.n, 1);
    RunLoop loop(variant(c.program), gas);
    loop.prepare(c.speedFactor);
    EXPECT_DOUBLE_EQ(loop.dt(), c.dt) << variant(c.program).name << " N=" << c.n;
  }
}

// Five molecules in Lunsett's box; molecule 1 reaches the left wall after `stepsToWall` steps of dt, the
// others stand still.
class EventTiming : public ::testing::Test {
 protected:
  // Molecules 2 to 5 stand still at x = 8, 12, 16, 20 on y = 10, so only the molecule sent to the
  // wall makes events; the hook records each event with the loop's time and pass count at that
  // moment.
  EventTiming() : gas(test::emptyBox(Program::Lunsett, 5)), loop(variant(Program::Lunsett), gas) {
    for (int k = 2; k <= gas.N; ++k) put(gas, k, 4.0 * k, 10, 0, 0);
    loop.prepare(1.0);
    loop.hooks.eventResolved = [this](const ResolvedEvent& e) {
      events.push_back({e.i, e.j, e.selectedTime, loop.simulatedTime(), loop.passes()});
    };
  }

  // Unit speed to the left from x = stepsToWall·dt puts the left-wall event exactly stepsToWall
  // steps away; the table and the selection are redone because the molecule was moved after
  // prepare.
  void startTowardsLeftWall(int k, double stepsToWall) {
    put(gas, k, stepsToWall * loop.dt(), 2.0 * k, -1, 0);
    rebuildEventTable(gas);
    loop.selectAfresh();
  }

  struct Seen {
    int i, j;
    double selectedTime, simulatedTime;
    std::int64_t pass;
  };

  // Declared before the loop so that it is constructed first, as the loop is built from it in the
  // initialiser list.
  GasState gas;
  RunLoop loop;
  std::vector<Seen> events;
};

TEST_F(EventTiming, AnEventIsReachedInWholeStepsAndOnePartialStep) {
  struct Case {
    double stepsToWall;
    std::int64_t passOfTheEvent;
  };
  // Cases 1.0 and 2.0 reach the wall in pass 1 and 2; 0.4 is one partial step in pass 1; 2.5 takes
  // two whole steps and half a step, so pass 3.
  for (const Case c : {Case{1.0, 1}, Case{2.0, 2}, Case{0.4, 1}, Case{2.5, 3}}) {
    events.clear();
    startTowardsLeftWall(1, c.stepsToWall);
    const std::int64_t start = loop.passes();
    const double startTime = loop.simulatedTime();
    const double x = gas.x[1];
    ASSERT_TRUE(test::runUntil(loop, [this] { return !events.empty(); }));
    EXPECT_EQ(events[0].pass - start, c.passOfTheEvent) << c.stepsToWall << " steps";
    EXPECT_EQ(events[0].j, kLeftWall);
    // With unit speed the selected time equals the starting distance, and the reflection leaves
    // the centre exactly on the wall with vx turned from -1 to +1.
    EXPECT_EQ(gas.x[1], 0.0);
    EXPECT_EQ(gas.vx[1], 1.0);
    EXPECT_EQ(events[0].selectedTime, x);
    EXPECT_NEAR(events[0].simulatedTime - startTime, x, 1e-15);
    EXPECT_EQ(loop.tmin(), 0.0);
  }
}

TEST_F(EventTiming, TheSecondOfTwoSimultaneousEventsFollowsWithoutAdvance) {
  // Molecule 4 starts 0.3 from the left wall and molecule 2 is placed 0.3/dt steps, that is 0.3,
  // out, so both wall events fall at the same time.
  put(gas, 4, 0.3, 20, -1, 0);
  startTowardsLeftWall(2, 0.3 / loop.dt());
  ASSERT_EQ(gas.t_ij[2], gas.t_ij[4]);
  ASSERT_TRUE(test::runUntil(loop, [this] { return events.size() >= 2; }));
  EXPECT_EQ(events[0].i, 2);
  EXPECT_EQ(events[1].i, 4);
  // The second event comes in the very next pass with a selected time of 0 and no change of
  // simulated time.
  EXPECT_EQ(events[1].pass, events[0].pass + 1);
  EXPECT_EQ(events[1].selectedTime, 0.0);
  EXPECT_EQ(events[1].simulatedTime, events[0].simulatedTime);
  EXPECT_EQ(gas.x[4], 0.0);
}

TEST_F(EventTiming, WithNothingMovingTimeStillAdvancesStepByStep) {
  // With every vx zeroed and the table rebuilt, 100 passes must resolve nothing yet still advance
  // time by 100 dt and redraw.
  for (int k = 1; k <= gas.N; ++k) gas.vx[k] = 0;
  rebuildEventTable(gas);
  loop.selectAfresh();
  for (int p = 0; p < 100; ++p) loop.pass();
  EXPECT_EQ(loop.resolvedEvents(), 0);
  EXPECT_NEAR(loop.simulatedTime(), 100 * loop.dt(), 1e-12);
  EXPECT_GT(loop.redraws(), 0);
}

struct PacingCase {
  Program program;
  int n;
  int framePeriodInSteps;
  bool overshootCarried;  // the next frame period starts where the previous one was due
};

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, RedrawsWhenTheAccumulatedAdvancePassesTheFramePeriod) {
  const PacingCase& c = GetParam();
  GasState gas = test::placedGas(c.program, c.n, 7);
  RunLoop loop(variant(c.program), gas);
  std::vector<double> elapsed;
  loop.hooks.redraw = [&](double e) { elapsed.push_back(e); };
  std::int64_t mostEventsInOneFrame = 0, eventsSinceRedraw = 0;
  loop.hooks.eventResolved = [&](const ResolvedEvent&) { ++eventsSinceRedraw; };
  loop.prepare(1.0);
  while (elapsed.size() < 2000) {
    ASSERT_LT(loop.passes(), test::kPassLimit);
    // pass() returns true on a pass that redraws, which marks the end of a frame for counting its
    // events.
    if (loop.pass()) {
      mostEventsInOneFrame = std::max(mostEventsInOneFrame, eventsSinceRedraw);
      eventsSinceRedraw = 0;
    }
  }
  // The rounding allowance of 1e-9 dt absorbs the error of summing many steps.
  const double dt = loop.dt(), period = c.framePeriodInSteps * dt, rounding = 1e-9 * dt;
  double total = 0;
  for (std::size_t r = 0; r < elapsed.size(); ++r) {
    total += elapsed[r];
    // With overshoot carried, the running total must stay within one step after r + 1 periods, so
    // lateness never piles up; for Corvale's 4-step period the third redraw's total lies between
    // 12 dt and 13 dt. Otherwise each frame's own advance lies between the period and one step
    // more.
    if (c.overshootCarried) {
      const double due = static_cast<double>(r + 1) * period;
      ASSERT_GT(total, due - rounding) << "redraw " << r + 1;
      ASSERT_LE(total, due + dt + rounding) << "redraw " << r + 1;
    } else {
      ASSERT_GT(elapsed[r], period - rounding) << "redraw " << r + 1;
      ASSERT_LE(elapsed[r], period + dt + rounding) << "redraw " << r + 1;
    }
  }
  EXPECT_EQ(static_cast<std::int64_t>(elapsed.size()), loop.redraws());
  // The frame period is longer than the gap between events here: several events fall into one frame.
  EXPECT_GE(mostEventsInOneFrame, 2);
}

INSTANTIATE_TEST_SUITE_P(Programs, FramePacing,
                         ::testing::Values(PacingCase{Program::Brisken, 200, 2, false},
                                           PacingCase{Program::Corvale, 200, 4, true},
                                           PacingCase{Program::Lunsett, 200, 5, true}),
                         [](const auto& info) { return std::string(variant(info.param.program).name); });

struct SnapshotCase {
  Program program;
  int slots;
  int redrawsPerSnapshot;
};

class SnapshotRing : public ::testing::TestWithParam<SnapshotCase> {};

// A large speed factor makes many events fall between two redraws, so that the velocities of different
// redraws differ and a snapshot taken at the wrong redraw shows. The gas has been running for a while
// (Corvale's first events come only when the leading molecules reach the right wall).
TEST_P(SnapshotRing, TakesEveryFewRedrawsAndWrapsAround) {
  const SnapshotCase& c = GetParam();
  constexpr double kFastForward = 40;
  GasState gas = test::placedGas(c.program, 200, 3);
  RunLoop loop(variant(c.program), gas);
  using Velocities = std::vector<Velocity>;
  auto current = [&gas] {
    Velocities v(static_cast<std::size_t>(gas.N) + 1);
    for (int k = 1; k <= gas.N; ++k) v[static_cast<std::size_t>(k)] = {gas.vx[k], gas.vy[k]};
    return v;
  };
  auto slotHolds = [&](int s, const Velocities& v) {
    for (int k = 1; k <= gas.N; ++k) {
      const Velocity& held = loop.snapshots().at(s, k);
      if (held.vx != v[static_cast<std::size_t>(k)].vx || held.vy != v[static_cast<std::size_t>(k)].vy) return false;
    }
    return true;
  };
  loop.prepare(kFastForward);
  // The warm-up runs with no redraw hook; the second prepare then restarts the ring, putting the
  // current velocities in slot 1 and zeros in the others.
  ASSERT_TRUE(test::runUntil(loop, [&] { return loop.resolvedEvents() >= 2000; }));
  std::vector<Velocities> atRedraw;
  loop.hooks.redraw = [&](double) { atRedraw.push_back(current()); };
  loop.prepare(kFastForward);
  const Velocities atStart = current();
  const Velocities zero(static_cast<std::size_t>(gas.N) + 1);
  EXPECT_EQ(loop.snapshots().slotCount(), c.slots);
  ASSERT_TRUE(slotHolds(1, atStart));
  for (int s = 2; s <= c.slots; ++s) ASSERT_TRUE(slotHolds(s, zero)) << "slot " << s;

  // Brisken, with 10 slots and a snapshot every 2 redraws, takes its first snapshot into slot 1 at
  // redraw 2, its tenth into slot 10 at redraw 20 and wraps back to slot 1 at redraw 22.
  const int lastRedraw = (c.slots + 1) * c.redrawsPerSnapshot;  // the snapshot that returns to slot 1
  while (static_cast<int>(atRedraw.size()) < lastRedraw) {
    ASSERT_LT(loop.passes(), test::kPassLimit);
    if (!loop.pass()) continue;
    // The hook has already appended by the time pass() returns true, so r counts the redraws since
    // the second prepare.
    const int r = static_cast<int>(atRedraw.size());
    const int taken = r / c.redrawsPerSnapshot;
    ASSERT_EQ(loop.snapshots().currentSlot(), 1 + taken % c.slots) << "redraw " << r;
    if (taken == 0) {
      ASSERT_TRUE(slotHolds(1, atStart)) << "redraw " << r;
    } else if (r % c.redrawsPerSnapshot == 0) {
      const int slot = 1 + (taken - 1) % c.slots;
      ASSERT_TRUE(slotHolds(slot, atRedraw.back())) << "redraw " << r << ", slot " << slot;
      // atRedraw[r - 2] holds the previous redraw's velocities; they must differ from the slot's,
      // showing the snapshot was taken at this redraw.
      ASSERT_FALSE(slotHolds(slot, atRedraw[static_cast<std::size_t>(r) - 2])) << "redraw " << r;
    }
  }
  EXPECT_TRUE(slotHolds(1, atRedraw.back()));
}

INSTANTIATE_TEST_SUITE_P(Programs, SnapshotRing,
                         ::testing::Values(SnapshotCase{Program::Brisken, 10, 2},
                                           SnapshotCase{Program::Corvale, 20, 9}),
                         [](const auto& info) { return std::string(variant(info.param.program).name); });

TEST(WallBreak, DoublesTheBoxWithoutMovingAMoleculeAndLengthensTheStep) {
  GasState gas = test::placedGas(Program::Lunsett, 60, 11);
  RunLoop loop(variant(Program::Lunsett), gas);
  loop.prepare(1.0);
  for (int p = 0; p < 500; ++p) loop.pass();
  // A full copy of the state, so that every centre can be compared after the break.
  const GasState before = gas;
  const double dt = loop.dt();

  loop.breakDividingWall();
  EXPECT_EQ(gas.LX, 2 * gas.LXW);
  for (int k = 1; k <= gas.N; ++k) {
    EXPECT_EQ(gas.x[k], before.x[k]);
    EXPECT_EQ(gas.y[k], before.y[k]);
  }
  // Breaking the wall doubles LX and makes the step 1.5 times longer, while the table must still
  // match a fresh recomputation.
  EXPECT_DOUBLE_EQ(loop.dt(), 1.5 * dt);
  EXPECT_EQ(loop.tmin(), 0.0);
  EXPECT_TRUE(test::tableMatchesRecomputation(gas));

  // A restart puts the dividing wall back and takes the step from N again.
  loop.prepare(1.0);
  EXPECT_EQ(gas.LX, gas.LXW);
  EXPECT_DOUBLE_EQ(loop.dt(), dt);
}

}  // namespace
}  // namespace gas
