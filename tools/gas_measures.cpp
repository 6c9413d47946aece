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

// The extremes of the centres and the furthest move, W molecules at a time in two sets of running values, so
// that each molecule's comparison does not wait for the one before. The centre furthest beyond a wall is
// the leftmost, rightmost, lowest or highest one: x - LX is rounded the same way for every x, so the
// largest x gives the largest of them.
template <int W>
struct Extremes {
  using Values = typename Lanes<W>::Values;
  Values furthest2, xLow, xHigh, yLow, yHigh;

  [[gnu::always_inline]] void take(const GasState& gas, const GasState::PerMolecule& xFrom,
                                   const GasState::PerMolecule& yFrom, int k) {
    Values x, y, x0, y0;
    loadLanes<W>(x, gas.x, k);
    loadLanes<W>(y, gas.y, k);
    loadLanes<W>(x0, xFrom, k);
    loadLanes<W>(y0, yFrom, k);
    const Values dx = x - x0;
    const Values dy = y - y0;
    const Values moved2 = dx * dx + dy * dy;
    furthest2 = furthest2 < moved2 ? moved2 : furthest2;
    xLow = x < xLow ? x : xLow;
    xHigh = xHigh < x ? x : xHigh;
    yLow = y < yLow ? y : yLow;
    yHigh = yHigh < y ? y : yHigh;
  }
};

template <int W>
[[gnu::always_inline]] inline CentreReach reach(const GasState& gas, const GasState::PerMolecule& xFrom,
                                                const GasState::PerMolecule& yFrom) {
  // Starting inside the box, at 0 moved: the extremes of no centres leave the excursion at 0.
  Extremes<W> e[2];
  for (Extremes<W>& chain : e) {
    broadcast<W>(chain.furthest2, 0);
    broadcast<W>(chain.xLow, 0);
    broadcast<W>(chain.xHigh, 0);
    broadcast<W>(chain.yLow, 0);
    broadcast<W>(chain.yHigh, 0);
  }
  int k = 1;
  for (; k + 2 * W - 1 <= gas.N; k += 2 * W) {
    e[0].take(gas, xFrom, yFrom, k);
    e[1].take(gas, xFrom, yFrom, k + W);
  }
  for (; k + W - 1 <= gas.N; k += W) e[0].take(gas, xFrom, yFrom, k);
  double furthest2 = 0, xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
  for (const Extremes<W>& chain : e) {
    for (int lane = 0; lane < W; ++lane) {
      furthest2 = std::max(furthest2, chain.furthest2[lane]);
      xLow = std::min(xLow, chain.xLow[lane]);
      xHigh = std::max(xHigh, chain.xHigh[lane]);
      yLow = std::min(yLow, chain.yLow[lane]);
      yHigh = std::max(yHigh, chain.yHigh[lane]);
    }
  }
  for (; k <= gas.N; ++k) {
    const double dx = gas.x[k] - xFrom[k];
    const double dy = gas.y[k] - yFrom[k];
    furthest2 = std::max(furthest2, dx * dx + dy * dy);
    xLow = std::min(xLow, gas.x[k]);
    xHigh = std::max(xHigh, gas.x[k]);
    yLow = std::min(yLow, gas.y[k]);
    yHigh = std::max(yHigh, gas.y[k]);
  }
  // 0 first, so that a centre on a wall (-0 beyond it) leaves the excursion at 0.
  return {furthest2, std::max({0.0, -xLow, xHigh - gas.LX, -yLow, yHigh - gas.LY})};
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
