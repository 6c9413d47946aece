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

double maxWallExcursion(const GasState& gas) {
  // Centres lie inside nearly always: a pass two at a time says so before the exact search.
  using Two = Lanes<kPlainWidth>;
  Two::Values beyond{};
  int k = 1;
  for (; k + 1 <= gas.N; k += 2) {
    Two::Values x, y;
    loadLanes<kPlainWidth>(x, gas.x, k);
    loadLanes<kPlainWidth>(y, gas.y, k);
    const Two::Values sideways = -x < x - gas.LX ? x - gas.LX : -x;
    const Two::Values upDown = -y < y - gas.LY ? y - gas.LY : -y;
    beyond = beyond < sideways ? sideways : beyond;
    beyond = beyond < upDown ? upDown : beyond;
  }
  const bool lastOutside =
      k == gas.N && (gas.x[k] < 0 || gas.x[k] > gas.LX || gas.y[k] < 0 || gas.y[k] > gas.LY);
  if (!(beyond[0] > 0) && !(beyond[1] > 0) && !lastOutside) return 0;
  double furthest = 0;
  for (int k = 1; k <= gas.N; ++k) {
    furthest = std::max({furthest, -gas.x[k], gas.x[k] - gas.LX, -gas.y[k], gas.y[k] - gas.LY});
  }
  return furthest;
}

}  // namespace gas
