#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/programs.h"
#include "tools/experiment.h"

namespace gas {
namespace {

constexpr int kMolecules = 200;
constexpr int kBins = 20;
// The chi-square statistic of kBins equally likely bins has kBins - 1 degrees of freedom: a sample from the
// right distribution exceeds 43.8 once in a thousand times.
constexpr double kChiSquareAtOneInAThousand = 43.8;

// The velocity components of Corvale's gas after `events` collisions and wall reflections, one run a seed,
// the runs independent of each other.
std::vector<double> componentsAfter(std::int64_t events, int seeds) {
  std::vector<double> components;
  for (int seed = 1; seed <= seeds; ++seed) {
    ExperimentOptions options;
    options.program = findProgram("corvale");
    options.n = kMolecules;
    options.seed = seed;
    options.box = moleculeBox(Program::Corvale);
    options.stop = StopRule::AfterEvents;
    options.untilEvents = events;
    const ExperimentResult result = runExperiment(options);
    for (const Velocity& v : result.finalVelocities) {
      components.push_back(v.vx);
      components.push_back(v.vy);
    }
  }
  return components;
}

double normalCdf(double x, double sigma) { return 0.5 * std::erfc(-x / (sigma * std::sqrt(2.0))); }

// Pearson's statistic against the Gaussian of variance sigma^2, over bins of equal expected count.
double chiSquare(const std::vector<double>& components, double sigma) {
  std::vector<int> observed(kBins, 0);
  for (double v : components) {
    const int bin = std::min(kBins - 1, static_cast<int>(normalCdf(v, sigma) * kBins));
    ++observed[static_cast<std::size_t>(bin)];
  }
  const double expected = static_cast<double>(components.size()) / kBins;
  double statistic = 0;
  for (int count : observed) statistic += (count - expected) * (count - expected) / expected;
  return statistic;
}

// Every molecule starts with speed v0 = 1.2 to the right, so the energy per molecule is v0^2 / 2 for good;
// at equilibrium each velocity component is Gaussian with that variance.
TEST(CorvaleEquilibrium, VelocityComponentsFollowTheGaussianOfTheStartEnergy) {
  const double sigma = variant(Program::Corvale).v0 / std::sqrt(2.0);
  const std::vector<double> settled = componentsAfter(200 * kMolecules, 6);
  EXPECT_LT(chiSquare(settled, sigma), kChiSquareAtOneInAThousand);

  // The same test tells a gas that has not yet forgotten its start from one that has.
  const std::vector<double> early = componentsAfter(kMolecules, 6);
  EXPECT_GT(chiSquare(early, sigma), 10 * kChiSquareAtOneInAThousand);
}

}  // namespace
}  // namespace gas
