#include "tools/flight_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/random_source.h"

namespace gas {
namespace {

constexpr double kLargestCoordinate = 50;

double furthestCentre(const GasState& gas, const GasState::PerMolecule& x0, const GasState::PerMolecule& y0) {
  double furthest = 0;
  for (int k = 1; k <= gas.N; ++k) furthest = std::max(furthest, std::hypot(gas.x[k] - x0[k], gas.y[k] - y0[k]));
  return furthest;
}

// A gas flown as the run loop flies it, pass by pass, with events now and then that turn a molecule or two
// (faster or slower) and put a centre back a little, each told: at every look the bound holds every centre,
// and is not far above the furthest flight the speeds allow.
TEST(FlightBound, HoldsEveryCentreOverFlightAndEvents) {
  RandomSource random(5);
  for (const int n : {5, 200}) {
    GasState gas;
    gas.N = n;
    for (int k = 1; k <= n; ++k) {
      gas.x[k] = 40 * random.uniform();
      gas.y[k] = 30 * random.uniform();
      gas.vx[k] = 2 * random.uniform() - 1;
      gas.vy[k] = 2 * random.uniform() - 1;
    }
    const GasState::PerMolecule x0 = gas.x, y0 = gas.y;
    FlightBound bound;
    bound.restart(gas, 0, 0, kLargestCoordinate);
    double time = 0;
    double fastestEver = 0;
    for (int k = 1; k <= n; ++k) fastestEver = std::max(fastestEver, std::hypot(gas.vx[k], gas.vy[k]));
    for (int pass = 1; pass <= 2000; ++pass) {
      const double step = 0.002 * random.uniform();
      for (int k = 1; k <= n; ++k) {
        gas.x[k] += gas.vx[k] * step;
        gas.y[k] += gas.vy[k] * step;
      }
      time += step;
      if (random.uniform() < 0.3) {
        const int k = 1 + static_cast<int>(random.uniform() * n);
        const double speedUp = random.uniform() < 0.1 ? 3 : 1;
        gas.vx[k] = speedUp * (2 * random.uniform() - 1);
        gas.vy[k] = speedUp * (2 * random.uniform() - 1);
        gas.x[k] += 1e-3 * (random.uniform() - 0.5);  // put back on a wall
        fastestEver = std::max(fastestEver, std::hypot(gas.vx[k], gas.vy[k]));
        bound.disturbed(k);
      }
      if (pass % 7 == 0) {
        const double furthest = bound.furthest(gas, time, pass);
        const double actual = furthestCentre(gas, x0, y0);
        ASSERT_GE(furthest, actual) << n << " molecules, pass " << pass;
        ASSERT_LE(furthest, fastestEver * time + 0.05) << n << " molecules, pass " << pass;
      }
    }
  }
}

// Told of every molecule after each random jump (no flight at all): the bound is the furthest jump so far.
TEST(FlightBound, MeasuresTheDisturbedCentres) {
  GasState gas;
  gas.N = 3;
  FlightBound bound;
  bound.restart(gas, 0, 0, kLargestCoordinate);
  gas.x[2] = 0.5;
  bound.disturbed(2);
  EXPECT_NEAR(bound.furthest(gas, 1, 1), 0.5, 1e-12);
  gas.x[2] = 0.25;
  gas.y[3] = -0.75;
  bound.disturbed(2);
  bound.disturbed(3);
  EXPECT_NEAR(bound.furthest(gas, 2, 2), 0.75, 1e-12);
}

// Beyond what it can follow it gives no bound: every molecule changed, or more told than it keeps.
TEST(FlightBound, GivesNoBoundWhenEverythingMayHaveChanged) {
  GasState gas;
  gas.N = 5;
  FlightBound bound;
  bound.restart(gas, 0, 0, kLargestCoordinate);
  bound.disturbedAll();
  EXPECT_EQ(bound.furthest(gas, 1, 1), std::numeric_limits<double>::infinity());
  bound.restart(gas, 1, 1, kLargestCoordinate);
  for (int told = 0; told <= 2 * kMaxMolecules; ++told) bound.disturbed(1 + told % gas.N);
  EXPECT_EQ(bound.furthest(gas, 2, 2), std::numeric_limits<double>::infinity());
  bound.restart(gas, 2, 2, kLargestCoordinate);
  EXPECT_LT(bound.furthest(gas, 3, 3), 1e-12);  // a bound again, of the rounding alone
}

// Standing centres cannot be said to stay put to the last bit after many passes, each of which rounds: the
// bound grows with the passes, by units in the last place of the coordinates.
TEST(FlightBound, AllowsForTheRoundingOfEveryPass) {
  GasState gas;
  gas.N = 5;
  FlightBound bound;
  bound.restart(gas, 0, 0, kLargestCoordinate);
  const double afterMillion = bound.furthest(gas, 0, 1'000'000);
  EXPECT_GT(afterMillion, 0);
  EXPECT_LT(afterMillion, 1e-6);
  EXPECT_DOUBLE_EQ(bound.furthest(gas, 0, 2'000'000), 2 * afterMillion);
}

}  // namespace
}  // namespace gas
