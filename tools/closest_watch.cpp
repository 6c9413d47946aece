#include "tools/closest_watch.h"

#include <algorithm>
#include <array>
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
constexpr double kAllowedMove2 = kAllowedMove * kAllowedMove;

// How far (squared) molecules k..k + W - 1 lie from where they stood at the last sweep.
template <int W>
[[gnu::always_inline]] inline void moved2At(typename Lanes<W>::Values& moved2, const GasState& gas,
                                            const GasState::PerMolecule& xAtSweep,
                                            const GasState::PerMolecule& yAtSweep, int k) {
  typename Lanes<W>::Values x, y, x0, y0;
  loadLanes<W>(x, gas.x, k);
  loadLanes<W>(y, gas.y, k);
  loadLanes<W>(x0, xAtSweep, k);
  loadLanes<W>(y0, yAtSweep, k);
  const typename Lanes<W>::Values dx = x - x0;
  const typename Lanes<W>::Values dy = y - y0;
  moved2 = dx * dx + dy * dy;
}

// Whether any centre lies further than the allowed move from where it stood at the last sweep. Two
// running maxima, so that each molecule's comparison does not wait for the one before.
template <int W>
[[gnu::always_inline]] inline bool anyMovedPast(const GasState& gas, const GasState::PerMolecule& xAtSweep,
                                                const GasState::PerMolecule& yAtSweep) {
  using Many = Lanes<W>;
  typename Many::Values furthest2[2] = {};
  int k = 1;
  for (; k + 2 * W - 1 <= gas.N; k += 2 * W) {
    for (int half = 0; half < 2; ++half) {
      typename Many::Values moved2;
      moved2At<W>(moved2, gas, xAtSweep, yAtSweep, k + half * W);
      furthest2[half] = furthest2[half] < moved2 ? moved2 : furthest2[half];
    }
  }
  for (; k + W - 1 <= gas.N; k += W) {
    typename Many::Values moved2;
    moved2At<W>(moved2, gas, xAtSweep, yAtSweep, k);
    furthest2[0] = furthest2[0] < moved2 ? moved2 : furthest2[0];
  }
  bool past = false;
  for (int lane = 0; lane < W; ++lane) past |= furthest2[0][lane] > kAllowedMove2 || furthest2[1][lane] > kAllowedMove2;
  for (; k <= gas.N; ++k) {
    const double dx = gas.x[k] - xAtSweep[k];
    const double dy = gas.y[k] - yAtSweep[k];
    past |= dx * dx + dy * dy > kAllowedMove2;
  }
  return past;
}

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] bool anyMovedPastAvx2(const GasState& gas, const GasState::PerMolecule& xAtSweep,
                                              const GasState::PerMolecule& yAtSweep) {
  return anyMovedPast<kAvx2Width>(gas, xAtSweep, yAtSweep);
}
#endif

}  // namespace

bool ClosestPairWatch::movedPastMargin(const GasState& gas) const {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return anyMovedPastAvx2(gas, xAtSweep_, yAtSweep_);
#endif
  return anyMovedPast<kPlainWidth>(gas, xAtSweep_, yAtSweep_);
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
  // Four running minima, so that each pair's comparison does not wait for the one before; the smallest
  // of them is the same number whatever the order.
  constexpr std::size_t kChains = 4;
  std::array<double, kChains> closest2;
  closest2.fill(std::numeric_limits<double>::infinity());
  const auto distance2 = [&gas](const std::pair<int, int>& pair) {
    const double dx = gas.x[pair.second] - gas.x[pair.first];
    const double dy = gas.y[pair.second] - gas.y[pair.first];
    return dx * dx + dy * dy;
  };
  std::size_t c = 0;
  for (; c + kChains <= candidateCount_; c += kChains) {
    for (std::size_t chain = 0; chain < kChains; ++chain) {
      closest2[chain] = std::min(closest2[chain], distance2(candidates_[c + chain]));
    }
  }
  for (; c < candidateCount_; ++c) closest2[0] = std::min(closest2[0], distance2(candidates_[c]));
  // The square root of the smallest square, as the full sweep takes it.
  smallest_ = std::min(smallest_, std::sqrt(*std::min_element(closest2.begin(), closest2.end())));
  return smallest_;
}

}  // namespace gas
