/*
 * Converts point sizes to whole pixels at 96 dpi and, for the two CJK faces, scales their
 * em-proportioned ascent and cell height to that pixel size.
 */
#include "core/font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace gas {

namespace {

// Meiryo: ascent 2171 and descent 901 of 2048 units; MS Gothic: ascent 220 and descent 36 of 256.
struct CellInEms {
  double ascent;
  double height;
};
// Ascent and height are stored as fractions of the em, from the units in the comment above.
constexpr CellInEms kMeiryoCell{2171.0 / 2048, (2171.0 + 901) / 2048};
constexpr CellInEms kMsGothicCell{220.0 / 256, (220.0 + 36) / 256};

}  // namespace

int pixelSizeAt96Dpi(double points) {
  constexpr double kPixelsPerPoint = 96.0 / 72.0;
  // 9.75 pt times 4/3 gives 13 px; the max keeps the result at least 1 for tiny or non-positive
  // sizes.
  return std::max(1, static_cast<int>(std::lround(points * kPixelsPerPoint)));
}

std::optional<TextCell> originalTextCell(const Font& font) {
  const std::string_view face = font.face;
  const CellInEms* cell = face == kMeiryo ? &kMeiryoCell : face == kMsGothic ? &kMsGothicCell : nullptr;
  if (!cell) return std::nullopt;
  const int pixels = pixelSizeAt96Dpi(font.points);
  // Meiryo at 13 px gives ascent 13 × 2171/2048 ≈ 13.78 and height 13 × 1.5 = 19.5.
  return TextCell{cell->ascent * pixels, cell->height * pixels};
}

}  // namespace gas
