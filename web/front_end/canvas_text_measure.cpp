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

// The measure kept under the key, measured by the page and kept when there is none yet.
template <typename Value, typename Measure>
const Value& remembered(std::unordered_map<std::string, Value>& kept, std::string key, const Measure& measure) {
  if (const auto it = kept.find(key); it != kept.end()) return it->second;
  if (kept.size() >= kMaxMeasures) kept.clear();
  return kept.emplace(std::move(key), measure()).first->second;
}

}  // namespace

double CanvasTextMeasure::textAdvance(std::string_view text, const Font& font) const {
  const std::string css = cssFont(font);
  return remembered(advances_, textKey(css, text), [&] {
    return val::module_property("gasTextAdvance")(css, std::string(text)).as<double>();
  });
}

TextCell CanvasTextMeasure::textCell(const Font& font) const {
  const std::string css = cssFont(font);
  return remembered(cells_, css, [&] {
    const val cell = val::module_property("gasTextCell")(css);
    return TextCell{cell[0].as<double>(), cell[1].as<double>()};
  });
}

PixelCells CanvasTextMeasure::textInk(PixelPoint baseline, std::string_view text, const Font& font) const {
  const std::string css = cssFont(font);
  const std::optional<InkReach>& measured = remembered(inks_, textKey(css, text), [&] {
    const val ink = val::module_property("gasTextInk")(css, std::string(text));
    if (ink.isNull()) return std::optional<InkReach>();
    return std::optional<InkReach>(
        InkReach{ink[0].as<double>(), ink[1].as<double>(), ink[2].as<double>(), ink[3].as<double>()});
  });
  if (!measured) return TextMeasure::textInk(baseline, text, font);
  // Widened by a pixel each way for the smoothing of the glyphs' edges.
  const InkReach& reach = *measured;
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
