#include "tools/closest_pair.h"

#include "engine/simd_lanes.h"
#include "tools/lane_compress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if GAS_AVX2_BUILD
#include <immintrin.h>
#endif

namespace gas {

// Insertion sort of the centres with their x beside them: linear on the nearly sorted order left by the
// previous call.
void ClosestPairSweep::sortByX(const GasState& gas) {
  if (order_.size() != static_cast<std::size_t>(gas.N)) {
    order_.resize(gas.N);
    for (int k = 1; k <= gas.N; ++k) order_[k - 1] = {gas.x[k], k};
  }
  for (Placed& placed : order_) placed.x = gas.x[placed.k];
  for (std::size_t a = 1; a < order_.size(); ++a) {
    const Placed moving = order_[a];
    std::size_t b = a;
    for (; b > 0 && order_[b - 1].x > moving.x; --b) order_[b] = order_[b - 1];
    order_[b] = moving;
  }
}

double ClosestPairSweep::minDistance(const GasState& gas) {
  sortByX(gas);
  double best2 = std::numeric_limits<double>::infinity();
  double best = best2;
  for (std::size_t a = 0; a < order_.size(); ++a) {
    const int i = order_[a].k;
    for (std::size_t b = a + 1; b < order_.size(); ++b) {
      const int j = order_[b].k;
      const double dx = gas.x[j] - gas.x[i];
      if (dx >= best) break;
      const double dy = gas.y[j] - gas.y[i];
      const double d2 = dx * dx + dy * dy;
      if (d2 < best2) {
        best2 = d2;
        best = std::sqrt(d2);
      }
    }
  }
  return best;
}

namespace {

// Strips a quarter of the radius wide: a centre is compared with the centres after it in its own strip and
// all those of the next kStripsPerRadius strips, a band a little wider than the radius. Narrower strips
// would compare fewer pairs and count more strips.
constexpr int kStripsPerRadius = 4;
// However narrow the radius against the box: the last strip takes every centre beyond.
constexpr int kMaxStrips = 1024;
// The strips are widened by this share of their width, so that a strip kStripsPerRadius + 1 along stays
// a radius away whatever the rounding of x over the width (a few parts in 10^16).
constexpr double kWidening = 1.0 / (1 << 20);
// Room after the last centre for the widest lanes, read past it.
constexpr std::size_t kPadding = kAvx2Width;

// Every pair of the n placed centres less than sqrt(radius2) apart, W at a time, into the pairs from index 0;
// returns how many. Every lane's pair is written and kept only when near: no branch on the distance, whose
// outcome no predictor could guess.
template <int W>
[[gnu::always_inline]] inline std::size_t nearPairs(int n, const int* ks, const int* ends, const double* xs,
                                                    const double* ys, double radius2, NearPairs& pairs) {
  using Many = Lanes<W>;
  int* is = pairs.i.data();
  int* js = pairs.j.data();
  double* d2s = pairs.distance2.data();
  std::size_t count = 0;
  for (int a = 0; a < n; ++a) {
    typename Many::Values xa, ya;
    broadcast<W>(xa, xs[a]);
    broadcast<W>(ya, ys[a]);
    for (int b = a + 1; b < ends[a]; b += W) {
      typename Many::Values xb, yb;
      std::memcpy(&xb, &xs[b], sizeof xb);
      std::memcpy(&yb, &ys[b], sizeof yb);
      const typename Many::Values dx = xb - xa;
      const typename Many::Values dy = yb - ya;
      const typename Many::Values d2 = dx * dx + dy * dy;
      const typename Many::Mask near = d2 < radius2;
      for (int lane = 0; lane < W; ++lane) {
        is[count] = ks[a];
        js[count] = ks[b + lane];
        d2s[count] = d2[lane];
        count += near[lane] != 0;
      }
    }
  }
  return count;
}

#if GAS_AVX2_BUILD
// The same pairs as nearPairs, four at a time, the near lanes packed to the front of each write by a table
// lookup: the writes and the count advance as before, without a branch, and with a quarter of the stores.
[[gnu::target("avx2")]] std::size_t nearPairsAvx2(int n, const int* ks, const int* ends, const double* xs,
                                                  const double* ys, double radius2, NearPairs& pairs) {
  int* is = pairs.i.data();
  int* js = pairs.j.data();
  double* d2s = pairs.distance2.data();
  const __m256d r2 = _mm256_set1_pd(radius2);
  std::size_t count = 0;
  for (int a = 0; a < n; ++a) {
    const __m256d xa = _mm256_set1_pd(xs[a]);
    const __m256d ya = _mm256_set1_pd(ys[a]);
    const __m128i ia = _mm_set1_epi32(ks[a]);
    for (int b = a + 1; b < ends[a]; b += 4) {
      const __m256d dx = _mm256_sub_pd(_mm256_loadu_pd(xs + b), xa);
      const __m256d dy = _mm256_sub_pd(_mm256_loadu_pd(ys + b), ya);
      const __m256d d2 = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
      const int near = _mm256_movemask_pd(_mm256_cmp_pd(d2, r2, _CMP_LT_OQ));
      const __m256i toInts = _mm256_load_si256(reinterpret_cast<const __m256i*>(kLaneCompress.ints[near]));
      const __m256i toDoubles = _mm256_load_si256(reinterpret_cast<const __m256i*>(kLaneCompress.doubles[near]));
      const __m256i jb = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ks + b)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(is + count), ia);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(js + count),
                       _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(jb, toInts)));
      _mm256_storeu_pd(d2s + count, _mm256_castps_pd(_mm256_permutevar8x32_ps(_mm256_castpd_ps(d2), toDoubles)));
      count += kLaneCompress.count[near];
    }
  }
  return count;
}
#endif

}  // namespace

// A counting sort into strips of x: centre k goes to strip floor(x / width), clamped to the strips there are
// (a centre beyond a wall to the nearest end, one not a number to the first). A centre in a strip kStripsPerRadius + 1
// or more along lies at least a radius further in x, and so do all those after it; its comparisons end
// there.
void ClosestPairSweep::placeInStrips(const GasState& gas, double radius) {
  const int n = gas.N;
  const double perUnit = kStripsPerRadius / (radius * (1 + kWidening));  // 0 for an infinite radius
  const double fit = gas.LX * perUnit;
  const int strips = fit < kMaxStrips - 1 ? static_cast<int>(fit) + 1 : kMaxStrips;
  const double last = strips - 1;
  if (xs_.size() != n + kPadding) {
    xs_.assign(n + kPadding, std::numeric_limits<double>::infinity());
    ys_.assign(n + kPadding, 0.0);
    ks_.assign(n + kPadding, 0);
    ends_.resize(n);
    strips_.resize(n + 1);
  }
  stripStarts_.assign(strips + 1, 0);
  int* stripOf = strips_.data();
  int* starts = stripStarts_.data();
  for (int k = 1; k <= n; ++k) {
    stripOf[k] = static_cast<int>(std::min(std::max(0.0, gas.x[k] * perUnit), last));
    ++starts[stripOf[k] + 1];
  }
  for (int s = 1; s <= strips; ++s) starts[s] += starts[s - 1];
  cursors_.assign(stripStarts_.begin(), stripStarts_.end() - 1);
  int* cursors = cursors_.data();
  double* xs = xs_.data();
  double* ys = ys_.data();
  int* ks = ks_.data();
  int* ends = ends_.data();
  for (int k = 1; k <= n; ++k) {
    const int s = stripOf[k];
    const int at = cursors[s]++;
    xs[at] = gas.x[k];
    ys[at] = gas.y[k];
    ks[at] = k;
    ends[at] = starts[std::min(s + kStripsPerRadius + 1, strips)];
  }
}

void ClosestPairSweep::pairsWithin(const GasState& gas, double radius, NearPairs& pairs) {
  placeInStrips(gas, radius);
  const std::size_t n = gas.N;
  const std::size_t room = n * (n - 1) / 2 + kPadding;
  if (pairs.i.size() < room) {
    pairs.i.resize(room);
    pairs.j.resize(room);
    pairs.distance2.resize(room);
  }
  const double radius2 = radius * radius;
#if GAS_AVX2_BUILD
  if (useAvx2Build(gas.N)) {
    pairs.count = nearPairsAvx2(gas.N, ks_.data(), ends_.data(), xs_.data(), ys_.data(), radius2, pairs);
    return;
  }
#endif
  pairs.count = nearPairs<kPlainWidth>(gas.N, ks_.data(), ends_.data(), xs_.data(), ys_.data(), radius2, pairs);
}

}  // namespace gas
