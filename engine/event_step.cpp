#include "engine/event_step.h"

#include <array>
#include <cstring>

#include "engine/collision_prediction.h"
#include "engine/earliest_entry.h"
#include "engine/pair_sweeps.h"
#include "engine/simd_lanes.h"

namespace gas {

namespace {

[[gnu::always_inline]] inline void advance(GasState& gas, double dt) {
  for (int k = 1; k <= gas.N; ++k) {
    gas.t_ij[k] -= dt;
    gas.x[k] += gas.vx[k] * dt;
    gas.y[k] += gas.vy[k] * dt;
  }
}

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] void selectEarliestAvx2(const GasState& gas, int& i, int& j, double& t) {
  scan::selectEarliest<kAvx2Width>(gas, i, j, t);
}
[[gnu::target("avx2")]] void advanceAvx2(GasState& gas, double dt) { advance(gas, dt); }
#endif

}  // namespace

void selectEarliestEvent(const GasState& gas, int& i, int& j, double& t) {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return selectEarliestAvx2(gas, i, j, t);
#endif
  scan::selectEarliest<kPlainWidth>(gas, i, j, t);
}

void advanceMolecules(GasState& gas, double dt) {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return advanceAvx2(gas, dt);
#endif
  advance(gas, dt);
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

namespace {

// The molecules whose entry involves i (or j, for a pair event): its own molecule or its partner, in
// increasing order. Returns how many.
template <int W>
[[gnu::always_inline]] inline int entriesInvolving(const GasState& gas, int i, int j,
                                                    std::array<int, kMaxMolecules>& found) {
  using Indices = typename Lanes<W>::Indices;
  constexpr int kCodes = 2 * W;  // partner codes in a register
  const int other = j > 0 ? j : i;
  const int n = gas.N;
  int count = 0;
  int k = 1;
  for (; k + kCodes - 1 <= n; k += kCodes) {
    Indices partners, owners;
    std::memcpy(&partners, &gas.partner[k], sizeof partners);
    for (int lane = 0; lane < kCodes; ++lane) owners[lane] = k + lane;
    const Indices involved = (owners == i) | (partners == i) | (owners == other) | (partners == other);
    typename Lanes<W>::Mask asWords;
    std::memcpy(&asWords, &involved, sizeof asWords);
    if (!anyLane<W>(asWords)) continue;
    for (int lane = 0; lane < kCodes; ++lane) {
      if (involved[lane]) found[count++] = k + lane;
    }
  }
  for (; k <= n; ++k) {
    const int p = gas.partner[k];
    if (k == i || p == i || k == other || p == other) found[count++] = k;
  }
  return count;
}

// Recomputing entry k changes only entry k, so the entries to recompute may all be found first.
template <int W>
[[gnu::always_inline]] inline void repair(GasState& gas, int i, int j) {
  std::array<int, kMaxMolecules> involving;
  const int count = entriesInvolving<W>(gas, i, j, involving);
  for (int e = 0; e < count; ++e) {
    sweeps::predictAbove<W>(gas, involving[e]);
    predictWallEvent(gas, involving[e]);
  }
  sweeps::predictBelow<W>(gas, i);
  if (j > 0) sweeps::predictBelow<W>(gas, j);
}

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] void repairAvx2(GasState& gas, int i, int j) { repair<kAvx2Width>(gas, i, j); }
#endif

}  // namespace

void repairAfterEvent(GasState& gas, int i, int j) {
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return repairAvx2(gas, i, j);
#endif
  repair<kPlainWidth>(gas, i, j);
}

}  // namespace gas
