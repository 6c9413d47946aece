#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/gas_state.h"

namespace gas {

// How far any centre can have gone since a reference instant, without reading every centre: between two
// of its events a centre flies straight at a steady speed, so none has gone further than the fastest speed
// since then times the time, except those an event turned or put back on a wall, which are measured from
// their positions when they are told. Each pass of the run loop moves a centre by a rounded product and
// adds a rounded step to the time: the bound allows for that rounding at every pass.
class FlightBound {
 public:
  // The reference instant is now, the centres where they are: keeps them and reads every speed.
  void restart(const GasState& gas, double time, std::int64_t passes, double largestCoordinate);

  // Molecule k's velocity or position changed other than by flight (an event): the next bound measures how
  // far it has gone.
  void disturbed(int k) {
    if (count_ < noted_.size()) noted_[count_] = k;
    ++count_;
  }
  // Any molecule may have changed in any way: no bound until the next restart.
  void disturbedAll() { count_ = noted_.size() + 1; }

  // The furthest any centre can now lie from where it was at the reference instant; infinite when the
  // molecules were disturbed beyond what can be followed.
  double furthest(const GasState& gas, double time, std::int64_t passes);

 private:
  // More noted molecules than this between two bounds are not followed one by one: a restart, which reads
  // every centre, costs less than looking each of them up.
  static constexpr std::size_t kMostNoted = 2 * kMaxMolecules;

  GasState::PerMolecule x0_{}, y0_{};  // the centres at the reference instant
  std::array<int, kMostNoted> noted_{};
  std::size_t count_ = 0;
  double fastest2_ = 0;      // the largest speed squared since the reference instant
  double fastest_ = 0;       // its root
  double ahead_ = 0;         // how far a disturbed centre got beyond what the fastest speed allows, at most
  double since_ = 0;         // the reference instant
  std::int64_t passesAtStart_ = 0;
  double largestCoordinate_ = 0;  // the largest |x| or |y| a centre can have until the next restart
};

}  // namespace gas
