#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/engine_test_support.h"
#include "engine/run_loop.h"

namespace gas {
namespace {

// Lunsett: the wall breaks, the gas streams into the empty half for a while, every velocity is reversed,
// and after the same simulated time again the gas has retraced its path back into the left half.
//
// The dynamics is chaotic: a difference between two trajectories grows about e-fold every 1.6 time units
// in this gas (200 molecules in the left half; measured: a reversal after 30 time units no longer comes
// back). Over 10 time units out and 10 back, rounding of 1e-16 grows to about 1e-11, far below the bound
// used here. What the bound does allow for is that the loop cannot stop at an arbitrary instant: it ends
// the way back up to one step after the same time, and in that overshoot no molecule moves farther than
// one step at the highest speed the gas's energy allows.
TEST(TimeReversal, AfterAWallBreakReversingEveryVelocityBringsTheGasBackToTheLeft) {
  constexpr int kMolecules = 200;
  constexpr double kSettlingTime = 3;
  constexpr double kTimeOut = 10;
  GasState gas = test::placedGas(Program::Lunsett, kMolecules, 71);
  RunLoop loop(variant(Program::Lunsett), gas);
  loop.prepare(1.0);
  ASSERT_TRUE(test::runUntil(loop, [&] { return loop.simulatedTime() >= kSettlingTime; }));

  loop.breakDividingWall();
  const GasState atBreak = gas;
  const double breakTime = loop.simulatedTime();
  ASSERT_TRUE(test::runUntil(loop, [&] { return loop.simulatedTime() >= breakTime + kTimeOut; }));
  const double timeOut = loop.simulatedTime() - breakTime;
  int onTheRight = 0;
  for (int k = 1; k <= gas.N; ++k) onTheRight += gas.x[k] > gas.LXW;
  ASSERT_GT(onTheRight, kMolecules / 10);

  loop.reverseVelocities();
  const double reversalTime = loop.simulatedTime();
  ASSERT_TRUE(test::runUntil(loop, [&] { return loop.simulatedTime() >= reversalTime + timeOut; }));
  const double overshoot = loop.simulatedTime() - reversalTime - timeOut;
  ASSERT_LE(overshoot, loop.dt());

  const double fastestPossible = std::sqrt(2 * static_cast<double>(test::kineticEnergy(gas)));
  const double bound = overshoot * fastestPossible + 1e-6;
  for (int k = 1; k <= gas.N; ++k) {
    EXPECT_LE(gas.x[k], gas.LXW + bound) << "molecule " << k;
    EXPECT_NEAR(gas.x[k], atBreak.x[k], bound) << "molecule " << k;
    EXPECT_NEAR(gas.y[k], atBreak.y[k], bound) << "molecule " << k;
  }
}

}  // namespace
}  // namespace gas
