#include "engine/collision_prediction.h"

#include <cmath>

#include "engine/simd_lanes.h"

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

// A pair passes the screen only when its time could replace `bound`. Since sqrt(disc) <= -b (up to
// rounding) for a pair that does not overlap, t >= gap / (-2 b): a pair with gap >= bound * (-2 b) cannot
// be strictly earlier. The factor below 1 covers the rounding of both sides many times over; an overlapping
// pair (gap < 0) always passes.
constexpr double kScreenShrink = 1.0 - 1e-9;

// The quantities of pairCollisionTime for molecule m against molecules k .. k + 3.
struct PairLanes {
  Lanes b, gap, disc;
  LaneMask mayBeat;  // the pair approaches, its paths meet, and its time may come before the bound
};

[[gnu::always_inline]] inline void screenPairs(PairLanes& p, const GasState& gas, int m, int k, const Lanes& bound) {
  Lanes xk, yk, vxk, vyk;
  loadLanes(xk, gas.x, k);
  loadLanes(yk, gas.y, k);
  loadLanes(vxk, gas.vx, k);
  loadLanes(vyk, gas.vy, k);
  const Lanes dx = gas.x[m] - xk;
  const Lanes dy = gas.y[m] - yk;
  const Lanes dvx = gas.vx[m] - vxk;
  const Lanes dvy = gas.vy[m] - vyk;
  p.b = dx * dvx + dy * dvy;
  const Lanes v2 = dvx * dvx + dvy * dvy;
  p.gap = dx * dx + dy * dy - 1.0;
  p.disc = p.b * p.b - v2 * p.gap;
  const LaneMask tooLate = (p.gap >= 0.0) & (p.gap * kScreenShrink >= bound * (p.b * -2.0));
  p.mayBeat = (p.b < 0.0) & (p.disc > 0.0) & ~tooLate;
}

[[gnu::always_inline]] inline double laneTime(const PairLanes& p, int lane) { return p.gap[lane] / (-p.b[lane] + std::sqrt(p.disc[lane])); }

// Offers the times of the pairs (m, k + lane) in the lanes of `valid`, in increasing lane. Molecule m's
// own entry is the one lowered when lowerOwnEntry, otherwise each k + lane's.
template <bool lowerOwnEntry>
[[gnu::always_inline]] inline void sweepLanes(GasState& gas, int m, int k, const LaneMask& valid) {
  Lanes bound;
  if constexpr (lowerOwnEntry) {
    bound = Lanes{} + gas.t_ij[m];
  } else {
    loadLanes(bound, gas.t_ij, k);
  }
  PairLanes p;
  screenPairs(p, gas, m, k, bound);
  p.mayBeat &= valid;
  if (!anyLane(p.mayBeat)) return;
  for (int lane = 0; lane < kLanes; ++lane) {
    if (!p.mayBeat[lane]) continue;
    if constexpr (lowerOwnEntry) {
      offer(gas, m, laneTime(p, lane), k + lane);
    } else {
      offer(gas, k + lane, laneTime(p, lane), m);
    }
  }
}

// The pairs (m, k) for k in from..to, in increasing k.
template <bool lowerOwnEntry>
[[gnu::always_inline]] inline void sweepPairs(GasState& gas, int m, int from, int to) {
  const LaneMask every = LaneMask{} - 1;
  int k = from;
  for (; k + kLanes - 1 <= to; k += kLanes) sweepLanes<lowerOwnEntry>(gas, m, k, every);
  if (k > to) return;
  const int start = lastStart(to);
  LaneMask rest;
  lanesBetween(rest, start, k, to);
  sweepLanes<lowerOwnEntry>(gas, m, start, rest);
}

[[gnu::target_clones("avx2", "default")]] void sweepHigherMolecules(GasState& gas, int i) {
  sweepPairs<true>(gas, i, i + 1, gas.N);
}

[[gnu::target_clones("avx2", "default")]] void sweepLowerMolecules(GasState& gas, int j) {
  sweepPairs<false>(gas, j, 1, j - 1);
}

}  // namespace

void predictWithHigherMolecules(GasState& gas, int i) {
  gas.t_ij[i] = gas.never;
  sweepHigherMolecules(gas, i);
}

void predictForLowerMolecules(GasState& gas, int j) {
  sweepLowerMolecules(gas, j);
}

}  // namespace gas
