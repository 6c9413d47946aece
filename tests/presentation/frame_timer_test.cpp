/*
 * A FrameTimer tied to a FrameClock ticks it from the event loop. The test waits up to 2000 ms for
 * a tick, stops the clock, and then expects no pass to run during 100 ms.
 */
#include "presentation/frame_timer.h"

#include <gtest/gtest.h>

#include <QTest>

namespace gas {
namespace {

TEST(FrameTimer, TicksTheClockFromTheEventLoopUntilStopped) {
  FrameClock clock;
  FrameTimer timer(clock);
  int passes = 0;
  int ticks = 0;
  clock.setDriver({.pass = [&passes] { return ++passes, true; }, .afterPass = {}, .paused = {}});
  clock.onTicked([&ticks] { ++ticks; });
  clock.start();
  EXPECT_TRUE(clock.isRunning());
  EXPECT_TRUE(timer.ticking());
  EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks > 0; }, 2000));
  EXPECT_GT(passes, 0);
  clock.stop();
  EXPECT_FALSE(clock.isRunning());
  EXPECT_FALSE(timer.ticking());
  const int passesWhenStopped = passes;
  QTest::qWait(100);
  EXPECT_EQ(passes, passesWhenStopped);
}

}  // namespace
}  // namespace gas
