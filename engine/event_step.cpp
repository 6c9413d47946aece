#include "engine/event_step.h"

#include <cstring>

#include "engine/collision_prediction.h"
#include "engine/simd_lanes.h"

namespace gas {

namespace {
// Independent running minima, so that the comparisons of one pass overlap.
constexpr int kMinimumChains = 4;
}  // namespace

// The scan in index order keeps the first entry strictly below everything before it: the lowest index
// holding the smallest time. Found in two passes: the smallest time, lane by lane with the scan's
// comparison, then the first index that holds it.
[[gnu::target_clones("avx2", "default")]] void selectEarliestEvent(const GasState& gas, int& i, int& j,
                                                                   double& t) {
  const int n = gas.N;
  const Lanes never = Lanes{} + gas.never;
  Lanes least[kMinimumChains];
  for (Lanes& chain : least) chain = never;
  int k = 1;
  for (; k + kMinimumChains * kLanes - 1 <= n; k += kMinimumChains * kLanes) {
    for (int c = 0; c < kMinimumChains; ++c) {
      Lanes times;
      loadLanes(times, gas.t_ij, k + c * kLanes);
      least[c] = times < least[c] ? times : least[c];
    }
  }
  for (; k <= n; k += kLanes) {
    const int start = k + kLanes - 1 <= n ? k : lastStart(n);
    Lanes times;
    loadLanes(times, gas.t_ij, start);
    LaneMask rest;
    lanesBetween(rest, start, k, n);
    times = rest ? times : never;
    least[0] = times < least[0] ? times : least[0];
  }
  t = gas.never;
  for (const Lanes& chain : least) {
    for (int lane = 0; lane < kLanes; ++lane) {
      if (chain[lane] < t) t = chain[lane];
    }
  }
  if (t < gas.never) {
    const Lanes smallest = Lanes{} + t;
    for (k = 1; k + kLanes - 1 <= n; k += kLanes) {
      Lanes times;
      loadLanes(times, gas.t_ij, k);
      if (anyLane(times == smallest)) break;
    }
    while (!(gas.t_ij[k] == t)) ++k;
    i = k;
    t = gas.t_ij[k];
  }
  j = gas.partner[i];
}

[[gnu::target_clones("avx2", "default")]] void advanceMolecules(GasState& gas, double dt) {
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

namespace {

using IndexLanes = int __attribute__((vector_size(8 * sizeof(int))));
constexpr int kIndexLanes = 8;

// Calls recompute(k), in increasing k, for every entry that involves i (or j, for a pair event): its own
// molecule or its partner. Recomputing entry k changes only entry k, so the test of the entries after it
// may be made before.
template <typename Recompute>
[[gnu::always_inline]] inline void forEntriesInvolving(const GasState& gas, int i, int j, Recompute recompute) {
  const bool pair = j > 0;
  const int other = pair ? j : i;
  const int n = gas.N;
  int k = 1;
  for (; k + kIndexLanes - 1 <= n; k += kIndexLanes) {
    IndexLanes partners;
    std::memcpy(&partners, &gas.partner[k], sizeof partners);
    const IndexLanes owners = IndexLanes{0, 1, 2, 3, 4, 5, 6, 7} + k;
    const IndexLanes involved = (owners == i) | (partners == i) | (owners == other) | (partners == other);
    LaneMask asWords;
    std::memcpy(&asWords, &involved, sizeof asWords);
    if (!anyLane(asWords)) continue;
    for (int lane = 0; lane < kIndexLanes; ++lane) {
      if (involved[lane]) recompute(k + lane);
    }
  }
  for (; k <= n; ++k) {
    const int p = gas.partner[k];
    if (k == i || p == i || k == other || p == other) recompute(k);
  }
}

[[gnu::target_clones("avx2", "default")]] void recomputeEntriesInvolving(GasState& gas, int i, int j) {
  forEntriesInvolving(gas, i, j, [&gas](int k) {
    predictWithHigherMolecules(gas, k);
    predictWallEvent(gas, k);
  });
}

}  // namespace

void repairAfterEvent(GasState& gas, int i, int j) {
  recomputeEntriesInvolving(gas, i, j);
  predictForLowerMolecules(gas, i);
  if (j > 0) predictForLowerMolecules(gas, j);
}

}  // namespace gas
