#include "core/surface.h"

#include <algorithm>
#include <cmath>

namespace gas {

PixelCells aroundTextAdvance(PixelPoint baseline, double advance, double height) {
  const int left = static_cast<int>(std::floor(std::min(baseline.x, baseline.x + advance) - height));
  const int top = static_cast<int>(std::floor(baseline.y - height));
  const int right = static_cast<int>(std::ceil(std::max(baseline.x, baseline.x + advance) + height)) + 1;
  const int bottom = static_cast<int>(std::ceil(baseline.y + height)) + 1;
  return {left, top, right - left, bottom - top};
}

PixelCells TextMeasure::textInk(PixelPoint baseline, std::string_view text, const Font& font) const {
  return aroundTextAdvance(baseline, textAdvance(text, font), textCell(font).height);
}

}  // namespace gas
