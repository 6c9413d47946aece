/*
 * Builds the histogram's two-line caption: a fixed name for the initial distribution, otherwise a
 * heading and the indented mean collision count.
 */
#include "equilibrium/histogram_labels.h"

#include "core/number_text.h"
#include "equilibrium/corvale_texts.h"

namespace corvale {

std::string meanCollisionText(std::int64_t pairCollisions, int N) {
  // For example, 60 pair collisions among N = 50 give 1.2, shown as "1.2".
  return gas::fixedText(static_cast<double>(pairCollisions) / N, 1);
}

std::vector<std::string> histogramLabel(gas::Distribution shown, std::int64_t pairCollisions, int N) {
  if (shown == gas::Distribution::Initial || pairCollisions == 0) {
    return {std::string(texts::kInitial), std::string(texts::kSpeedDistribution)};
  }
  return {std::string(texts::kMeanCollisions),
          std::string(texts::kMeanCollisionsIndent) + meanCollisionText(pairCollisions, N)};
}

}  // namespace corvale
