#pragma once

#include <cstdint>

namespace gas {

// For each set of kept lanes of four (bit l for lane l): the permutations that bring those lanes first, for
// 32-bit lanes and for doubles (two 32-bit halves each), and how many there are. A loop writes all four lanes
// so permuted and advances by the count: the kept ones are packed, without a branch on which they are.
struct LaneCompress {
  alignas(32) std::int32_t ints[16][8];
  alignas(32) std::int32_t doubles[16][8];
  std::uint8_t count[16];
};

constexpr LaneCompress makeLaneCompress() {
  LaneCompress c{};
  for (int mask = 0; mask < 16; ++mask) {
    int to = 0;
    for (int lane = 0; lane < 4; ++lane) {
      if ((mask >> lane & 1) == 0) continue;
      c.ints[mask][to] = lane;
      c.doubles[mask][2 * to] = 2 * lane;
      c.doubles[mask][2 * to + 1] = 2 * lane + 1;
      ++to;
    }
    c.count[mask] = static_cast<std::uint8_t>(to);
  }
  return c;
}

inline constexpr LaneCompress kLaneCompress = makeLaneCompress();

}  // namespace gas
