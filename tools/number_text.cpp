/*
 * std::to_chars with no format gives the shortest text that reads back as the same double, and 32
 * characters are enough for any double.
 */
#include "tools/number_text.h"

#include <array>
#include <charconv>

namespace gas {

std::string numberText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace gas
