#include "tools/closest_watch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gas {

namespace {
// The margin in molecule diameters: a wider one sweeps less often, and lists more pairs when it does.
constexpr double kMargin = 2.0;
// Left for rounding, which errs by some 10^-13 for centres within a hundred diameters of the box: the reach
// of a look is this much beyond what the moves allow, and the margin this much beyond the largest reach.
// A wider slack would only measure more pairs at each look, and sweep more often.
constexpr double kSlack = 1.0 / (1 << 20);
// A centre may move this far before the pairs are swept afresh: two of them closing in on each other then
// close at most the margin less the slack.
constexpr double kAllowedMove = (kMargin - kSlack) / 2;
// A moving piston may come down this far between sweeps: the centres this much nearer it than a move allows
// are watched for the wall excursion as well.
constexpr double kPistonAllowance = 0.25;
}  // namespace

std::size_t ClosestPairWatch::bandOf(double distance2) const {
  const double band = (distance2 - bandBase2_) * bandsPerSquare_;
  // The last band holds everything beyond (and takes a reach that is not a number).
  return band < kBands - 1 ? static_cast<std::size_t>(std::max(band, 0.0)) : kBands - 1;
}

void ClosestPairWatch::sweepAfresh(const GasState& gas, double time, std::int64_t passes) {
  const double radius = smallest_ + kMargin;
  sweep_.pairsWithin(gas, radius, found_);
  const std::size_t found = found_.count;
  bandBase2_ = smallest_ * smallest_;
  bandsPerSquare_ = kBands / (radius * radius - bandBase2_);
  // Grouped by band, counted first: linear in the pairs, where sorting them would not be. The pairs are
  // dealt round into kStreams streams, each counted and placed with its own counters, so that consecutive
  // pairs of one band do not each wait for the count the one before has just written. The order within a
  // band does not matter.
  if (bands_.size() < found) bands_.resize(found);
  if (candidates_.size() < found) candidates_.resize(found);
  const double base2 = bandBase2_;
  const double perSquare = bandsPerSquare_;
  const double* distance2 = found_.distance2.data();
  std::uint8_t* bands = bands_.data();
  std::array<std::array<std::uint32_t, kBands>, kStreams> slots{};  // counts, then where the next pair goes
  for (std::size_t p = 0; p < found; ++p) {
    // Listed pairs are nearer than the radius: their band is a number below kBands (or at it, rounded), or
    // below 0 for a pair nearer than the smallest distance so far (by at most 16 times that distance, well
    // within an int). Clamped as whole numbers, without a branch on where each pair lies.
    const int band = static_cast<int>((distance2[p] - base2) * perSquare);
    const int last = kBands - 1;
    bands[p] = static_cast<std::uint8_t>(band < 0 ? 0 : band > last ? last : band);
    ++slots[p % kStreams][bands[p]];
  }
  std::uint32_t start = 0;
  for (std::size_t b = 0; b < kBands; ++b) {
    for (std::array<std::uint32_t, kBands>& stream : slots) {
      const std::uint32_t count = stream[b];
      stream[b] = start;
      start += count;
    }
    bandEnds_[b] = start;
  }
  const int* is = found_.i.data();
  const int* js = found_.j.data();
  std::pair<int, int>* candidates = candidates_.data();
  for (std::size_t p = 0; p < found; ++p) candidates[slots[p % kStreams][bands[p]]++] = {is[p], js[p]};
  const double largest = walls_.list(gas, kAllowedMove + kSlack, kPistonAllowance);
  flight_.restart(gas, time, passes, largest + kAllowedMove + kSlack);
}

double ClosestPairWatch::nearestSquare(const GasState& gas, std::size_t count) const {
  // Four running minima, so that each pair's comparison does not wait for the one before; the smallest
  // of them is the same number whatever the order.
  constexpr std::size_t kChains = 4;
  std::array<double, kChains> closest2;
  closest2.fill(std::numeric_limits<double>::infinity());
  const auto distance2 = [&gas](const std::pair<int, int>& pair) {
    const double dx = gas.x[pair.second] - gas.x[pair.first];
    const double dy = gas.y[pair.second] - gas.y[pair.first];
    return dx * dx + dy * dy;
  };
  std::size_t c = 0;
  for (; c + kChains <= count; c += kChains) {
    for (std::size_t chain = 0; chain < kChains; ++chain) {
      closest2[chain] = std::min(closest2[chain], distance2(candidates_[c + chain]));
    }
  }
  for (; c < count; ++c) closest2[0] = std::min(closest2[0], distance2(candidates_[c]));
  return *std::min_element(closest2.begin(), closest2.end());
}

double ClosestPairWatch::look(const GasState& gas, double time, std::int64_t passes) {
  if (!looked_) {
    looked_ = true;
    smallest_ = sweep_.minDistance(gas);
    smallest2_ = std::numeric_limits<double>::infinity();
    sweepAfresh(gas, time, passes);
  }
  double furthestMove = flight_.furthest(gas, time, passes);
  // Not a number counts as too far.
  if (!(furthestMove <= kAllowedMove) || walls_.outgrown(gas)) {
    sweepAfresh(gas, time, passes);
    furthestMove = 0;
  }
  wallExcursion_ = walls_.excursion(gas);
  // Only a pair nearer than this at the sweep can now be nearer than the smallest distance so far.
  const double within = smallest_ + 2 * furthestMove + kSlack;
  const std::size_t count = bandEnds_[bandOf(within * within)];
  // The square root of the smallest square, as the full sweep takes it; a square no smaller than the one
  // the smallest distance came from cannot give a smaller root.
  const double nearest2 = nearestSquare(gas, count);
  if (nearest2 < smallest2_) {
    smallest2_ = nearest2;
    smallest_ = std::min(smallest_, std::sqrt(nearest2));
  }
  return smallest_;
}

}  // namespace gas
