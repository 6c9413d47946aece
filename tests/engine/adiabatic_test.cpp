#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/engine/engine_test_support.h"
#include "engine/run_loop.h"

namespace gas {
namespace {

// Temperature is the mean kinetic energy per molecule (unit masses, two degrees of freedom); the area is
// the one the centres can reach, LX * LY.
struct GasCondition {
  double temperature;
  double area;
};

class PistonExperiment {
 public:
  PistonExperiment(int n, double speedFactor)
      : gas(test::placedGas(Program::Brisken, n, 61)), loop(variant(Program::Brisken), gas) {
    loop.prepare(speedFactor);
  }

  // Lets the starting sample settle into equilibrium before the piston moves.
  ::testing::AssertionResult settle() {
    return test::runUntil(loop, [this] { return loop.simulatedTime() >= kSettlingTime; });
  }

  GasCondition now() const { return {test::meanKineticEnergy(gas), gas.LX * gas.LY}; }

  // One stroke of the piston, from the top to the bottom or back.
  ::testing::AssertionResult stroke(GasCondition& after) {
    loop.pistonCommand();
    auto stopped = test::runUntil(loop, [this] { return gas.vp == 0; });
    after = now();
    return stopped;
  }

  GasState gas;
  RunLoop loop;

 private:
  static constexpr double kSettlingTime = 50;
};

// Hard disks on a slow adiabat: dE = -P dA with E = N T and P A = N T Z, so d ln T = -Z d ln A. With
// Z = 1 the two-dimensional ideal-gas law T A = const follows. The disks' own area raises Z: by the
// virial series Z = 1 + 2 eta + 3.128 eta^2 with packing fraction eta = N pi / (4 A), which integrates to
//   T1 A1 / (T0 A0) = exp(2 (eta1 - eta0) + 1.564 (eta1^2 - eta0^2)).
// Here that is 14 % above the ideal law (eta reaches 0.09 at the bottom).
double hardDiskAdiabatFactor(int n, double areaBefore, double areaAfter) {
  const double eta0 = n * std::numbers::pi / (4 * areaBefore);
  const double eta1 = n * std::numbers::pi / (4 * areaAfter);
  return std::exp(2 * (eta1 - eta0) + 1.564 * (eta1 * eta1 - eta0 * eta0));
}

// A piston forty times slower than the program's (0.004 against a thermal vertical speed of about 0.7)
// makes the strokes nearly reversible; each takes 5600 time units, hundreds of collisions per molecule,
// so that the gas stays in equilibrium. What remains, from the piston's finite speed, the next virial
// terms and the chance of a 50-molecule gas, was within 2.3 % over ten different starting samples; 3 % is
// allowed. The larger speed factor only lengthens the loop's steps: the events are exact whatever the step.
TEST(AdiabaticProcess, ASlowCompressionFollowsTheHardDiskAdiabatAndASlowExpansionUndoesIt) {
  constexpr int kMolecules = 50;
  constexpr double kSlowPistonDivisor = 8000;
  PistonExperiment experiment(kMolecules, 8);
  ASSERT_TRUE(experiment.settle());
  experiment.gas.vpmax = experiment.gas.LY0 / kSlowPistonDivisor;
  const GasCondition top = experiment.now();

  GasCondition bottom, backAtTop;
  ASSERT_TRUE(experiment.stroke(bottom));
  EXPECT_GT(bottom.temperature, 3 * top.temperature);
  const double tA = (bottom.temperature * bottom.area) / (top.temperature * top.area);
  EXPECT_NEAR(tA / hardDiskAdiabatFactor(kMolecules, top.area, bottom.area), 1.0, 0.03);

  ASSERT_TRUE(experiment.stroke(backAtTop));
  EXPECT_EQ(backAtTop.area, top.area);
  EXPECT_NEAR(backAtTop.temperature / top.temperature, 1.0, 0.03);
}

// At the program's own piston speed (0.16, a quarter of the thermal vertical speed) the process is far
// from reversible: molecules leave the approaching piston faster than a slow piston would send them, and
// the receding piston takes less from them. Compression therefore heats more than even the ideal-gas
// adiabat, whose factor A0 / A1 is the least that hard disks (Z >= 1) gain; expansion cools; and after
// the full cycle the gas is warmer than it started, as the second law demands.
TEST(AdiabaticProcess, AtTheProgramsPistonSpeedCompressionHeatsExpansionCoolsAndTheCycleWarms) {
  PistonExperiment experiment(variant(Program::Brisken).startCount, 1);
  ASSERT_TRUE(experiment.settle());
  const GasCondition top = experiment.now();

  GasCondition bottom, backAtTop;
  ASSERT_TRUE(experiment.stroke(bottom));
  EXPECT_GT(bottom.temperature / top.temperature, top.area / bottom.area);

  ASSERT_TRUE(experiment.stroke(backAtTop));
  EXPECT_LT(backAtTop.temperature, bottom.temperature);
  EXPECT_GT(backAtTop.temperature, top.temperature);
}

}  // namespace
}  // namespace gas
