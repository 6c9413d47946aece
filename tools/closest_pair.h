#pragma once

#include <utility>
#include <vector>

#include "engine/gas_state.h"

namespace gas {

// The smallest distance between two centres (1 at contact, below 1 for an overlap), found by sweeping the
// centres in order of x: a pair further apart in x than the best distance so far cannot beat it. The sweep
// order is kept between calls, when the molecules have moved little and it is nearly sorted already.
class ClosestPairSweep {
 public:
  double minDistance(const GasState& gas);

  // Every pair of centres less than `radius` apart, each once, at the start of `pairs` (which keeps its size
  // when large enough, as room to write into); returns how many.
  std::size_t pairsWithin(const GasState& gas, double radius, std::vector<std::pair<int, int>>& pairs);

 private:
  void sortByX(const GasState& gas);

  std::vector<int> order_;
  std::vector<double> xs_, ys_;  // pairsWithin: the positions in x order
};

}  // namespace gas
