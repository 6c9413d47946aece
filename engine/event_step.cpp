#include "engine/event_step.h"

#include "engine/collision_prediction.h"

namespace gas {

void selectEarliestEvent(const GasState& gas, int& i, int& j, double& t) {
  t = gas.never;
  for (int k = 1; k <= gas.N; ++k) {
    if (gas.t_ij[k] < t) {
      t = gas.t_ij[k];
      i = k;
    }
  }
  j = gas.partner[i];
}

void advanceMolecules(GasState& gas, double dt) {
  for (int k = 1; k <= gas.N; ++k) {
    gas.t_ij[k] -= dt;
    gas.x[k] += gas.vx[k] * dt;
    gas.y[k] += gas.vy[k] * dt;
  }
}

void resolveEvent(GasState& gas, int i, int j) {
  switch (j) {
    case kLeftWall:
      gas.vx[i] = -gas.vx[i];
      gas.x[i] = 0;
      return;
    case kRightWall:
      gas.vx[i] = -gas.vx[i];
      gas.x[i] = gas.LX;
      return;
    case kBottomWall:
      gas.vy[i] = -gas.vy[i];
      gas.y[i] = 0;
      return;
    case kTopWall:
      gas.y[i] = gas.LY;
      // vy - vp changes sign; with the piston at rest this is the fixed-wall reflection.
      gas.vy[i] = gas.topWall == TopWall::Piston ? 2.0 * gas.vp - gas.vy[i] : -gas.vy[i];
      return;
    default:
      break;
  }
  // Equal masses at contact distance 1: the separation serves as the unit normal.
  const double dx = gas.x[i] - gas.x[j];
  const double dy = gas.y[i] - gas.y[j];
  const double b = dx * (gas.vx[i] - gas.vx[j]) + dy * (gas.vy[i] - gas.vy[j]);
  gas.vx[i] -= b * dx;
  gas.vx[j] += b * dx;
  gas.vy[i] -= b * dy;
  gas.vy[j] += b * dy;
}

void repairAfterEvent(GasState& gas, int i, int j) {
  const bool pair = j > 0;
  for (int k = 1; k <= gas.N; ++k) {
    const int p = gas.partner[k];
    if (k == i || p == i || (pair && (k == j || p == j))) {
      predictWithHigherMolecules(gas, k);
      predictWallEvent(gas, k);
    }
  }
  predictForLowerMolecules(gas, i);
  if (pair) predictForLowerMolecules(gas, j);
}

}  // namespace gas
