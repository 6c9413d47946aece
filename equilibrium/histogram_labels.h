#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/histogram_hooks.h"

namespace corvale {

// The mean number of pair collisions per molecule with one decimal, rounded, no leading zeros but a 0
// before the point: 12 shows as "12.0", 0.5 as "0.5", 0.04 as "0.0".
std::string meanCollisionText(std::int64_t pairCollisions, int N);

// The histogram's label: the initial distribution is named so; a current one shows the mean collision
// count. Before the first pair collision the distribution shown is still the initial one, and keeps its name.
std::vector<std::string> histogramLabel(gas::Distribution shown, std::int64_t pairCollisions, int N);

}  // namespace corvale
