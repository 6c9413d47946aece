#pragma once

#include <array>
#include <cstddef>

#include "engine/gas_state.h"
#include "engine/simd_lanes.h"

namespace gas {

// How far the centre furthest outside the box lies beyond its wall, measured only on the centres that
// can have got there: at a listing, those within a reach of each wall. Until the next listing a centre
// moves less than the reach, and a moving piston comes down by at most an allowance, so that every other
// centre stays inside.
class WallExcursionWatch {
 public:
  // Lists the centres within `reach` of each wall (and any that is not a number), and where the walls are;
  // while the piston moves, those within `pistonAllowance` more of it too. Returns the largest |x| or |y| of
  // a centre.
  double list(const GasState& gas, double reach, double pistonAllowance);

  // Whether the listing no longer holds: the right wall came in, the top one came down by more than the
  // allowance, or the piston changed its speed.
  bool outgrown(const GasState& gas) const {
    return gas.vp != listedVp_ || !(gas.LX >= listedLX_ && gas.LY >= listedLY_ - allowance_);
  }

  // The distance of the centre furthest beyond its wall from it now, 0 when every listed centre is inside.
  double excursion(const GasState& gas) const;

  enum Wall { kLeft, kRight, kBottom, kTop, kWalls };

 private:
  // Room for every centre and the widest write past the last.
  using Listed = std::array<int, kMaxMolecules + kAvx2Width>;

  std::array<Listed, kWalls> near_{};
  std::array<std::size_t, kWalls> count_{};
  double listedLX_ = 0, listedLY_ = 0, listedVp_ = 0;
  double allowance_ = 0;  // how far the top may come down
};

}  // namespace gas
