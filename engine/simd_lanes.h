#pragma once

#include <cstdint>
#include <cstring>

#include "engine/gas_state.h"

namespace gas {

// Four per-molecule values at a time: one AVX register, or two SSE2 ones on a processor without AVX. The
// hot loops are built twice, for AVX2 and for any x86-64, and the one the processor can run is chosen at
// start. Every lane does IEEE operations in the scalar order, so results are those of a one-by-one loop.
inline constexpr int kLanes = 4;
using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
using LaneMask = std::int64_t __attribute__((vector_size(kLanes * sizeof(double))));

// Vectors go in and out by reference only: passed by value they would change the calling convention
// between the two builds. Always inlined, so that each build has its own copy.
[[gnu::always_inline]] inline void loadLanes(Lanes& v, const GasState::PerMolecule& a, int k) {
  std::memcpy(&v, &a[k], sizeof v);
}

// Loops over molecules from..to read four at a time from `from` on; the last four they read end at `to`
// (or start at element 0, which is never used), so that no read goes past the arrays. Lane l then holds
// molecule lastStart(to) + l.
[[gnu::always_inline]] inline int lastStart(int to) { return to >= kLanes - 1 ? to - (kLanes - 1) : 0; }

// Set in the lanes that hold molecules first..last, when lane l holds molecule k + l.
[[gnu::always_inline]] inline void lanesBetween(LaneMask& m, int k, int first, int last) {
  const LaneMask molecule = LaneMask{0, 1, 2, 3} + k;
  m = (molecule >= first) & (molecule <= last);
}

[[gnu::always_inline]] inline bool anyLane(const LaneMask& m) { return (m[0] | m[1] | m[2] | m[3]) != 0; }

}  // namespace gas
