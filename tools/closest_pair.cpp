#include "tools/closest_pair.h"

#include <cmath>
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

}  // namespace gas
