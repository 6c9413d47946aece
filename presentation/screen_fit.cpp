/*
 * Holds the scaling arithmetic: whole-window scales from client and screen sizes, and pixel
 * lengths, rectangles and font sizes at a given scale.
 */
#include "presentation/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/rounding.h"

namespace gas {

namespace {

// A scale a little under a whole number of pixels still gives that number of pixels.
constexpr double kPixelTolerance = 1e-9;

}  // namespace

double fillingScale(AreaSize window, AreaSize screen) {
  return std::min(static_cast<double>(screen.width) / window.width,
                  static_cast<double>(screen.height) / window.height);
}

double fittingScale(AreaSize window, AreaSize available) { return std::min(1.0, fillingScale(window, available)); }

int scaledLength(int length, double scale) { return nearest(length * scale); }

ControlRect scaledRect(const ControlRect& rect, double scale) {
  const int left = scaledLength(rect.left, scale);
  const int top = scaledLength(rect.top, scale);
  // Both edges are scaled and the size is taken between them, so that neighbours still meet: left
  // 10, width 13 at 1.3 gives edges 13 and 30, width 17, and a control starting at 23 starts at
  // 30.
  return {left, top, scaledLength(rect.left + rect.width, scale) - left,
          scaledLength(rect.top + rect.height, scale) - top};
}

int scaledFontPixels(int pixels, double scale) {
  // The tolerance keeps a product like 5.9999999999 from flooring to 5.
  return std::max(1, static_cast<int>(std::floor(pixels * scale + kPixelTolerance)));
}

}  // namespace gas
