#include "web/front_end/canvas_text_measure.h"

#include <emscripten/val.h>

#include "web/front_end/css_font.h"

namespace gas::web {

namespace {

using emscripten::val;

// Measures kept beyond this many are forgotten at once: the windows' changing numbers would otherwise
// pile up over a long run.
constexpr std::size_t kMaxMeasures = 4096;

}  // namespace

double CanvasTextMeasure::textAdvance(std::string_view text, const Font& font) const {
  std::string key = cssFont(font);
  key.push_back('\0');
  key.append(text);
  if (const auto it = advances_.find(key); it != advances_.end()) return it->second;
  if (advances_.size() >= kMaxMeasures) advances_.clear();
  const double advance = val::module_property("gasTextAdvance")(cssFont(font), std::string(text)).as<double>();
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

const CanvasTextMeasure& canvasTextMeasure() {
  static const CanvasTextMeasure measure;
  return measure;
}

}  // namespace gas::web
