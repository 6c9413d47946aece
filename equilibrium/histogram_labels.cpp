#include "equilibrium/histogram_labels.h"

#include "core/number_text.h"
#include "equilibrium/corvale_texts.h"

namespace corvale {

std::string meanCollisionText(std::int64_t pairCollisions, int N) {
  return gas::fixedText(static_cast<double>(pairCollisions) / N, 1);
}

std::vector<std::string> histogramLabel(int z, std::int64_t pairCollisions, int N) {
  if (z == 1 || pairCollisions == 0) return {std::string(texts::kInitial), std::string(texts::kSpeedDistribution)};
  return {std::string(texts::kMeanCollisions),
          std::string(texts::kMeanCollisionsIndent) + meanCollisionText(pairCollisions, N)};
}

}  // namespace corvale
