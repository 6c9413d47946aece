/*
 * Computes the run loop's step. For Corvale's 150 molecules it is (150/50)^0.4 × 0.003 ≈ 0.00466
 * times the speed factor.
 */
#include "engine/time_step.h"

#include <cmath>

namespace gas {

double timeStep(const ProgramVariant& v, int N, double speedFactor) {
  constexpr double kGrowthExponent = 0.4;
  return std::pow(N / v.dtReferenceCount, kGrowthExponent) * v.dtAtReference * speedFactor;
}

}  // namespace gas
