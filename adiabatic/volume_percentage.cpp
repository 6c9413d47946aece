/*
 * Formats the volume under the piston as a rounded percentage of its top position.
 */
#include "adiabatic/volume_percentage.h"

#include "engine/rounding.h"

namespace brisken {

namespace {
constexpr int kRightAlignedDigits = 3;
}

std::string volumePercentageText(double LY, double LY0) {
  const int percent = gas::nearest(100 * LY / LY0);
  std::string digits = std::to_string(percent);
  // Example: LY 45 of LY0 100 gives "45", padded to " 45 %".
  if (digits.size() < kRightAlignedDigits) digits.insert(digits.begin(), ' ');
  return digits + " %";
}

}  // namespace brisken
