/*
 * Wraps a picture box so that each print also records its text, colour and font size in a map
 * keyed by line y. Cls drops every record, FillBox drops the records whose y it covers, and the
 * getters read the records back.
 */
#include "free_expansion/text_panel.h"

#include <algorithm>

#include "presentation/print_helpers.h"

namespace lunsett {

void TextPanel::Cls() {
  box_.Cls();
  lines_.clear();
}

void TextPanel::PrintLine(double y, const QString& text) {
  gas::PrintLine(box_, y, text);
  record(y, text);
}

void TextPanel::PrintLines(double firstLine, std::span<const QString> lines) {
  double y = firstLine;
  for (const QString& line : lines) PrintLine(y++, line);
}

void TextPanel::PrintText(double& x, double y, const QString& text) {
  gas::PrintText(box_, x, y, text);
  record(y, text);
}

void TextPanel::FillBox(double x1, double y1, double x2, double y2, const QColor& colour) {
  box_.Box(x1, y1, x2, y2, colour, true);
  // Drops every line with y inside [min, max] inclusive, in either corner order; e.g. y1 = 1 keeps
  // the title at −0.5.
  const auto first = lines_.lower_bound(std::min(y1, y2));
  const auto last = lines_.upper_bound(std::max(y1, y2));
  lines_.erase(first, last);
}

QString TextPanel::text(double y) const {
  const auto it = lines_.find(y);
  return it == lines_.end() ? QString() : it->second.text;
}

QColor TextPanel::colour(double y) const {
  const auto it = lines_.find(y);
  return it == lines_.end() ? QColor() : it->second.colour;
}

double TextPanel::fontSize(double y) const {
  const auto it = lines_.find(y);
  return it == lines_.end() ? 0.0 : it->second.fontSize;
}

void TextPanel::record(double y, const QString& text) {
  // Empty text leaves no record; a second print on the same y appends its text and takes the newer
  // colour and size.
  if (text.isEmpty()) return;
  Line& line = lines_[y];
  line.text += text;
  line.colour = box_.ForeColor();
  line.fontSize = box_.FontSize();
}

}  // namespace lunsett
