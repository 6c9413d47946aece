#pragma once

#include <cstddef>
#include <vector>

#include "engine/gas_state.h"

namespace gas {

// Pairs of centres side by side: pair p is i[p] and j[p], distance2[p] apart squared. Each vector keeps room
// beyond `count` to be written into.
struct NearPairs {
  std::vector<int> i, j;
  std::vector<double> distance2;
  std::size_t count = 0;
};

// The smallest distance between two centres (1 at contact, below 1 for an overlap), and the pairs nearer
// than a radius, found by sweeping the centres in order of x: a pair further apart in x than the distance
// sought cannot be nearer.
class ClosestPairSweep {
 public:
  // The order is kept between calls, when the molecules have moved little and it is nearly sorted already.
  double minDistance(const GasState& gas);

  // Every pair of centres less than `radius` apart, each once. The centres are put in strips of x by a
  // counting sort, so that each is compared only with those in its strip and the next few.
  void pairsWithin(const GasState& gas, double radius, NearPairs& pairs);

 private:
  // A centre in the sweep's order, with its x.
  struct Placed {
    double x;
    int k;
  };

  void sortByX(const GasState& gas);
  void placeInStrips(const GasState& gas, double radius);

  std::vector<Placed> order_;
  // pairsWithin: the positions and the centres in strip order, and where each one's comparisons end
  std::vector<double> xs_, ys_;
  std::vector<int> ks_, ends_;
  std::vector<int> strips_, stripStarts_, cursors_;  // each centre's strip; where each strip starts, fills
};

}  // namespace gas
