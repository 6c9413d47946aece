#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/engine/engine_test_support.h"
#include "engine/run_loop.h"

namespace gas {
namespace {

constexpr int kCount = 150;
constexpr double kSettlingTime = 100;  // some 30 collisions per molecule
constexpr double kSampleSpacing = 5;   // about two mean free times between velocity samples
constexpr double kEndTime = 1100;

// Henderson's equation of state for hard disks of diameter 1 at packing fraction eta.
double hendersonCompressibility(double eta) { return (1 + eta * eta / 8) / ((1 - eta) * (1 - eta)); }

// The walls hold a layer of extra molecules, (2/3) n^2 per unit length to first order in the density n,
// so the gas away from them is thinner than N over the area.
double bulkDensity(double count, double area, double perimeter) {
  const double layer = 2.0 / 3.0 * perimeter;
  return (-area + std::sqrt(area * area + 4 * layer * count)) / (2 * layer);
}

// Corvale starts every molecule at the same velocity; pair collisions alone must bring the gas to the
// Maxwell distribution (Gaussian components with variance kT = E/N, kurtosis 3) and to the hard-disk
// pressure on the walls.
TEST(Equilibrium, CorvaleSettlesIntoMaxwellVelocitiesAndTheHardDiskPressure) {
  GasState gas = test::placedGas(Program::Corvale, kCount, 11);
  const double kT = test::meanKineticEnergy(gas);
  RunLoop loop(variant(Program::Corvale), gas);
  double wallImpulse = 0;
  bool measuring = false;
  loop.hooks.eventResolved = [&](const ResolvedEvent& e) {
    if (measuring && e.j < 0) wallImpulse += e.impulse;
  };
  loop.prepare(1.0);
  ASSERT_TRUE(test::runUntil(loop, [&] { return loop.simulatedTime() >= kSettlingTime; }));
  measuring = true;
  const double start = loop.simulatedTime();

  double samples = 0, sumX2 = 0, sumY2 = 0, sum4 = 0;
  for (double t = start; t < kEndTime; t += kSampleSpacing) {
    ASSERT_TRUE(test::runUntil(loop, [&] { return loop.simulatedTime() >= t; }));
    for (int k = 1; k <= gas.N; ++k) {
      const double vx2 = gas.vx[k] * gas.vx[k], vy2 = gas.vy[k] * gas.vy[k];
      samples += 1;
      sumX2 += vx2;
      sumY2 += vy2;
      sum4 += vx2 * vx2 + vy2 * vy2;
    }
  }
  // 30 000 samples per component, correlated in time: the spread of each ratio is about 0.015.
  EXPECT_NEAR(sumX2 / samples / kT, 1, 0.05);
  EXPECT_NEAR(sumY2 / samples / kT, 1, 0.05);
  // A gas that never thermalised keeps one speed, whose components have a kurtosis of 1.5.
  EXPECT_NEAR(sum4 / (2 * samples) / (kT * kT), 3, 0.2);

  // The force per unit length on the walls against n kT Z: they agree to a few tenths of a per cent, while
  // the molecules' own size raises the pressure 18 % above the ideal gas's.
  const double elapsed = loop.simulatedTime() - start;
  const double pressure = wallImpulse / (2 * (gas.LX + gas.LY) * elapsed);
  const double n = bulkDensity(kCount, gas.LX * gas.LY, 2 * (gas.LX + gas.LY));
  const double expected = n * kT * hendersonCompressibility(std::numbers::pi / 4 * n);
  EXPECT_NEAR(pressure / expected, 1, 0.01);
}

}  // namespace
}  // namespace gas
