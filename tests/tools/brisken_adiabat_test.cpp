#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/tools/command_run.h"
#include "tools/experiment.h"

namespace gas {
namespace {

// The temperature factor of a slow adiabatic change of a hard-disk gas from packing fraction eta0 to eta1.
// With E = N T and P A = N T Z(eta), dE = -P dA gives d ln T = Z(eta) d ln eta; Henderson's equation of
// state for hard disks, Z = (1 + eta^2 / 8) / (1 - eta)^2 (Mol. Phys. 30, 971 (1975), good to a fraction of
// a percent up to eta = 0.5), integrates to
//   T1 / T0 = (eta1 / eta0) ((1 - eta0) / (1 - eta1))^(7/8) exp(9/8 (1 / (1 - eta1) - 1 / (1 - eta0))),
// whose first factor, A0 / A1, is the ideal-gas adiabat of two dimensions.
double hendersonAdiabatFactor(double eta0, double eta1) {
  return (eta1 / eta0) * std::pow((1 - eta0) / (1 - eta1), 7.0 / 8) *
         std::exp(9.0 / 8 * (1 / (1 - eta1) - 1 / (1 - eta0)));
}

// The packing fraction over the area the centres can reach.
double packingFraction(int n, double LX, double LY) { return n * std::numbers::pi / (4 * LX * LY); }

ExperimentResult brisken(int seed, const std::vector<std::string>& pistonAndStop) {
  std::vector<std::string> args{"--program", "brisken", "--seed", std::to_string(seed)};
  args.insert(args.end(), pistonAndStop.begin(), pistonAndStop.end());
  return runExperiment(optionsFrom(args));
}

// The program's own gas (150 molecules) and piston (LY0 / 200 per time unit, a quarter of the molecules'
// vertical thermal speed) run through the real loop by the experiment runner. The mean free path is a few
// diameters, far below the box's height, so the gas next to the piston moves with it and the compression
// stays close to the slow, reversible hard-disk adiabat (5.47 here, against 3.33 for an ideal gas); what
// the finite speed adds is dissipation, a few per cent of heating that the expansion does not take back.
// Over these eight starting samples the heating was 2 % below the adiabat (single runs 1 % to 3 % below,
// over twenty samples 5 % below to 1 % above; the reachable area used for the packing fraction overstates
// it a little) and the cycle left the gas 8 % warmer; 4 % and 12 % are allowed.
TEST(BriskenAdiabat, ACompressionTo30PercentHeatsAsTheHardDiskAdiabatAndTheExpansionUndoesMostOfIt) {
  constexpr int kSeeds = 8;
  constexpr double kBottomTime = 145;  // the stroke takes 0.7 * 200 = 140 time units
  constexpr double kCycleTime = 300;
  double heatingOverAdiabat = 0;
  double cycleWarming = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const ExperimentResult down =
        brisken(seed, {"--until-time", std::to_string(kBottomTime), "--at", "0", "piston"});
    ASSERT_EQ(down.pistonStops, 1);
    const double eta0 = packingFraction(down.n, down.LX, down.LY0);
    const double eta1 = packingFraction(down.n, down.LX, down.LY);
    heatingOverAdiabat +=
        down.kineticEnergyFinal / down.kineticEnergyInitial / hendersonAdiabatFactor(eta0, eta1) / kSeeds;

    const ExperimentResult cycle = brisken(seed, {"--until-time", std::to_string(kCycleTime), "--at", "0", "piston",
                                                  "--at", std::to_string(kBottomTime), "piston"});
    ASSERT_EQ(cycle.pistonStops, 2);
    ASSERT_EQ(cycle.LY, cycle.LY0);
    cycleWarming += cycle.kineticEnergyFinal / cycle.kineticEnergyInitial / kSeeds;
  }
  EXPECT_NEAR(heatingOverAdiabat, 1.0, 0.04);
  EXPECT_GT(cycleWarming, 1.0);
  EXPECT_LT(cycleWarming, 1.12);
}

}  // namespace
}  // namespace gas
