/*
 * Prints through a picture box and keeps a map keyed by the exact y of each line printed. Each
 * line holds the text printed on it, with the colour and font size of the last piece. Printing
 * wipes a text's cell before drawing and records the text afterwards. Filling a box or clearing
 * the panel drops the records it covers. Lookups need the same y value that was printed at.
 */
#include "core/text_panel.h"

#include <algorithm>

#include "core/print_helpers.h"

namespace gas {

void TextPanel::Cls() {
  box_.Cls();
  lines_.clear();
}

void TextPanel::PrintLine(double y, std::string_view text) {
  double x = 0;
  PrintText(x, y, text);
}

void TextPanel::ReplaceLine(double y, std::string_view text) {
  // The taller of the old and new text sets the height, so a larger old line is fully covered.
  const double height = std::max(box_.TextHeight(text), box_.TextHeight(this->text(y)));
  FillBox(0, y, box_.ScaleWidth(), y + height, box_.BackColor());
  PrintLine(y, text);
}

void TextPanel::PrintLines(double firstLine, std::span<const std::string_view> lines) {
  double y = firstLine;
  for (const std::string_view line : lines) PrintLine(y++, line);
}

void TextPanel::PrintText(double& x, double y, std::string_view text) {
  wipeCell(x, y, text);
  gas::PrintText(box_, x, y, text);
  record(y, text);
}

void TextPanel::wipeCell(double x, double y, std::string_view text) {
  if (text.empty()) return;
  // Smoothed glyph edges may reach a pixel beyond the text's advance.
  const double onePixel = box_.ScaleWidth() / box_.innerWidth();
  // onePixel turns one pixel into scale units.
  box_.Box(x, y, x + box_.TextWidth(text) + onePixel, y + box_.TextHeight(text), box_.BackColor(), true);
}

void TextPanel::FillBox(double x1, double y1, double x2, double y2, Colour colour) {
  box_.Box(x1, y1, x2, y2, colour, true);
  const auto first = lines_.lower_bound(std::min(y1, y2));
  // Removes records whose y lies between the two edges, both ends included.
  const auto last = lines_.upper_bound(std::max(y1, y2));
  lines_.erase(first, last);
}

std::string TextPanel::text(double y) const {
  const auto it = lines_.find(y);
  return it == lines_.end() ? std::string() : it->second.text;
}

std::optional<Colour> TextPanel::colour(double y) const {
  const auto it = lines_.find(y);
  if (it == lines_.end()) return std::nullopt;
  return it->second.colour;
}

double TextPanel::fontSize(double y) const {
  const auto it = lines_.find(y);
  return it == lines_.end() ? 0.0 : it->second.fontSize;
}

void TextPanel::record(double y, std::string_view text) {
  if (text.empty()) return;
  Line& line = lines_[y];
  line.text += text;
  line.colour = box_.ForeColor();
  line.fontSize = box_.FontSize();
}

}  // namespace gas
