#include "engine/collision_prediction.h"

#include <cmath>

#include "engine/pair_sweeps.h"

namespace gas {

using sweeps::offer;

bool pairCollisionTime(const GasState& gas, int i, int j, double& t) { return sweeps::pairTime(gas, i, j, t); }

void predictPairCollision(GasState& gas, int i, int j) {
  double t;
  if (pairCollisionTime(gas, i, j, t)) offer(gas, i, t, j);
}

void predictWallEvent(GasState& gas, int i) {
  const double x = gas.x[i], y = gas.y[i], vx = gas.vx[i], vy = gas.vy[i];
  if (vx < 0) {
    offer(gas, i, -x / vx, kLeftWall);
  } else if (vx > 0) {
    offer(gas, i, (gas.LX - x) / vx, kRightWall);
  }
  if (gas.topWall == TopWall::Fixed) {
    if (vy < 0) {
      offer(gas, i, -y / vy, kBottomWall);
    } else if (vy > 0) {
      offer(gas, i, (gas.LY - y) / vy, kTopWall);
    }
    return;
  }
  // The piston at LY moves with vp: a molecule meets it when y + vy t = LY + vp t. A molecule moving
  // down more slowly than a descending piston is a candidate for both the floor and the piston.
  if (vy < 0) offer(gas, i, -y / vy, kBottomWall);
  if (vy > gas.vp) offer(gas, i, (gas.LY - y) / (vy - gas.vp), kTopWall);
}

namespace {

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] void predictAboveAvx2(GasState& gas, int i) { sweeps::predictAbove<kAvx2Width>(gas, i); }
[[gnu::target("avx2")]] void predictBelowAvx2(GasState& gas, int j) { sweeps::predictBelow<kAvx2Width>(gas, j); }
#endif

}  // namespace

void predictWithHigherMolecules(GasState& gas, int i) {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return predictAboveAvx2(gas, i);
#endif
  sweeps::predictAbove<kPlainWidth>(gas, i);
}

void predictForLowerMolecules(GasState& gas, int j) {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return predictBelowAvx2(gas, j);
#endif
  sweeps::predictBelow<kPlainWidth>(gas, j);
}

}  // namespace gas
