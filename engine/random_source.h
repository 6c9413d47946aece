#pragma once

#include <cstdint>
#include <random>

namespace gas {

// One uniform generator on [0, 1) per program instance; seeded from the time of day unless a caller
// (a test, the experiment runner) gives a seed.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = seedFromTimeOfDay());

  double uniform();  // in [0, 1), never 1
  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  static std::uint64_t seedFromTimeOfDay();

 private:
  std::uint64_t seed_;
  std::mt19937_64 generator_;
};

}  // namespace gas
