#pragma once

#include <QString>
#include <optional>

namespace gas {

// How a number typed into a text box is read. Every reader first folds fullwidth digits, signs and
// blanks, as a Japanese input method types them, into their plain forms.

// The text with compatibility characters folded into their plain forms (Unicode NFKC).
QString foldedToPlain(const QString& text);

// The number the text starts with: blanks anywhere are skipped, then an optional sign, digits with an
// optional decimal point and an optional exponent; 0 when the text starts with no number.
double leadingNumber(const QString& text);

// The whole text as one decimal number (blanks around it allowed), or nothing.
std::optional<double> wholeTextNumber(const QString& text);

// The value rounded to the nearest integer, halves to the even one; nothing when the result does not fit
// a signed integer of the given width in bits (16 or 32).
std::optional<int> roundedToInteger(double value, int bits);

// The text as a plain whole number: digits only, blanks around them allowed.
std::optional<int> wholeNumber(const QString& text);

}  // namespace gas
