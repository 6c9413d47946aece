#include "adiabatic/volume_percentage.h"

#include "engine/rounding.h"

namespace brisken {

namespace {
constexpr int kRightAlignedDigits = 3;
}

QString volumePercentageText(double LY, double LY0) {
  const int percent = gas::nearest(100 * LY / LY0);
  QString digits = QString::number(percent);
  if (digits.size() < kRightAlignedDigits) digits.prepend(QLatin1Char(' '));
  return digits + QStringLiteral(" %");
}

}  // namespace brisken
