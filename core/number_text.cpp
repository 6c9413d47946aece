/*
 * Formats a double with a fixed count of decimals through snprintf; an encoding error gives an
 * empty string, and longer output keeps only what the buffer holds.
 */
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace gas {

std::string fixedText(double value, int decimals) {
  std::array<char, 64> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  if (length < 0) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(std::min<int>(length, buffer.size() - 1)));
}

}  // namespace gas
