#include "tools/flight_bound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/simd_lanes.h"

namespace gas {

namespace {
// A pass errs by at most a few units in the last place of the largest coordinate (the product and the sum
// that move a centre) and of the time (the step added to it, times the fastest speed): this many of them.
constexpr double kRoundingPerPass = 1.0 / (1LL << 50);

// The centres kept as they are, W at a time, and the largest speed squared, in running maxima so that each
// comparison does not wait for the one before.
template <int W>
[[gnu::always_inline]] inline double startFrom(const GasState& gas, GasState::PerMolecule& x0,
                                               GasState::PerMolecule& y0) {
  using Values = typename Lanes<W>::Values;
  Values fastest2;
  broadcast<W>(fastest2, 0);
  int k = 1;
  for (; k + W - 1 <= gas.N; k += W) {
    Values x, y, vx, vy;
    loadLanes<W>(x, gas.x, k);
    loadLanes<W>(y, gas.y, k);
    loadLanes<W>(vx, gas.vx, k);
    loadLanes<W>(vy, gas.vy, k);
    std::memcpy(&x0[k], &x, sizeof x);
    std::memcpy(&y0[k], &y, sizeof y);
    const Values speed2 = vx * vx + vy * vy;
    fastest2 = fastest2 < speed2 ? speed2 : fastest2;
  }
  double fastest = 0;
  for (int lane = 0; lane < W; ++lane) fastest = std::max(fastest, fastest2[lane]);
  for (; k <= gas.N; ++k) {
    x0[k] = gas.x[k];
    y0[k] = gas.y[k];
    fastest = std::max(fastest, gas.vx[k] * gas.vx[k] + gas.vy[k] * gas.vy[k]);
  }
  return fastest;
}

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] double startFromAvx2(const GasState& gas, GasState::PerMolecule& x0,
                                             GasState::PerMolecule& y0) {
  return startFrom<kAvx2Width>(gas, x0, y0);
}
#endif

}  // namespace

void FlightBound::restart(const GasState& gas, double time, std::int64_t passes, double largestCoordinate) {
#if GAS_AVX2_BUILD
  fastest2_ = useAvx2Build(gas.N) ? startFromAvx2(gas, x0_, y0_) : startFrom<kPlainWidth>(gas, x0_, y0_);
#else
  fastest2_ = startFrom<kPlainWidth>(gas, x0_, y0_);
#endif
  fastest_ = std::sqrt(fastest2_);
  ahead_ = 0;
  since_ = time;
  passesAtStart_ = passes;
  largestCoordinate_ = largestCoordinate;
  count_ = 0;
}

double FlightBound::furthest(const GasState& gas, double time, std::int64_t passes) {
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
      const double dx = gas.x[k] - x0_[k];
      const double dy = gas.y[k] - y0_[k];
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
