#include "equilibrium/histogram_labels.h"

#include "equilibrium/corvale_texts.h"

namespace corvale {

QString meanCollisionText(std::int64_t pairCollisions, int N) {
  return QString::number(static_cast<double>(pairCollisions) / N, 'f', 1);
}

QStringList histogramLabel(int z, std::int64_t pairCollisions, int N) {
  if (z == 1) return {texts::kInitial, texts::kSpeedDistribution};
  if (pairCollisions == 0) return {};
  return {texts::kMeanCollisions, texts::kMeanCollisionsIndent + meanCollisionText(pairCollisions, N)};
}

}  // namespace corvale
