#include "engine/collision_prediction.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace gas {

namespace {

void offer(GasState& gas, int i, double t, int code) {
  if (t < gas.t_ij[i]) {
    gas.t_ij[i] = t;
    gas.partner[i] = code;
  }
}

}  // namespace

bool pairCollisionTime(const GasState& gas, int i, int j, double& t) {
  const double dx = gas.x[i] - gas.x[j];
  const double dy = gas.y[i] - gas.y[j];
  const double dvx = gas.vx[i] - gas.vx[j];
  const double dvy = gas.vy[i] - gas.vy[j];
  const double b = dx * dvx + dy * dvy;
  if (b >= 0) return false;  // not approaching
  const double v2 = dvx * dvx + dvy * dvy;
  const double gap = dx * dx + dy * dy - 1.0;
  const double disc = b * b - v2 * gap;
  if (!(disc > 0)) return false;  // the paths miss or only graze
  // The earlier root of |r + v t| = 1, written as gap / (-b + sqrt(disc)) rather than
  // (-b - sqrt(disc)) / v2: the same number without the cancellation near contact.
  t = gap / (-b + std::sqrt(disc));
  return true;
}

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

// Calls found(k, t) for every molecule k in from..to that collides with molecule m, in increasing k.
// The screening pass has no branches, so that it vectorises; few pairs pass it, and only those pay for
// the square root and the division.
template <typename Found>
void sweepPairTimes(const GasState& gas, int m, int from, int to, Found found) {
  alignas(64) std::array<double, kMaxMolecules + 1> bs, discs, gaps;
  alignas(64) std::array<std::uint8_t, kMaxMolecules + 1> hits;
  const double xm = gas.x[m], ym = gas.y[m], vxm = gas.vx[m], vym = gas.vy[m];
  for (int k = from; k <= to; ++k) {
    const double dx = xm - gas.x[k];
    const double dy = ym - gas.y[k];
    const double dvx = vxm - gas.vx[k];
    const double dvy = vym - gas.vy[k];
    const double b = dx * dvx + dy * dvy;
    const double v2 = dvx * dvx + dvy * dvy;
    const double gap = dx * dx + dy * dy - 1.0;
    const double disc = b * b - v2 * gap;
    bs[k] = b;
    gaps[k] = gap;
    discs[k] = disc;
    hits[k] = (b < 0) & (disc > 0);
  }
  for (int k = from; k <= to; ++k) {
    if (hits[k]) found(k, gaps[k] / (-bs[k] + std::sqrt(discs[k])));
  }
}

}  // namespace

void predictWithHigherMolecules(GasState& gas, int i) {
  gas.t_ij[i] = gas.never;
  sweepPairTimes(gas, i, i + 1, gas.N, [&](int j, double t) { offer(gas, i, t, j); });
}

void predictForLowerMolecules(GasState& gas, int j) {
  sweepPairTimes(gas, j, 1, j - 1, [&](int i, double t) { offer(gas, i, t, j); });
}

}  // namespace gas
