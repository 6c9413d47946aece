#include "web/front_end/canvas_text_measure.h"

#include <emscripten/val.h>

#include <cmath>

#include "web/front_end/css_font.h"

namespace gas::web {

namespace {

using emscripten::val;

// Measures kept beyond this many are forgotten at once: the windows' changing numbers would otherwise
// pile up over a long run.
constexpr std::size_t kMaxMeasures = 4096;
// Pixels beyond a glyph's outline that its smoothed edge may still tint.
constexpr int kSmoothedEdge = 1;

// A text's measures are kept under its font and the text, apart.
std::string textKey(const std::string& css, std::string_view text) {
  std::string key = css;
  key.push_back('\0');
  key.append(text);
  return key;
}

}  // namespace

double CanvasTextMeasure::textAdvance(std::string_view text, const Font& font) const {
  const std::string css = cssFont(font);
  std::string key = textKey(css, text);
  if (const auto it = advances_.find(key); it != advances_.end()) return it->second;
  if (advances_.size() >= kMaxMeasures) advances_.clear();
  const double advance = val::module_property("gasTextAdvance")(css, std::string(text)).as<double>();
  advances_.emplace(std::move(key), advance);
  return advance;
}

TextCell CanvasTextMeasure::textCell(const Font& font) const {
  const std::string css = cssFont(font);
  if (const auto it = cells_.find(css); it != cells_.end()) return it->second;
  const val cell = val::module_property("gasTextCell")(css);
  const TextCell measured{cell[0].as<double>(), cell[1].as<double>()};
  cells_.emplace(css, measured);
  return measured;
}

PixelCells CanvasTextMeasure::textInk(PixelPoint baseline, std::string_view text, const Font& font) const {
  const std::string css = cssFont(font);
  std::string key = textKey(css, text);
  auto it = inks_.find(key);
  if (it == inks_.end()) {
    if (inks_.size() >= kMaxMeasures) inks_.clear();
    const val ink = val::module_property("gasTextInk")(css, std::string(text));
    std::optional<InkReach> reach;
    if (!ink.isNull()) reach = InkReach{ink[0].as<double>(), ink[1].as<double>(), ink[2].as<double>(), ink[3].as<double>()};
    it = inks_.emplace(std::move(key), reach).first;
  }
  if (!it->second) return TextMeasure::textInk(baseline, text, font);
  // Widened by a pixel each way for the smoothing of the glyphs' edges.
  const InkReach& reach = *it->second;
  const int left = static_cast<int>(std::floor(baseline.x - reach.left)) - kSmoothedEdge;
  const int top = static_cast<int>(std::floor(baseline.y - reach.up)) - kSmoothedEdge;
  const int right = static_cast<int>(std::ceil(baseline.x + reach.right)) + kSmoothedEdge;
  const int bottom = static_cast<int>(std::ceil(baseline.y + reach.down)) + kSmoothedEdge;
  return {left, top, right - left, bottom - top};
}

const CanvasTextMeasure& canvasTextMeasure() {
  static const CanvasTextMeasure measure;
  return measure;
}

}  // namespace gas::web
