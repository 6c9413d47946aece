#pragma once

#include <utility>
#include <vector>

#include "tools/closest_pair.h"
#include "engine/gas_state.h"

namespace gas {

// The smallest distance between two centres over a series of looks at a moving gas: the same number as
// measuring every pair at every look, any pair, collided or not, without measuring them all each time.
// Only a pair closer than the smallest distance so far can change it, so a look measures just the pairs
// that were within that distance plus a margin at the last full sweep; a pair outside the margin then
// cannot have closed it while no centre has moved more than 0.45 of it since (measured from the
// positions themselves, so that a centre put on a wall or a reversal counts too). Beyond that the pairs
// are swept afresh.
class ClosestPairWatch {
 public:
  // Looks at the gas now; returns the smallest centre distance over every look so far.
  double look(const GasState& gas);

 private:
  bool movedPastMargin(const GasState& gas) const;
  void sweepAfresh(const GasState& gas);

  ClosestPairSweep sweep_;
  std::vector<std::pair<int, int>> candidates_;  // the first candidateCount_ of them
  std::size_t candidateCount_ = 0;
  GasState::PerMolecule xAtSweep_{}, yAtSweep_{};
  double smallest_ = 0;
  bool looked_ = false;
};

}  // namespace gas
