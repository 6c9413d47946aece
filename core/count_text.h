#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gas {

// How a number typed into a text box (UTF-8) is read. Every reader first folds the fullwidth forms that a
// Japanese input method types (digits, signs, the decimal point, letters, the ideographic blank) into their
// plain forms.

// The text with its fullwidth forms folded into plain ASCII.
std::string foldedToPlain(std::string_view text);

// The number the text starts with: blanks anywhere are skipped, then an optional sign, digits with an
// optional decimal point and an optional exponent; 0 when the text starts with no number.
double leadingNumber(std::string_view text);

// The whole text as one decimal number (blanks around it allowed), or nothing.
std::optional<double> wholeTextNumber(std::string_view text);

// The value rounded to the nearest integer, halves to the even one; nothing when the result does not fit
// a signed integer of the given width in bits (16 or 32).
std::optional<int> roundedToInteger(double value, int bits);

// The text as a plain whole number: digits only, blanks around them allowed.
std::optional<int> wholeNumber(std::string_view text);

// A decimal number written with a point, read whatever the platform's locale: nothing unless the whole
// text is one.
std::optional<double> decimalValue(std::string_view text);

}  // namespace gas
