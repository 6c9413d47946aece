/*
 * Reads and writes the speed factor as text. leadingDecimal trims leading blanks and byte order
 * marks, drops one '+', finds the longest numeric prefix and hands it to decimalValue.
 * parseSpeedFactor builds on it, refusing non-positive or non-finite values and clamping the rest
 * to the factor's range. speedFactorText looks for the fewest significant digits whose text
 * decimalValue reads back as the same double, then writes them in fixed point when the exponent is
 * moderate. numberText is a fixed 15-digit %g.
 */
#include "core/speed_factor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/count_text.h"

namespace gas {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// snprintf returns a negative length on error, which becomes an empty string. A longer result is
// cut to the buffer less its terminator.
std::string formatted(double value, int significantDigits) {
  std::array<char, 40> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*g", significantDigits, value);
  return std::string(buffer.data(), static_cast<std::size_t>(std::clamp<int>(length, 0, buffer.size() - 1)));
}

}  // namespace

std::optional<double> leadingDecimal(std::string_view text) {
  while (!text.empty()) {
    if (isBlank(text.front())) {
      text.remove_prefix(1);
    } else if (text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    } else {
      break;
    }
  }
  // A '+' is dropped before the scan, so it never reaches decimalValue.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // The longest prefix of the form -?digits[.digits][e[+-]digits] with at least one digit before the exponent.
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  std::size_t digits = 0;
  while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  // A point is taken only together with some digit. "5." keeps its point, while "." alone gives
  // nothing. "2.5e x" stops at "2.5" because an 'e' counts only when digits follow it.
  if (at < text.size() && text[at] == '.') {
    std::size_t after = at + 1;
    std::size_t fraction = 0;
    while (after < text.size() && isDigit(text[after])) ++after, ++fraction;
    // A fraction after no integer digits still counts: ".5" passes and gives a digit count of 1.
    if (digits + fraction > 0) {
      at = after;
      digits += fraction;
    }
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t after = at + 1;
    if (after < text.size() && (text[after] == '+' || text[after] == '-')) ++after;
    std::size_t exponent = 0;
    while (after < text.size() && isDigit(text[after])) ++after, ++exponent;
    if (exponent > 0) at = after;
  }
  return decimalValue(text.substr(0, at));
}

std::optional<double> parseSpeedFactor(std::string_view stored) {
  const std::optional<double> number = leadingDecimal(stored);
  // Zero is refused rather than clamped up to the lowest factor.
  if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
  return std::clamp(*number, kLowestSpeedFactor, kHighestSpeedFactor);
}

std::string speedFactorText(double factor) {
  constexpr int kEnoughDigitsForAnyDouble = 17;
  int digits = 1;
  while (digits < kEnoughDigitsForAnyDouble && decimalValue(formatted(factor, digits)) != factor) ++digits;
  // Written out without an exponent where that stays short: 10 as "10", not "1e+01".
  constexpr int kLowestPlainExponent = -4;
  constexpr int kHighestPlainExponent = 16;
  const int exponent = factor == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(factor))));
  if (!std::isfinite(factor) || exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
    return formatted(factor, digits) + "\r\n";
  }
  // For 0.25, two digits read back exactly, the exponent is -1 and the decimals come to 2-1+1 = 2,
  // so the text is "0.25". A large factor gets no decimals.
  const int decimals = std::max(0, digits - 1 - exponent);
  std::array<char, 64> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, factor);
  return std::string(buffer.data(), static_cast<std::size_t>(std::clamp<int>(length, 0, buffer.size() - 1))) + "\r\n";
}

std::string numberText(double value) {
  constexpr int kSignificantDigits = 15;
  return formatted(value, kSignificantDigits);
}

}  // namespace gas
