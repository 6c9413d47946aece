#include "tools/flight_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gas {

namespace {
// A pass errs by at most a few units in the last place of the largest coordinate (the product and the sum
// that move a centre) and of the time (the step added to it, times the fastest speed): this many of them.
constexpr double kRoundingPerPass = 1.0 / (1LL << 50);
}  // namespace

void FlightBound::restart(const GasState& gas, double time, std::int64_t passes, double largestCoordinate) {
  // Four running maxima, so that each speed's comparison does not wait for the one before.
  std::array<double, 4> fastest2{};
  int k = 1;
  for (; k + 3 <= gas.N; k += 4) {
    for (int chain = 0; chain < 4; ++chain) {
      const double speed2 = gas.vx[k + chain] * gas.vx[k + chain] + gas.vy[k + chain] * gas.vy[k + chain];
      fastest2[chain] = std::max(fastest2[chain], speed2);
    }
  }
  for (; k <= gas.N; ++k) fastest2[0] = std::max(fastest2[0], gas.vx[k] * gas.vx[k] + gas.vy[k] * gas.vy[k]);
  fastest2_ = *std::max_element(fastest2.begin(), fastest2.end());
  fastest_ = std::sqrt(fastest2_);
  ahead_ = 0;
  since_ = time;
  passesAtStart_ = passes;
  largestCoordinate_ = largestCoordinate;
  count_ = 0;
}

double FlightBound::furthest(const GasState& gas, const GasState::PerMolecule& xFrom,
                             const GasState::PerMolecule& yFrom, double time, std::int64_t passes) {
  if (count_ > noted_.size()) return std::numeric_limits<double>::infinity();
  const double flown = fastest_ * (time - since_);
  if (count_ > 0) {
    // A disturbed centre flies on from here at its new speed, which the fastest speed now covers: its
    // distance from where it was, less what the fastest speed allows by now, is how far ahead of that
    // allowance it may stay. The same allowance holds for all of them, so only the furthest is kept, and
    // its root taken only when it lies beyond the bound so far.
    double moved2 = 0;
    double fastest2 = fastest2_;
    for (std::size_t n = 0; n < count_; ++n) {
      const int k = noted_[n];
      fastest2 = std::max(fastest2, gas.vx[k] * gas.vx[k] + gas.vy[k] * gas.vy[k]);
      const double dx = gas.x[k] - xFrom[k];
      const double dy = gas.y[k] - yFrom[k];
      moved2 = std::max(moved2, dx * dx + dy * dy);
    }
    count_ = 0;
    const double bound = ahead_ + flown;
    if (moved2 > bound * bound) ahead_ = std::max(ahead_, std::sqrt(moved2) - flown);
    if (fastest2 > fastest2_) {
      // The new speed counts from the instant it was measured: what it adds from the reference instant up
      // to now is taken back from the allowance ahead.
      fastest2_ = fastest2;
      const double faster = std::sqrt(fastest2);
      ahead_ -= (faster - fastest_) * (time - since_);
      fastest_ = faster;
    }
  }
  const double rounding =
      static_cast<double>(passes - passesAtStart_) * (largestCoordinate_ + fastest_ * std::abs(time)) * kRoundingPerPass;
  return ahead_ + fastest_ * (time - since_) + rounding;
}

}  // namespace gas
