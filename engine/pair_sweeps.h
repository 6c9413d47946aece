#pragma once

#include <cmath>

#include "engine/gas_state.h"
#include "engine/simd_lanes.h"

// The loops that predict one molecule's collisions with a range of others, W molecules at a time. Each
// time is pairCollisionTime's number to the last bit, and the offers come in increasing index, so the
// table is the one that offering pair by pair gives. Inlined into the callers' AVX2 and plain builds.

namespace gas::sweeps {

// Lowers entry i to t, with its partner code, when t is strictly earlier than what it holds.
[[gnu::always_inline]] inline void offer(GasState& gas, int i, double t, int code) {
  if (t < gas.t_ij[i]) {
    gas.t_ij[i] = t;
    gas.partner[i] = code;
  }
}

// pairCollisionTime: the time until molecules i and j touch, if they approach and their paths come closer
// than one diameter; negative for an overlapping pair that approaches.
[[gnu::always_inline]] inline bool pairTime(const GasState& gas, int i, int j, double& t) {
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

// A pair passes the screen only when its time could replace `bound`. For an approaching pair,
// sqrt(disc) <= -b when it does not overlap (up to rounding), so t >= gap / (-2 b): a pair with
// gap >= bound * (-2 b) cannot be strictly earlier. The factor below 1 covers the rounding of both sides
// many times over; an overlapping pair (gap < 0) always passes.
inline constexpr double kScreenShrink = 1.0 - 1e-9;

// The quantities of pairCollisionTime for molecule m against molecules k .. k + W - 1.
template <int W>
struct PairLanes {
  typename Lanes<W>::Values b, gap, disc;
  typename Lanes<W>::Mask mayBeat;  // the pair approaches, its paths meet, and its time may come before the bound
};

// The entry a pair's time is offered to: the sweep's own molecule's (the molecules above it), or each
// other molecule's (the molecules below it).
enum class Lowered { Own, Others };

template <int W, Lowered lowered>
[[gnu::always_inline]] inline void screenPairs(PairLanes<W>& p, const GasState& gas, int m, int k) {
  using Values = typename Lanes<W>::Values;
  Values bound;
  if constexpr (lowered == Lowered::Own) {
    broadcast<W>(bound, gas.t_ij[m]);
  } else {
    loadLanes<W>(bound, gas.t_ij, k);
  }
  Values xk, yk, vxk, vyk;
  loadLanes<W>(xk, gas.x, k);
  loadLanes<W>(yk, gas.y, k);
  loadLanes<W>(vxk, gas.vx, k);
  loadLanes<W>(vyk, gas.vy, k);
  const Values dx = gas.x[m] - xk;
  const Values dy = gas.y[m] - yk;
  const Values dvx = gas.vx[m] - vxk;
  const Values dvy = gas.vy[m] - vyk;
  p.b = dx * dvx + dy * dvy;
  const Values v2 = dvx * dvx + dvy * dvy;
  p.gap = dx * dx + dy * dy - 1.0;
  p.disc = p.b * p.b - v2 * p.gap;
  // (Where a comparison meets a NaN, the pair is screened out; its offer could not have replaced anything.)
  const typename Lanes<W>::Mask mayBeBefore = (p.gap < 0.0) | (p.gap * kScreenShrink < bound * (p.b * -2.0));
  p.mayBeat = (p.b < 0.0) & (p.disc > 0.0) & mayBeBefore;
}

// Offers the times of the lanes that passed the screen, in increasing lane.
template <int W, Lowered lowered>
[[gnu::always_inline]] inline void offerLanes(GasState& gas, int m, int k, const PairLanes<W>& p) {
  for (int lane = 0; lane < W; ++lane) {
    if (!p.mayBeat[lane]) continue;
    const double t = p.gap[lane] / (-p.b[lane] + std::sqrt(p.disc[lane]));
    if constexpr (lowered == Lowered::Own) {
      offer(gas, m, t, k + lane);
    } else {
      offer(gas, k + lane, t, m);
    }
  }
}

// The pairs (m, k) for k in from..to, in increasing k: 2 W at a time, so that one test finds most groups
// without a candidate, then W, then the W that end at `to`, masked to the molecules not yet done. A
// screen made before the offers of the group before it holds, since entries only ever get lower.
template <int W, Lowered lowered>
[[gnu::always_inline]] inline void sweepPairs(GasState& gas, int m, int from, int to) {
  int k = from;
  if (to - from + 1 < W) {  // too few for a group: one by one
    for (; k <= to; ++k) {
      double t;
      if (!pairTime(gas, m, k, t)) continue;
      if constexpr (lowered == Lowered::Own) {
        offer(gas, m, t, k);
      } else {
        offer(gas, k, t, m);
      }
    }
    return;
  }
  for (; k + 2 * W - 1 <= to; k += 2 * W) {
    PairLanes<W> first, second;
    screenPairs<W, lowered>(first, gas, m, k);
    screenPairs<W, lowered>(second, gas, m, k + W);
    if (!anyLane<W>(first.mayBeat | second.mayBeat)) continue;
    offerLanes<W, lowered>(gas, m, k, first);
    offerLanes<W, lowered>(gas, m, k + W, second);
  }
  if (k + W - 1 <= to) {
    PairLanes<W> p;
    screenPairs<W, lowered>(p, gas, m, k);
    if (anyLane<W>(p.mayBeat)) offerLanes<W, lowered>(gas, m, k, p);
    k += W;
  }
  if (k > to) return;
  const int start = to - (W - 1);
  PairLanes<W> p;
  screenPairs<W, lowered>(p, gas, m, start);
  typename Lanes<W>::Mask rest;
  lanesBetween<W>(rest, start, k, to);
  p.mayBeat &= rest;
  if (anyLane<W>(p.mayBeat)) offerLanes<W, lowered>(gas, m, start, p);
}

// predictWithHigherMolecules and predictForLowerMolecules.
template <int W>
[[gnu::always_inline]] inline void predictAbove(GasState& gas, int i) {
  gas.t_ij[i] = gas.never;
  sweepPairs<W, Lowered::Own>(gas, i, i + 1, gas.N);
}

template <int W>
[[gnu::always_inline]] inline void predictBelow(GasState& gas, int j) {
  sweepPairs<W, Lowered::Others>(gas, j, 1, j - 1);
}

}  // namespace gas::sweeps
