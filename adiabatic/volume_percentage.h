#pragma once

#include <string>

namespace brisken {

// The volume under the piston as lblPercent shows it: the percentage of the top position, rounded (halves
// to even), then " %"; one or two digits get a blank in front, which keeps the digits right-aligned.
std::string volumePercentageText(double LY, double LY0);

}  // namespace brisken
