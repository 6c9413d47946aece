/*
 * Turns points and reaches into whole-pixel boxes, and gives the default ink box of a text.
 */
#include "core/surface.h"

#include <algorithm>
#include <cmath>

namespace gas {

PixelCells cellsAround(PixelPoint a, PixelPoint b, double reach) {
  const int left = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
  const int top = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
  // The +1 keeps the pixel holding the far edge. For x = 2.5 and reach 1, left is 1, right is 5
  // and the width is 4.
  const int right = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) + 1;
  const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) + 1;
  return {left, top, right - left, bottom - top};
}

PixelCells TextMeasure::textInk(PixelPoint baseline, std::string_view text, const Font& font) const {
  return cellsAround(baseline, {baseline.x + textAdvance(text, font), baseline.y}, textCell(font).height);
}

}  // namespace gas
