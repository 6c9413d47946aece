#pragma once

#include <string>

namespace gas {

// The value with a fixed number of decimals, rounded as the value stands exactly ("12.0", "0.5").
std::string fixedText(double value, int decimals);

}  // namespace gas
