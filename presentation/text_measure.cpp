/*
 * Measures text for the core through Qt's font metrics. Each call builds a QFont from the core
 * Font with makeFont and asks a fresh QFontMetricsF, so nothing is cached between calls. The
 * single shared instance is made on first use.
 */
#include "presentation/text_measure.h"

#include <QFontMetricsF>

#include "presentation/fonts.h"
#include "presentation/qt_text.h"

namespace gas {

QFont qtFont(const Font& font) { return makeFont(QString::fromStdString(font.face), font.points, font.bold, font.italic); }

double QtTextMeasure::textAdvance(std::string_view text, const Font& font) const {
  return QFontMetricsF(qtFont(font)).horizontalAdvance(qtText(text));
}

TextCell QtTextMeasure::textCell(const Font& font) const {
  const QFontMetricsF metrics(qtFont(font));
  return {metrics.ascent(), metrics.height()};
}

PixelCells QtTextMeasure::textInk(PixelPoint baseline, std::string_view text, const Font& font) const {
  // tightBoundingRect is measured from the baseline origin, so shifting it by the baseline places
  // the ink in window pixels; toAlignedRect then widens it outward to whole pixels.
  const QRect ink =
      QFontMetricsF(qtFont(font)).tightBoundingRect(qtText(text)).translated(baseline.x, baseline.y).toAlignedRect();
  return {ink.left(), ink.top(), ink.width(), ink.height()};
}

const QtTextMeasure& qtTextMeasure() {
  static const QtTextMeasure measure;
  return measure;
}

}  // namespace gas
