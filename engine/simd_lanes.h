#pragma once

#include <cstdint>
#include <cstring>

#include "engine/gas_state.h"

// Several per-molecule values at a time, in GCC vector types (Clang has them too): the engine's hot loops
// are templates on the width, built for AVX2 (four doubles a register) and for any x86-64 (two, SSE2), and
// the one the processor can run is chosen when they are first called. Every lane does IEEE operations in
// the scalar order, and nothing is contracted to a fused multiply-add (AVX2 alone does not enable FMA),
// so results are those of a loop over one molecule at a time.

#if defined(__x86_64__) || defined(__i386__)
#define GAS_AVX2_BUILD 1
#else
#define GAS_AVX2_BUILD 0
#endif

namespace gas {

inline constexpr int kAvx2Width = 4;
inline constexpr int kPlainWidth = 2;

template <int W>
struct Lanes {
  static constexpr int kWidth = W;
  typedef double Values __attribute__((vector_size(W * sizeof(double))));
  typedef std::int64_t Mask __attribute__((vector_size(W * sizeof(double))));
  typedef std::int32_t Indices __attribute__((vector_size(W * sizeof(double))));  // 2 W partner codes
};

// Fewer molecules than this take the plain build even where AVX2 is there: with a handful of molecules
// the loops are too short to repay the wider registers' cost of entry (N = 5 ran a tenth slower).
inline constexpr int kAvx2MinMolecules = 16;

// Whether the AVX2 build is the one to run for n molecules on this processor.
inline bool useAvx2Build(int n) {
#if GAS_AVX2_BUILD
  static const bool available = __builtin_cpu_supports("avx2");
  return available && n >= kAvx2MinMolecules;
#else
  (void)n;
  return false;
#endif
}

// Vectors go in and out by reference only (by value they would change the calling convention between the
// builds), and everything here is always inlined, so that each build has its own copy.
template <int W>
[[gnu::always_inline]] inline void loadLanes(typename Lanes<W>::Values& v, const GasState::PerMolecule& a, int k) {
  std::memcpy(&v, &a[k], sizeof v);
}

template <int W>
[[gnu::always_inline]] inline void broadcast(typename Lanes<W>::Values& v, double value) {
  for (int lane = 0; lane < W; ++lane) v[lane] = value;
}

// Set in the lanes that hold molecules first..last, when lane l holds molecule k + l.
template <int W>
[[gnu::always_inline]] inline void lanesBetween(typename Lanes<W>::Mask& m, int k, int first, int last) {
  for (int lane = 0; lane < W; ++lane) m[lane] = k + lane >= first && k + lane <= last ? -1 : 0;
}

template <int W>
[[gnu::always_inline]] inline bool anyLane(const typename Lanes<W>::Mask& m) {
  if constexpr (W == 4) {  // fold the upper half onto the lower one first: fewer moves out of the register
    const typename Lanes<W>::Mask halves = m | __builtin_shufflevector(m, m, 2, 3, 0, 1);
    return (halves[0] | halves[1]) != 0;
  } else {
    std::int64_t any = 0;
    for (int lane = 0; lane < W; ++lane) any |= m[lane];
    return any != 0;
  }
}

}  // namespace gas
