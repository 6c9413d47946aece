/*
 * Drives a FrameClock under a wall clock and a modal check that the fixture controls. Its driver
 * counts passes and reports a redraw every passesPerRedraw passes. Each test moves `now` forward,
 * calls tick, and compares counts of passes, afterPass calls, redraws and worked ticks with the
 * constants kRedrawsPerSecond, kMaxPassesPerTick and kMaxOwedRedraws. Together the tests show that
 * the redraw rate is fixed whatever the tick rate, that one tick's work is capped, and that the
 * backlog from a stall or a modal dialog is dropped. They also show that stopping or restarting
 * from inside afterPass ends the current tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/frame_clock.h"

namespace gas {
namespace {

// A run loop stand-in that redraws every `passesPerRedraw` passes, under a wall clock the test moves.
class FrameClockTest : public ::testing::Test {
 protected:
  // All the wiring is done before start. ARestartInsideAfterPassEndsTheTick calls SetUp again for
  // each row to get fresh wiring.
  void SetUp() override {
    clock.setWallClock([this] { return now; });
    clock.setModalCheck([this] { return modalOpen; });
    clock.setDriver({.pass =
                         [this] {
                           ++passes;
                           // Returning true tells the clock that this pass produced a redraw. With
                           // passesPerRedraw at 40, passes 40, 80 and so on redraw.
                           return passes % passesPerRedraw == 0 ? (++redraws, true) : false;
                         },
                     .afterPass = [this] { ++afterPasses; },
                     .paused = [this] { return paused; }});
    clock.onTicked([this] { ++ticks; });
    clock.start();
  }

  // Ticks at `rate` per second for `seconds` of wall time.
  void tickFor(double seconds, double rate) {
    // Rounding to the nearest count makes 1/60 s at 60 Hz exactly one tick despite floating-point
    // error.
    const int ticks = static_cast<int>(std::lround(seconds * rate));
    for (int k = 0; k < ticks; ++k) {
      now += 1.0 / rate;
      clock.tick();
    }
  }

  std::int64_t redrawsOverOneTick() {
    const std::int64_t before = redraws;
    tickFor(1.0 / 60.0, 60.0);
    return redraws - before;
  }

  FrameClock clock;
  double now = 1000.0;
  bool modalOpen = false;
  bool paused = false;
  std::int64_t passesPerRedraw = 1;
  std::int64_t passes = 0;
  std::int64_t redraws = 0;
  std::int64_t afterPasses = 0;
  int ticks = 0;  // ticks that did any work
};

TEST_F(FrameClockTest, RedrawsAtTheFixedRateWhateverTheRefreshRateAndPassesPerRedraw) {
  const struct {
    double tickRate;
    std::int64_t passesPerRedraw;
  } table[] = {{60, 1}, {60, 40}, {144, 7}, {30, 200}, {75, 3}};
  for (const auto& row : table) {
    passesPerRedraw = row.passesPerRedraw;
    passes = redraws = afterPasses = 0;
    // Starting again after zeroing the counters gives each row a fresh schedule.
    clock.start();
    tickFor(1.0, row.tickRate);
    // The count must land within one redraw of kRedrawsPerSecond, whether a redraw takes 7 passes
    // at 144 Hz or 200 passes at 30 Hz.
    EXPECT_NEAR(static_cast<double>(redraws), FrameClock::kRedrawsPerSecond, 1.0)
        << row.tickRate << " Hz, " << row.passesPerRedraw << " passes a redraw";
    EXPECT_EQ(afterPasses, passes) << "afterPass once after every pass";
  }
}

TEST_F(FrameClockTest, OneTickNeverRunsMoreThanItsShareOfPasses) {
  passesPerRedraw = 1'000'000;  // a tiny speed factor: a redraw takes a million passes
  for (int tick = 1; tick <= 5; ++tick) {
    tickFor(1.0 / 60.0, 60.0);
    // A redraw that needs a million passes never ends within a tick, so passes grow by exactly
    // kMaxPassesPerTick each tick.
    EXPECT_EQ(passes, std::int64_t{tick} * FrameClock::kMaxPassesPerTick);
  }
  EXPECT_EQ(redraws, 0);
}

TEST_F(FrameClockTest, BacklogAfterAStallIsDroppedNotCaughtUp) {
  tickFor(0.5, 60.0);
  now += 5.0;  // the machine stalled for five seconds
  // Five seconds of owed redraws are cut to at most kMaxOwedRedraws in the next tick.
  EXPECT_LE(redrawsOverOneTick(), static_cast<std::int64_t>(FrameClock::kMaxOwedRedraws));
  // Back to the normal pace at once.
  EXPECT_NEAR(static_cast<double>(redrawsOverOneTick()), FrameClock::kRedrawsPerSecond / 60.0, 1.0);
}

TEST_F(FrameClockTest, NothingAdvancesWhileAModalDialogIsOpenAndTheTimeIsNotMadeUp) {
  modalOpen = true;
  ticks = 0;
  tickFor(2.0, 60.0);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(afterPasses, 0);
  // ticks counts onTicked calls, so an open modal dialog suppresses even the tick callback.
  EXPECT_EQ(ticks, 0);
  modalOpen = false;
  EXPECT_NEAR(static_cast<double>(redrawsOverOneTick()), FrameClock::kRedrawsPerSecond / 60.0, 1.0);
}

TEST_F(FrameClockTest, WhilePausedNoPassRunsButAfterPassRunsAtTheRedrawRate) {
  paused = true;
  ticks = 0;
  tickFor(1.0, 60.0);
  EXPECT_EQ(passes, 0);
  // While paused, afterPass keeps running at the redraw rate, though no pass runs.
  EXPECT_NEAR(static_cast<double>(afterPasses), FrameClock::kRedrawsPerSecond, 1.0);
  // Every one of the 60 ticks did work here, unlike while a modal dialog is open.
  EXPECT_EQ(ticks, 60);
  afterPasses = 0;
  now += 10.0;  // a stall
  clock.tick();
  EXPECT_EQ(afterPasses, static_cast<std::int64_t>(FrameClock::kMaxOwedRedraws)) << "a stall drops the backlog";
  paused = false;
  EXPECT_NEAR(static_cast<double>(redrawsOverOneTick()), FrameClock::kRedrawsPerSecond / 60.0, 1.0);
}

TEST_F(FrameClockTest, AStoppedClockRunsNothingWhenTicked) {
  clock.stop();
  tickFor(1.0, 60.0);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(afterPasses, 0);
}

TEST_F(FrameClockTest, APauseRequestedAfterAPassStopsTheTick) {
  clock.setDriver({.pass = [this] { return ++passes, true; },
                   .afterPass = [this] { paused = passes == 2; },
                   .paused = [this] { return paused; }});
  tickFor(1.0 / 60.0, 60.0);
  EXPECT_EQ(passes, 2);
}

// A restart stops the clock from inside afterPass and starts a new run: the old tick must not go on.
TEST_F(FrameClockTest, ARestartInsideAfterPassEndsTheTick) {
  const struct {
    const char* name;
    std::function<void()> restart;
  } table[] = {{"stopped", [this] { clock.stop(); }},
               {"restarted", [this] { clock.start(); }},
               {"new driver", [this] {
                  clock.setDriver({.pass = [] { return true; }, .afterPass = {}, .paused = {}});
                  clock.start();
                }}};
  for (const auto& row : table) {
    // SetUp restarts the clock and installs the default driver, which the row's driver then
    // replaces.
    SetUp();
    passes = 0;
    clock.setDriver({.pass = [this] { return ++passes, true; }, .afterPass = row.restart, .paused = {}});
    tickFor(1.0 / 60.0, 60.0);
    // Exactly one pass is expected: whether afterPass stops the clock, starts it again or installs
    // a new driver, the old tick's loop must not go on.
    EXPECT_EQ(passes, 1) << row.name;
  }
}

}  // namespace
}  // namespace gas
