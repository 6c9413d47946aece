#include "tools/closest_watch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/simd_lanes.h"

namespace gas {

namespace {
// The margin in molecule diameters: wider sweeps less often and measures more pairs at every look.
constexpr double kMargin = 1.25;
// A centre may move this far before the pairs are swept afresh: two of them closing in on each other then
// close a gap of at most 0.9 of the margin, which leaves the rest for rounding, many times over.
constexpr double kAllowedMove = 0.45 * kMargin;
}  // namespace

bool ClosestPairWatch::movedPastMargin(const GasState& gas) const {
  constexpr double kAllowedMove2 = kAllowedMove * kAllowedMove;
  using Two = Lanes<kPlainWidth>;
  Two::Values furthest2{};
  int k = 1;
  for (; k + 1 <= gas.N; k += 2) {
    Two::Values x, y, x0, y0;
    loadLanes<kPlainWidth>(x, gas.x, k);
    loadLanes<kPlainWidth>(y, gas.y, k);
    loadLanes<kPlainWidth>(x0, xAtSweep_, k);
    loadLanes<kPlainWidth>(y0, yAtSweep_, k);
    const Two::Values dx = x - x0;
    const Two::Values dy = y - y0;
    const Two::Values moved2 = dx * dx + dy * dy;
    furthest2 = furthest2 < moved2 ? moved2 : furthest2;
  }
  if (furthest2[0] > kAllowedMove2 || furthest2[1] > kAllowedMove2) return true;
  if (k > gas.N) return false;
  const double dx = gas.x[k] - xAtSweep_[k];
  const double dy = gas.y[k] - yAtSweep_[k];
  return dx * dx + dy * dy > kAllowedMove2;
}

void ClosestPairWatch::sweepAfresh(const GasState& gas) {
  candidateCount_ = sweep_.pairsWithin(gas, smallest_ + kMargin, candidates_);
  for (int k = 1; k <= gas.N; ++k) {
    xAtSweep_[k] = gas.x[k];
    yAtSweep_[k] = gas.y[k];
  }
}

double ClosestPairWatch::look(const GasState& gas) {
  if (!looked_) {
    looked_ = true;
    smallest_ = sweep_.minDistance(gas);
    sweepAfresh(gas);
    return smallest_;
  }
  if (movedPastMargin(gas)) sweepAfresh(gas);
  double closest2 = std::numeric_limits<double>::infinity();
  for (std::size_t c = 0; c < candidateCount_; ++c) {
    const auto [i, j] = candidates_[c];
    const double dx = gas.x[j] - gas.x[i];
    const double dy = gas.y[j] - gas.y[i];
    closest2 = std::min(closest2, dx * dx + dy * dy);
  }
  // The square root of the smallest square, as the full sweep takes it.
  smallest_ = std::min(smallest_, std::sqrt(closest2));
  return smallest_;
}

}  // namespace gas
