#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/closest_pair.h"
#include "tools/flight_bound.h"
#include "tools/wall_excursion_watch.h"
#include "engine/gas_state.h"

namespace gas {

// The smallest distance between two centres over a series of looks at a moving gas: the same number as
// measuring every pair at every look, any pair, collided or not, without measuring them all each time.
// A sweep lists the pairs within the smallest distance so far plus a margin, grouped by how far apart they
// were. A pair d apart at the sweep is at least d - 2 D apart now when no centre has moved more than D since
// (bounded by the centres' flight, and measured from the positions themselves for every molecule an event
// changed, as it is told): a look measures only the groups that could now be nearer than the smallest
// distance, right after a sweep just the nearest, and sweeps afresh once D could let in a pair from beyond
// the margin. Any pair comes in, collided or not.
class ClosestPairWatch {
 public:
  // Molecule k's velocity or position changed other than by flight since the last look: an event.
  void disturbed(int k) { flight_.disturbed(k); }
  // Any molecule may have changed in any way (the walls broken, the velocities reversed): the next look
  // sweeps afresh.
  void disturbedAll() { flight_.disturbedAll(); }

  // Looks at the gas at the run's simulated time after that many passes of the run loop; returns the
  // smallest centre distance over every look so far.
  double look(const GasState& gas, double time, std::int64_t passes);

  // How far the centre furthest outside the box lay beyond its wall at the last look, 0 when every centre
  // was inside.
  double wallExcursion() const { return wallExcursion_; }

 private:
  static constexpr std::size_t kBands = 64;
  static constexpr std::size_t kStreams = 4;

  void sweepAfresh(const GasState& gas, double time, std::int64_t passes);
  // The band of a pair distance squared at the sweep, or of a reach: bands of equal width in the square.
  std::size_t bandOf(double distance2) const;
  double nearestSquare(const GasState& gas, std::size_t count) const;

  ClosestPairSweep sweep_;
  FlightBound flight_;
  WallExcursionWatch walls_;
  NearPairs found_;                              // the sweep's pairs
  std::vector<std::uint8_t> bands_;              // the band of each
  std::vector<std::pair<int, int>> candidates_;  // the sweep's pairs, nearest band first
  std::array<std::size_t, kBands> bandEnds_{};   // where each band's pairs end in candidates_
  double bandBase2_ = 0;                         // the squares in band b: from base + b / perSquare
  double bandsPerSquare_ = 0;
  double smallest_ = 0;
  // The smallest square a look has measured (none at first): its root is no smaller than smallest_.
  double smallest2_ = 0;
  double wallExcursion_ = 0;
  bool looked_ = false;
};

}  // namespace gas
