#include "tools/wall_excursion_watch.h"

#include <algorithm>

#include "engine/simd_lanes.h"
#include "tools/lane_compress.h"

#if GAS_AVX2_BUILD
#include <immintrin.h>
#endif

namespace gas {

namespace {

using Wall = WallExcursionWatch::Wall;

// Where a listing puts its centres, and the walls' limits less the reach.
struct Listing {
  std::array<int*, Wall::kWalls> near;
  std::array<std::size_t, Wall::kWalls> count{};
  double left, right, bottom, top;
  double xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;  // the extremes of the centres, from inside the box

  // Molecules from..N one at a time. Every centre is written and kept only where it is near: no branch on
  // where it lies. A centre that is not a number is kept everywhere.
  void take(const GasState& gas, int from) {
    for (int k = from; k <= gas.N; ++k) {
      const double x = gas.x[k], y = gas.y[k];
      const bool isNear[Wall::kWalls] = {!(x > left), !(x < right), !(y > bottom), !(y < top)};
      for (int wall = 0; wall < Wall::kWalls; ++wall) {
        near[wall][count[wall]] = k;
        count[wall] += isNear[wall];
      }
      xLow = std::min(xLow, x);
      xHigh = std::max(xHigh, x);
      yLow = std::min(yLow, y);
      yHigh = std::max(yHigh, y);
    }
  }
};

#if GAS_AVX2_BUILD
// The near ones of four centres packed to the front of a write of four by a table lookup.
[[gnu::target("avx2")]] inline void keepNear(Listing& listing, Wall wall, __m256i indices, __m256d near) {
  const int mask = _mm256_movemask_pd(near);
  const __m256i packed = _mm256_permutevar8x32_epi32(
      indices, _mm256_load_si256(reinterpret_cast<const __m256i*>(kLaneCompress.ints[mask])));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(listing.near[wall] + listing.count[wall]),
                   _mm256_castsi256_si128(packed));
  listing.count[wall] += kLaneCompress.count[mask];
}

// Four centres at a time, then the last few one at a time.
[[gnu::target("avx2")]] void takeAvx2(const GasState& gas, Listing& listing) {
  const __m256d left = _mm256_set1_pd(listing.left), right = _mm256_set1_pd(listing.right);
  const __m256d bottom = _mm256_set1_pd(listing.bottom), top = _mm256_set1_pd(listing.top);
  __m256d xLow = _mm256_setzero_pd(), xHigh = xLow, yLow = xLow, yHigh = xLow;
  int k = 1;
  for (; k + 3 <= gas.N; k += 4) {
    const __m256d x = _mm256_loadu_pd(&gas.x[k]);
    const __m256d y = _mm256_loadu_pd(&gas.y[k]);
    const __m256i indices = _mm256_castsi128_si256(_mm_add_epi32(_mm_set1_epi32(k), _mm_setr_epi32(0, 1, 2, 3)));
    // Not above, not below: a centre that is not a number is near.
    keepNear(listing, Wall::kLeft, indices, _mm256_cmp_pd(x, left, _CMP_NGT_UQ));
    keepNear(listing, Wall::kRight, indices, _mm256_cmp_pd(x, right, _CMP_NLT_UQ));
    keepNear(listing, Wall::kBottom, indices, _mm256_cmp_pd(y, bottom, _CMP_NGT_UQ));
    keepNear(listing, Wall::kTop, indices, _mm256_cmp_pd(y, top, _CMP_NLT_UQ));
    // The new value first: one that is not a number leaves the extreme as it was.
    xLow = _mm256_min_pd(x, xLow);
    xHigh = _mm256_max_pd(x, xHigh);
    yLow = _mm256_min_pd(y, yLow);
    yHigh = _mm256_max_pd(y, yHigh);
  }
  alignas(32) double lanes[4][4];
  _mm256_store_pd(lanes[0], xLow);
  _mm256_store_pd(lanes[1], xHigh);
  _mm256_store_pd(lanes[2], yLow);
  _mm256_store_pd(lanes[3], yHigh);
  for (int lane = 0; lane < 4; ++lane) {
    listing.xLow = std::min(listing.xLow, lanes[0][lane]);
    listing.xHigh = std::max(listing.xHigh, lanes[1][lane]);
    listing.yLow = std::min(listing.yLow, lanes[2][lane]);
    listing.yHigh = std::max(listing.yHigh, lanes[3][lane]);
  }
  listing.take(gas, k);
}
#endif

// The extreme, as `keep` chooses between the one so far and the next, of 0 and the listed molecules' values:
// two running extremes, so that each comparison does not wait for the one before.
template <typename Keep>
double extremeOf(const int* listed, std::size_t count, const GasState::PerMolecule& values, Keep keep) {
  double first = 0, second = 0;
  std::size_t n = 0;
  for (; n + 2 <= count; n += 2) {
    first = keep(first, values[listed[n]]);
    second = keep(second, values[listed[n + 1]]);
  }
  if (n < count) first = keep(first, values[listed[n]]);
  return keep(first, second);
}

}  // namespace

double WallExcursionWatch::list(const GasState& gas, double reach, double pistonAllowance) {
  listedLX_ = gas.LX;
  listedLY_ = gas.LY;
  listedVp_ = gas.vp;
  allowance_ = gas.vp == 0 ? 0 : pistonAllowance;
  Listing listing{{near_[kLeft].data(), near_[kRight].data(), near_[kBottom].data(), near_[kTop].data()},
                  {},
                  reach,
                  gas.LX - reach,
                  reach,
                  gas.LY - reach - allowance_};
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) {
    takeAvx2(gas, listing);
  } else {
    listing.take(gas, 1);
  }
#else
  listing.take(gas, 1);
#endif
  count_ = listing.count;
  return std::max({-listing.xLow, listing.xHigh, -listing.yLow, listing.yHigh});
}

double WallExcursionWatch::excursion(const GasState& gas) const {
  // The extremes of the listed centres, from inside the box: x - LX is rounded the same way for every x, so
  // the largest x gives the largest of them. 0 first, so that a centre on a wall (-0 beyond it) leaves the
  // excursion at 0.
  const auto lowest = [](double a, double b) { return std::min(a, b); };
  const auto highest = [](double a, double b) { return std::max(a, b); };
  const double xLow = extremeOf(near_[kLeft].data(), count_[kLeft], gas.x, lowest);
  const double xHigh = extremeOf(near_[kRight].data(), count_[kRight], gas.x, highest);
  const double yLow = extremeOf(near_[kBottom].data(), count_[kBottom], gas.y, lowest);
  const double yHigh = extremeOf(near_[kTop].data(), count_[kTop], gas.y, highest);
  return std::max({0.0, -xLow, xHigh - gas.LX, -yLow, yHigh - gas.LY});
}

}  // namespace gas
