/*
 * Reads numbers typed as UTF-8 text. Each reader first folds fullwidth ASCII forms and the
 * ideographic space into plain ASCII through foldedToPlain. leadingNumber scans a prefix
 * leniently: it drops blanks anywhere and accepts d or D as exponent marks. wholeTextNumber and
 * wholeNumber demand that the whole trimmed text match a strict shape. Conversion to double goes
 * through decimalValue, and roundedToInteger turns a double into an int of a given width, rounding
 * halves to even.
 */
#include "core/count_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace gas {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// UTF-8 of U+FF01..U+FF5E (fullwidth "！".."～") is EF BC 81..BF and EF BD 80..9E; U+3000 is E3 80 80.
constexpr unsigned char kFullwidthLead = 0xEF;
constexpr unsigned char kFullwidthLowBlock = 0xBC;
constexpr unsigned char kFullwidthHighBlock = 0xBD;
// Subtracting this maps U+FF01 to '!' (0x21) and U+FF5E to '~' (0x7E): fullwidth five, U+FF15,
// becomes 0xFF15 - 0xFEE0 = 0x35, the digit '5'.
constexpr int kFullwidthOffset = 0xFF01 - 0x21;

// Reads digits from `text` at `at`, appending them to `out`; returns how many were read.
int takeDigits(std::string_view text, std::size_t& at, std::string& out) {
  int count = 0;
  // Advances the caller's position past the digits, so the caller resumes scanning right after
  // them; returns zero when the text at that point holds no digit.
  while (at < text.size() && isDigit(text[at])) {
    out += text[at++];
    ++count;
  }
  return count;
}

// The power of ten of a number's first significant digit: 2 for "123.4", -3 for "0.0012e0", 402 for "1e400".
long decimalExponent(std::string_view number) {
  long exponent = 0;
  if (const std::size_t e = number.find('e'); e != std::string_view::npos) {
    exponent = std::strtol(std::string(number.substr(e + 1)).c_str(), nullptr, 10);
    number = number.substr(0, e);
  }
  // With no point, point is the length, so "123" has point 3.
  const std::size_t point = std::min(number.find('.'), number.size());
  const std::size_t first = number.find_first_of("123456789");
  // A number with no nonzero digit has no first significant digit, so the written exponent alone
  // is returned.
  if (first == std::string_view::npos) return exponent;
  // "123.4": point 3, first 0, giving 3 - 0 - 1 = 2. "0.0012": point 1, first 4, giving -(4 - 1) =
  // -3.
  const long position = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  return exponent + position;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// A three-byte sequence is folded only when all three bytes lie inside the text. Every other byte,
// including other multi-byte UTF-8, is copied as it is, so the result is never longer than the
// input and the reserve covers it.
std::string foldedToPlain(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      if (b0 == kFullwidthLead && (b1 == kFullwidthLowBlock || b1 == kFullwidthHighBlock) && (b2 & 0xC0) == 0x80) {
        // EF contributes 0xF000. For EF BC 95: (0x3C << 6) = 0xF00, then | 0x15 gives U+FF15.
        const int codePoint = 0xF000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
        // EF BC 80 decodes to U+FF00, and EF BD 9F..BF decode to U+FF5F..FF7F; all of these fall
        // outside the range and are copied unchanged.
        if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
          plain += static_cast<char>(codePoint - kFullwidthOffset);
          // Together with the loop's ++i this skips all three bytes.
          i += 2;
          continue;
        }
      }
      // The ideographic space U+3000 becomes one ASCII blank, so trimming and blank skipping treat
      // it as whitespace.
      if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
        plain += ' ';
        i += 2;
        continue;
      }
    }
    plain += static_cast<char>(b0);
  }
  return plain;
}

std::optional<double> decimalValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::istringstream in{std::string(text)};
  // The classic locale fixes the decimal point as '.', whatever the global locale is.
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  // Fails on text that does not begin with a number, and on values the stream cannot represent.
  if (in.fail()) return std::nullopt;
  // Anything left after the number rejects the whole text, for example "1.5x" or a trailing blank.
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return value;
}

double leadingNumber(std::string_view text) {
  std::string compact;
  // Blanks anywhere are dropped, so "1 2.5" reads as 12.5.
  for (const char c : foldedToPlain(text))
    if (!isBlank(c)) compact += c;

  std::string number;
  std::size_t at = 0;
  if (at < compact.size() && (compact[at] == '+' || compact[at] == '-')) number += compact[at++];
  int digits = takeDigits(compact, at, number);
  if (at < compact.size() && compact[at] == '.') {
    number += compact[at++];
    digits += takeDigits(compact, at, number);
  }
  // A lone sign or point, or text such as "abc", reads as 0.
  if (digits == 0) return 0.0;

  // An exponent counts only when digits follow it; "12e" reads as 12.
  if (at < compact.size() && std::string_view("eEdD").find(compact[at]) != std::string_view::npos) {
    // A d or D mark is rewritten as 'e', so "1.5D3" becomes "1.5e3" (1500) for decimalValue and
    // decimalExponent.
    std::string exponent = "e";
    std::size_t expAt = at + 1;
    if (expAt < compact.size() && (compact[expAt] == '+' || compact[expAt] == '-')) exponent += compact[expAt++];
    // Without exponent digits the exponent is left out entirely; text after the number is ignored.
    if (takeDigits(compact, expAt, exponent) > 0) number += exponent;
  }
  // A number too large for a double reads as infinite and one too small as 0, as the platforms' readers give
  // them.
  if (const std::optional<double> value = decimalValue(number)) return *value;
  // "1e-400" has exponent -400 and reads as 0; "-1e400" reads as minus infinity.
  if (decimalExponent(number) < 0) return 0.0;
  return number.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

std::optional<double> wholeTextNumber(std::string_view text) {
  const std::string plain = foldedToPlain(text);
  // Trimming removes the trailing blanks that decimalValue's end check would otherwise reject.
  const std::string_view number = trimmed(plain);
  // A sign, then digits with an optional point and digits, or a point and digits; then an optional exponent.
  std::size_t at = 0;
  if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < number.size() && isDigit(number[at])) ++at, ++digits;
  if (at < number.size() && number[at] == '.') {
    ++at;
    while (at < number.size() && isDigit(number[at])) ++at, ++digits;
  }
  // ".5" and "5." pass, because digits counts both sides of the point; "." and "+" fail.
  if (digits == 0) return std::nullopt;
  if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
    ++at;
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
    std::size_t exponentDigits = 0;
    while (at < number.size() && isDigit(number[at])) ++at, ++exponentDigits;
    // "12e" fails here, while leadingNumber reads it as 12.
    if (exponentDigits == 0) return std::nullopt;
  }
  if (at != number.size()) return std::nullopt;
  // This can still give nothing when the value overflows a double.
  return decimalValue(number);
}

std::optional<int> roundedToInteger(double value, int bits) {
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = std::floor(value);
  const double fraction = value - rounded;
  // 2.5 gives floor 2, even, and stays 2; 3.5 gives floor 3, odd, and becomes 4; -2.5 gives floor
  // -3, odd, and becomes -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  // With 16 bits the range is -32768..32767; 32767.5 rounds to the even 32768 and is rejected.
  const double highest = bits >= 32 ? std::numeric_limits<int>::max() : std::ldexp(1.0, bits - 1) - 1.0;
  const double lowest = -highest - 1.0;
  if (rounded < lowest || rounded > highest) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<int> wholeNumber(std::string_view text) {
  const std::string plain = foldedToPlain(text);
  const std::string_view digits = trimmed(plain);
  // No sign, point or exponent is accepted.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
  constexpr std::size_t kMostDigitsOfAnInt = 9;
  // Leading zeros are dropped before the length check, so "0000000042" passes; an all-zero text
  // leaves nothing to add and gives 0.
  const std::string_view significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  // At most 10 digits are added up, which stays below 10^10 and cannot overflow long long.
  // "2147483648" passes this check and is rejected at the INT_MAX comparison.
  if (significant.size() > kMostDigitsOfAnInt + 1) return std::nullopt;
  long long value = 0;
  for (const char c : significant) value = value * 10 + (c - '0');
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace gas
