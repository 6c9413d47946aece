#include "engine/random_source.h"

#include <chrono>

namespace gas {

RandomSource::RandomSource(std::uint64_t seed) : seed_(seed), generator_(seed) {}

double RandomSource::uniform() {
  // The top 53 bits as a fraction: exactly representable, so the result is always below 1.
  constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
  return static_cast<double>(generator_() >> 11) * kTwoToMinus53;
}

void RandomSource::reseed(std::uint64_t seed) {
  seed_ = seed;
  generator_.seed(seed);
}

std::uint64_t RandomSource::seedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto day = std::chrono::duration_cast<std::chrono::days>(now);
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now - day).count());
}

}  // namespace gas
