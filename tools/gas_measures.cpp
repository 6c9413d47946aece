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

// Molecules k..k + W - 1: how far (squared) each lies from where it stood, and how far beyond the walls
// (negative inside).
template <int W>
[[gnu::always_inline]] inline void reachAt(typename Lanes<W>::Values& moved2, typename Lanes<W>::Values& out,
                                           const GasState& gas, const GasState::PerMolecule& xFrom,
                                           const GasState::PerMolecule& yFrom, int k) {
  typename Lanes<W>::Values x, y, x0, y0;
  loadLanes<W>(x, gas.x, k);
  loadLanes<W>(y, gas.y, k);
  loadLanes<W>(x0, xFrom, k);
  loadLanes<W>(y0, yFrom, k);
  const typename Lanes<W>::Values dx = x - x0;
  const typename Lanes<W>::Values dy = y - y0;
  moved2 = dx * dx + dy * dy;
  const typename Lanes<W>::Values sideways = -x < x - gas.LX ? x - gas.LX : -x;
  const typename Lanes<W>::Values upDown = -y < y - gas.LY ? y - gas.LY : -y;
  out = sideways < upDown ? upDown : sideways;
}

// Two running maxima of each, so that each molecule's comparison does not wait for the one before. Both
// start at 0, so that a centre inside (or on a wall, where -0 is not above 0) leaves the excursion at 0.
template <int W>
[[gnu::always_inline]] inline CentreReach reach(const GasState& gas, const GasState::PerMolecule& xFrom,
                                                const GasState::PerMolecule& yFrom) {
  using Many = Lanes<W>;
  typename Many::Values furthest2[2] = {}, beyond[2] = {};
  const auto keepLargest = [&](int k, int chain) {
    typename Many::Values moved2, out;
    reachAt<W>(moved2, out, gas, xFrom, yFrom, k);
    furthest2[chain] = furthest2[chain] < moved2 ? moved2 : furthest2[chain];
    beyond[chain] = beyond[chain] < out ? out : beyond[chain];
  };
  int k = 1;
  for (; k + 2 * W - 1 <= gas.N; k += 2 * W) {
    keepLargest(k, 0);
    keepLargest(k + W, 1);
  }
  for (; k + W - 1 <= gas.N; k += W) keepLargest(k, 0);
  CentreReach r;
  for (int lane = 0; lane < W; ++lane) {
    r.furthestMove2 = std::max({r.furthestMove2, furthest2[0][lane], furthest2[1][lane]});
    r.wallExcursion = std::max({r.wallExcursion, beyond[0][lane], beyond[1][lane]});
  }
  for (; k <= gas.N; ++k) {
    const double dx = gas.x[k] - xFrom[k];
    const double dy = gas.y[k] - yFrom[k];
    r.furthestMove2 = std::max(r.furthestMove2, dx * dx + dy * dy);
    r.wallExcursion = std::max({r.wallExcursion, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
  }
  return r;
}

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] CentreReach reachAvx2(const GasState& gas, const GasState::PerMolecule& xFrom,
                                              const GasState::PerMolecule& yFrom) {
  return reach<kAvx2Width>(gas, xFrom, yFrom);
}
#endif

}  // namespace

CentreReach centreReach(const GasState& gas, const GasState::PerMolecule& xFrom, const GasState::PerMolecule& yFrom) {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return reachAvx2(gas, xFrom, yFrom);
#endif
  return reach<kPlainWidth>(gas, xFrom, yFrom);
}

}  // namespace gas
