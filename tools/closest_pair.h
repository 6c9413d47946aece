#pragma once

#include <vector>

#include "engine/gas_state.h"

namespace gas {

// Two centres and their distance squared.
struct NearPair {
  int i;
  int j;
  double distance2;
};

// The smallest distance between two centres (1 at contact, below 1 for an overlap), found by sweeping the
// centres in order of x: a pair further apart in x than the best distance so far cannot beat it. The sweep
// order is kept between calls, when the molecules have moved little and it is nearly sorted already.
class ClosestPairSweep {
 public:
  double minDistance(const GasState& gas);

  // Every pair of centres less than `radius` apart, each once, at the start of `pairs` (which keeps its size
  // when large enough, as room to write into); returns how many.
  std::size_t pairsWithin(const GasState& gas, double radius, std::vector<NearPair>& pairs);

 private:
  // A centre in the sweep's order, with its x.
  struct Placed {
    double x;
    int k;
  };

  void sortByX(const GasState& gas);

  std::vector<Placed> order_;
  // pairsWithin: the positions and the centres in x order
  std::vector<double> xs_, ys_;
  std::vector<int> ks_;
};

}  // namespace gas
