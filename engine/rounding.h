#pragma once

#include <cmath>

namespace gas {

// The programs' conversion of a real to an integer (pixels, bins, scroll positions): to the nearest
// integer, ties to the even one.
inline int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace gas
