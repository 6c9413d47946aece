#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>

#include "tests/engine/engine_test_support.h"
#include "engine/event_step.h"
#include "engine/run_loop.h"

namespace gas {
namespace {

// Passes checked one by one after the walls, the velocities or the piston changed; otherwise every
// kSparseCheck-th pass boundary is checked.
constexpr int kDenseChecksAfterChange = 100;
constexpr int kSparseCheck = 10;

// The real run loop of a program with random molecules. At pass boundaries the event table is held
// against a recomputation from scratch: every entry is the earliest of its molecule's wall events and its
// events with higher molecules, the selected (or next selected) event is the true next event of the
// system, and the loop then resolves exactly that event.
class WatchedRun {
 public:
  WatchedRun(Program program, int n, std::uint64_t seed)
      : gas(test::placedGas(program, n, seed)), loop(variant(program), gas) {
    loop.prepare(1.0);
    loop.hooks.eventResolved = [this](const ResolvedEvent& e) { onResolved(e); };
    loop.hooks.pistonStopped = [this] { changed(); };
  }

  // A handler between two passes: the wall break, the velocity reversal, the piston command.
  void act(const std::function<void(RunLoop&)>& handler) {
    handler(loop);
    changed();
  }

  // Runs until `done` holds or `passes` passes have run.
  ::testing::AssertionResult run(
      std::int64_t passes, const std::function<bool()>& done = [] { return false; }) {
    for (std::int64_t p = 0; p < passes && !done(); ++p) {
      if (sinceChange_ < kDenseChecksAfterChange || loop.passes() % kSparseCheck == 0) {
        if (auto r = check(); !r) return r;
      }
      loop.pass();
      ++sinceChange_;
      if (!mismatch_.empty()) return ::testing::AssertionFailure() << mismatch_;
    }
    return check();
  }

  std::int64_t confirmedEvents() const { return confirmed_; }

  GasState gas;
  RunLoop loop;

 private:
  void changed() {
    expected_.reset();
    sinceChange_ = 0;
  }

  ::testing::AssertionResult check() {
    std::ostringstream when;
    when << " (pass " << loop.passes() << ", time " << loop.simulatedTime() << ")";
    if (auto r = test::tableMatchesRecomputation(gas); !r) return r << when.str();
    const test::Prediction next = test::recomputeNextEvent(gas);
    int i = 0, j = 0;
    double t = 0;
    selectEarliestEvent(gas, i, j, t);
    if (!test::timesAgree(t, next.t) || (!next.tied && (i != next.i || j != next.partner))) {
      return ::testing::AssertionFailure()
             << "table selects " << i << "/" << j << " at " << t << ", next event is " << next.i << "/" << next.partner
             << " at " << static_cast<double>(next.t) << when.str();
    }
    if (loop.tmin() != 0 && !test::timesAgree(loop.tmin(), next.t)) {
      return ::testing::AssertionFailure()
             << "the loop waits " << loop.tmin() << " for its event, the next event is at "
             << static_cast<double>(next.t) << when.str();
    }
    expected_ = next;
    return ::testing::AssertionSuccess();
  }

  void onResolved(const ResolvedEvent& e) {
    if (expected_ && !expected_->tied) {
      if (e.i != expected_->i || e.j != expected_->partner) {
        std::ostringstream m;
        m << "resolved " << e.i << "/" << e.j << ", the next event was " << expected_->i << "/" << expected_->partner
          << " (pass " << loop.passes() << ")";
        mismatch_ = m.str();
      }
      ++confirmed_;
    }
    expected_.reset();
  }

  std::optional<test::Prediction> expected_;
  std::string mismatch_;
  int sinceChange_ = 0;
  std::int64_t confirmed_ = 0;
};

TEST(EventTableInvariant, LunsettBeforeAndAfterTheWallBreakAndAfterTheReversal) {
  WatchedRun run(Program::Lunsett, 200, 31);
  ASSERT_TRUE(run.run(3000));
  run.act([](RunLoop& loop) { loop.breakDividingWall(); });
  ASSERT_TRUE(run.run(3000));
  run.act([](RunLoop& loop) { loop.reverseVelocities(); });
  ASSERT_TRUE(run.run(3000));
  EXPECT_GT(run.loop.resolvedEvents(), 5000);
  EXPECT_GT(run.confirmedEvents(), 500);
}

TEST(EventTableInvariant, Corvale) {
  WatchedRun run(Program::Corvale, 200, 37);
  ASSERT_TRUE(run.run(9000));
  EXPECT_GT(run.loop.pairCollisions(), 2000);
  EXPECT_GT(run.confirmedEvents(), 300);
}

// Compress, turn back half-way, compress again down to the bottom, expand up to the top, rest.
TEST(EventTableInvariant, BriskenWithThePistonMovingBothWays) {
  WatchedRun run(Program::Brisken, 150, 41);
  const GasState& gas = run.gas;
  auto command = [](RunLoop& loop) { loop.pistonCommand(); };
  run.act(command);
  ASSERT_TRUE(run.run(100000, [&] { return gas.LY < 0.6 * gas.LY0; }));
  ASSERT_LT(gas.vp, 0);
  run.act(command);
  ASSERT_TRUE(run.run(100000, [&] { return gas.LY > 0.7 * gas.LY0; }));
  ASSERT_GT(gas.vp, 0);
  run.act(command);
  ASSERT_TRUE(run.run(100000, [&] { return gas.vp == 0; }));
  ASSERT_LE(gas.LY, 0.3 * gas.LY0);
  run.act(command);
  ASSERT_TRUE(run.run(100000, [&] { return gas.vp == 0; }));
  ASSERT_EQ(gas.LY, gas.LY0);
  ASSERT_TRUE(run.run(2000));
  EXPECT_GT(run.loop.resolvedEvents(), 20000);
  EXPECT_GT(run.confirmedEvents(), 3000);
}

}  // namespace
}  // namespace gas
