#include "tools/closest_pair.h"

#include "engine/simd_lanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace gas {

// Insertion sort: linear on the nearly sorted order left by the previous call.
void ClosestPairSweep::sortByX(const GasState& gas) {
  if (order_.size() != static_cast<std::size_t>(gas.N)) {
    order_.resize(gas.N);
    std::iota(order_.begin(), order_.end(), 1);
  }
  for (std::size_t a = 1; a < order_.size(); ++a) {
    const int k = order_[a];
    std::size_t b = a;
    for (; b > 0 && gas.x[order_[b - 1]] > gas.x[k]; --b) order_[b] = order_[b - 1];
    order_[b] = k;
  }
}

double ClosestPairSweep::minDistance(const GasState& gas) {
  sortByX(gas);
  double best2 = std::numeric_limits<double>::infinity();
  double best = best2;
  for (std::size_t a = 0; a < order_.size(); ++a) {
    const int i = order_[a];
    for (std::size_t b = a + 1; b < order_.size(); ++b) {
      const int j = order_[b];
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

std::size_t ClosestPairSweep::pairsWithin(const GasState& gas, double radius, std::vector<std::pair<int, int>>& pairs) {
  sortByX(gas);
  // The centres in x order, two at a time: one run of the sorted positions per centre, ended by the first
  // that lies `radius` or more further along in x (or by the padding, infinitely far).
  using Two = Lanes<kPlainWidth>;
  const std::size_t n = order_.size();
  xs_.assign(n + kPlainWidth, std::numeric_limits<double>::infinity());
  ys_.assign(n + kPlainWidth, 0.0);
  for (std::size_t a = 0; a < n; ++a) {
    xs_[a] = gas.x[order_[a]];
    ys_[a] = gas.y[order_[a]];
  }
  // Every lane's pair is written and kept only when near: no branch on the distance, whose outcome no
  // predictor could guess.
  const std::size_t room = n * (n - 1) / 2 + kPlainWidth;
  if (pairs.size() < room) pairs.resize(room);
  std::size_t count = 0;
  const double radius2 = radius * radius;
  for (std::size_t a = 0; a < n; ++a) {
    Two::Values xa, ya;
    broadcast<kPlainWidth>(xa, xs_[a]);
    broadcast<kPlainWidth>(ya, ys_[a]);
    for (std::size_t b = a + 1; b < n; b += kPlainWidth) {
      Two::Values xb, yb;
      std::memcpy(&xb, &xs_[b], sizeof xb);
      std::memcpy(&yb, &ys_[b], sizeof yb);
      const Two::Values dx = xb - xa;
      const Two::Values dy = yb - ya;
      const Two::Mask near = dx * dx + dy * dy < radius2;
      for (int lane = 0; lane < kPlainWidth; ++lane) {
        pairs[count] = {order_[a], order_[std::min(b + lane, n - 1)]};
        count += near[lane] != 0;
      }
      if (dx[kPlainWidth - 1] >= radius) break;
    }
  }
  return count;
}

}  // namespace gas
