#pragma once

#include "engine/gas_state.h"
#include "engine/simd_lanes.h"

// selectEarliestEvent, W entries at a time; inlined into its AVX2 and plain builds.

namespace gas::scan {

// Independent running minima, so that the comparisons of one pass overlap.
inline constexpr int kMinimumChains = 4;

// The scan in index order keeps the first entry strictly below everything before it: the lowest index
// holding the smallest time. Found in two passes: the smallest time, lane by lane with the scan's
// comparison, then the first index that holds it.
template <int W>
[[gnu::always_inline]] inline void selectEarliest(const GasState& gas, int& i, int& j, double& t) {
  using Values = typename Lanes<W>::Values;
  const int n = gas.N;
  if (n < kMinimumChains * W) {  // too few for the groups: the scan itself
    t = gas.never;
    for (int k = 1; k <= n; ++k) {
      if (gas.t_ij[k] < t) {
        t = gas.t_ij[k];
        i = k;
      }
    }
    j = gas.partner[i];
    return;
  }
  Values never;
  broadcast<W>(never, gas.never);
  Values least[kMinimumChains];
  for (Values& chain : least) chain = never;
  int k = 1;
  for (; k + kMinimumChains * W - 1 <= n; k += kMinimumChains * W) {
    for (int c = 0; c < kMinimumChains; ++c) {
      Values times;
      loadLanes<W>(times, gas.t_ij, k + c * W);
      least[c] = times < least[c] ? times : least[c];
    }
  }
  for (; k <= n; k += W) {
    const int start = k + W - 1 <= n ? k : n - (W - 1);
    Values times;
    loadLanes<W>(times, gas.t_ij, start);
    typename Lanes<W>::Mask rest;
    lanesBetween<W>(rest, start, k, n);
    times = rest ? times : never;
    least[0] = times < least[0] ? times : least[0];
  }
  for (int c = 1; c < kMinimumChains; ++c) least[0] = least[c] < least[0] ? least[c] : least[0];
  t = gas.never;
  for (int lane = 0; lane < W; ++lane) {
    if (least[0][lane] < t) t = least[0][lane];
  }
  if (t < gas.never) {
    Values smallest;
    broadcast<W>(smallest, t);
    for (k = 1; k + W - 1 <= n; k += W) {
      Values times;
      loadLanes<W>(times, gas.t_ij, k);
      if (anyLane<W>(times == smallest)) break;
    }
    while (!(gas.t_ij[k] == t)) ++k;
    i = k;
    t = gas.t_ij[k];
  }
  j = gas.partner[i];
}

}  // namespace gas::scan
