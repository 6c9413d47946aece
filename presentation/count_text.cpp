/*
 * Reads a count from text in three ways. leadingNumber takes the number at the start after every
 * blank is dropped, wholeTextNumber accepts only text that is exactly one decimal number, and
 * wholeNumber accepts only plain digits. Each first folds full-width and other compatibility
 * characters with NFKC. roundedToInteger turns a double into an int by rounding half to even and
 * checks the result against a signed range of the given bit width.
 */
#include "presentation/count_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace gas {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads digits from `text` at `at`, appending them to `out`; returns how many were read.
int takeDigits(const QString& text, qsizetype& at, QString& out) {
  int count = 0;
  while (at < text.size() && isDigit(text[at])) {
    out += text[at++];
    ++count;
  }
  return count;
}

}  // namespace

QString foldedToPlain(const QString& text) { return text.normalized(QString::NormalizationForm_KC); }

double leadingNumber(const QString& text) {
  QString compact;
  // Blanks anywhere are dropped, so "1 2" reads as 12.
  for (QChar c : foldedToPlain(text))
    if (!isBlank(c)) compact += c;

  QString number;
  qsizetype at = 0;
  if (at < compact.size() && (compact[at] == u'+' || compact[at] == u'-')) number += compact[at++];
  int digits = takeDigits(compact, at, number);
  if (at < compact.size() && compact[at] == u'.') {
    number += compact[at++];
    digits += takeDigits(compact, at, number);
  }
  // No digit on either side of the point, e.g. "+." or "abc", gives 0.
  if (digits == 0) return 0.0;

  // An exponent counts only when digits follow it; "12e" reads as 12.
  if (at < compact.size() && QStringLiteral("eEdD").contains(compact[at])) {
    QString exponent = QStringLiteral("e");
    qsizetype expAt = at + 1;
    if (expAt < compact.size() && (compact[expAt] == u'+' || compact[expAt] == u'-')) exponent += compact[expAt++];
    if (takeDigits(compact, expAt, exponent) > 0) number += exponent;
  }
  return number.toDouble();
}

std::optional<double> wholeTextNumber(const QString& text) {
  static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
  const QString trimmed = foldedToPlain(text).trimmed();
  if (!decimal.match(trimmed).hasMatch()) return std::nullopt;
  return trimmed.toDouble();
}

std::optional<int> roundedToInteger(double value, int bits) {
  if (!std::isfinite(value)) return std::nullopt;
  double rounded = std::floor(value);
  const double fraction = value - rounded;
  // Ties go to the even neighbour: 2.5 has floor 2, which is even, and stays 2; 3.5 has floor 3,
  // which is odd, and becomes 4.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  // A bits value of 16 gives 32767 and −32768; 32 or more uses int's own maximum.
  const double highest = bits >= 32 ? std::numeric_limits<int>::max() : std::ldexp(1.0, bits - 1) - 1.0;
  const double lowest = -highest - 1.0;
  if (rounded < lowest || rounded > highest) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<int> wholeNumber(const QString& text) {
  const QString trimmed = foldedToPlain(text).trimmed();
  // Signs, points and exponents are refused; toInt still fails for digit strings beyond int's
  // range.
  if (trimmed.isEmpty() || !std::all_of(trimmed.begin(), trimmed.end(), isDigit)) return std::nullopt;
  bool ok = false;
  const int value = trimmed.toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace gas
