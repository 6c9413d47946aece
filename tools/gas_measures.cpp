#include "tools/gas_measures.h"

#include <algorithm>
#include <cmath>

#include "engine/simd_lanes.h"

namespace gas {

double kineticEnergy(const GasState& gas) {
  double twice = 0;
  for (int k = 1; k <= gas.N; ++k) twice += gas.vx[k] * gas.vx[k] + gas.vy[k] * gas.vy[k];
  return twice / 2;
}

Momentum momentum(const GasState& gas) {
  Momentum p;
  for (int k = 1; k <= gas.N; ++k) {
    p.px += gas.vx[k];
    p.py += gas.vy[k];
  }
  return p;
}

double meanSquareSpeed(const GasState& gas) { return 2 * kineticEnergy(gas) / gas.N; }

double fractionLeftOf(const GasState& gas, double line) {
  int left = 0;
  for (int k = 1; k <= gas.N; ++k) {
    if (gas.x[k] < line) ++left;
  }
  return static_cast<double>(left) / gas.N;
}

namespace {

// Whether any centre lies outside the box: nearly never, so this quick pass comes before the exact search.
// Two running maxima, so that each molecule's comparison does not wait for the one before.
// How far molecules k..k + W - 1 lie beyond the walls (negative inside).
template <int W>
[[gnu::always_inline]] inline void furthestOutAt(typename Lanes<W>::Values& out, const GasState& gas, int k) {
  typename Lanes<W>::Values x, y;
  loadLanes<W>(x, gas.x, k);
  loadLanes<W>(y, gas.y, k);
  const typename Lanes<W>::Values sideways = -x < x - gas.LX ? x - gas.LX : -x;
  const typename Lanes<W>::Values upDown = -y < y - gas.LY ? y - gas.LY : -y;
  out = sideways < upDown ? upDown : sideways;
}

template <int W>
[[gnu::always_inline]] inline bool anyOutside(const GasState& gas) {
  using Many = Lanes<W>;
  typename Many::Values beyond[2] = {};
  int k = 1;
  for (; k + 2 * W - 1 <= gas.N; k += 2 * W) {
    for (int half = 0; half < 2; ++half) {
      typename Many::Values out;
      furthestOutAt<W>(out, gas, k + half * W);
      beyond[half] = beyond[half] < out ? out : beyond[half];
    }
  }
  for (; k + W - 1 <= gas.N; k += W) {
    typename Many::Values out;
    furthestOutAt<W>(out, gas, k);
    beyond[0] = beyond[0] < out ? out : beyond[0];
  }
  bool outside = false;
  for (int lane = 0; lane < W; ++lane) outside |= beyond[0][lane] > 0 || beyond[1][lane] > 0;
  for (; k <= gas.N; ++k) outside |= gas.x[k] < 0 || gas.x[k] > gas.LX || gas.y[k] < 0 || gas.y[k] > gas.LY;
  return outside;
}

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] bool anyOutsideAvx2(const GasState& gas) { return anyOutside<kAvx2Width>(gas); }
#endif

bool anyCentreOutside(const GasState& gas) {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return anyOutsideAvx2(gas);
#endif
  return anyOutside<kPlainWidth>(gas);
}

}  // namespace

double maxWallExcursion(const GasState& gas) {
  if (!anyCentreOutside(gas)) return 0;
  double furthest = 0;
  for (int k = 1; k <= gas.N; ++k) {
    furthest = std::max({furthest, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
  }
  return furthest;
}

}  // namespace gas
