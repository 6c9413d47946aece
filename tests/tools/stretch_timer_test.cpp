#include "tools/stretch_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace gas {
namespace {

using Steady = std::chrono::steady_clock;

double secondsSince(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

// Two stretches of a sleep each, with a sleep between them that is not timed: the sum is the two sleeps in
// seconds, at least as long as asked and no longer than everything the steady clock saw.
TEST(StretchTimer, SumsItsStretchesInSecondsOfTheSteadyClock) {
  constexpr auto kStretch = std::chrono::milliseconds(30);
  const Steady::time_point before = Steady::now();
  StretchTimer timer;
  for (int stretch = 0; stretch < 2; ++stretch) {
    const StretchTimer::Ticks start = timer.now();
    std::this_thread::sleep_for(kStretch);
    timer.addSince(start);
    std::this_thread::sleep_for(kStretch);  // between stretches
  }
  const double timed = timer.seconds();
  const double everything = secondsSince(before);
  // The counter's rate is taken over the whole run, to within a part in a thousand.
  EXPECT_GE(timed, 0.999 * 2 * std::chrono::duration<double>(kStretch).count());
  EXPECT_LE(timed, everything - std::chrono::duration<double>(kStretch).count());
}

TEST(StretchTimer, IsZeroWithoutStretches) { EXPECT_EQ(StretchTimer().seconds(), 0.0); }

}  // namespace
}  // namespace gas
