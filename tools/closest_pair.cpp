#include "tools/closest_pair.h"

#include "engine/simd_lanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace gas {

// Insertion sort of the centres with their x beside them: linear on the nearly sorted order left by the
// previous call.
void ClosestPairSweep::sortByX(const GasState& gas) {
  if (order_.size() != static_cast<std::size_t>(gas.N)) {
    order_.resize(gas.N);
    for (int k = 1; k <= gas.N; ++k) order_[k - 1] = {gas.x[k], k};
  }
  for (Placed& placed : order_) placed.x = gas.x[placed.k];
  for (std::size_t a = 1; a < order_.size(); ++a) {
    const Placed moving = order_[a];
    std::size_t b = a;
    for (; b > 0 && order_[b - 1].x > moving.x; --b) order_[b] = order_[b - 1];
    order_[b] = moving;
  }
}

double ClosestPairSweep::minDistance(const GasState& gas) {
  sortByX(gas);
  double best2 = std::numeric_limits<double>::infinity();
  double best = best2;
  for (std::size_t a = 0; a < order_.size(); ++a) {
    const int i = order_[a].k;
    for (std::size_t b = a + 1; b < order_.size(); ++b) {
      const int j = order_[b].k;
      const double dx = gas.x[j] - gas.x[i];
      if (dx >= best) break;
      const double dy = gas.y[j] - gas.y[i];
      const double d2 = dx * dx + dy * dy;
      if (d2 < best2) {
        best2 = d2;
        best = std::sqrt(d2);
      }
    }
  }
  return best;
}

namespace {

// Every pair of the first n sorted positions less than `radius` apart, W at a time: one run of the sorted positions
// per centre, ended by the first that lies `radius` or more further along in x (or by the padding,
// infinitely far). Every lane's pair is written and kept only when near: no branch on the distance, whose
// outcome no predictor could guess.
template <int W>
[[gnu::always_inline]] inline std::size_t nearPairs(std::size_t n, const std::vector<int>& order,
                                                    const std::vector<double>& xs, const std::vector<double>& ys,
                                                    double radius, std::vector<NearPair>& pairs) {
  using Many = Lanes<W>;
  std::size_t count = 0;
  const double radius2 = radius * radius;
  for (std::size_t a = 0; a < n; ++a) {
    typename Many::Values xa, ya;
    broadcast<W>(xa, xs[a]);
    broadcast<W>(ya, ys[a]);
    for (std::size_t b = a + 1; b < n; b += W) {
      typename Many::Values xb, yb;
      std::memcpy(&xb, &xs[b], sizeof xb);
      std::memcpy(&yb, &ys[b], sizeof yb);
      const typename Many::Values dx = xb - xa;
      const typename Many::Values dy = yb - ya;
      const typename Many::Values d2 = dx * dx + dy * dy;
      const typename Many::Mask near = d2 < radius2;
      for (int lane = 0; lane < W; ++lane) {
        pairs[count] = {order[a], order[b + lane], d2[lane]};
        count += near[lane] != 0;
      }
      if (dx[W - 1] >= radius) break;
    }
  }
  return count;
}

#if GAS_AVX2_BUILD
[[gnu::target("avx2")]] std::size_t nearPairsAvx2(std::size_t n, const std::vector<int>& order,
                                                  const std::vector<double>& xs, const std::vector<double>& ys,
                                                  double radius, std::vector<NearPair>& pairs) {
  return nearPairs<kAvx2Width>(n, order, xs, ys, radius, pairs);
}
#endif

}  // namespace

std::size_t ClosestPairSweep::pairsWithin(const GasState& gas, double radius, std::vector<NearPair>& pairs) {
  sortByX(gas);
  // The centres in x order, padded for the widest lanes with positions infinitely far along.
  constexpr std::size_t kPadding = kAvx2Width;
  const std::size_t n = order_.size();
  xs_.assign(n + kPadding, std::numeric_limits<double>::infinity());
  ys_.assign(n + kPadding, 0.0);
  ks_.assign(n + kPadding, 0);
  for (std::size_t a = 0; a < n; ++a) {
    xs_[a] = order_[a].x;
    ys_[a] = gas.y[order_[a].k];
    ks_[a] = order_[a].k;
  }
  const std::size_t room = n * (n - 1) / 2 + kPadding;
  if (pairs.size() < room) pairs.resize(room);
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) return nearPairsAvx2(n, ks_, xs_, ys_, radius, pairs);
#endif
  return nearPairs<kPlainWidth>(n, ks_, xs_, ys_, radius, pairs);
}

}  // namespace gas
