#pragma once

#include <QFont>
#include <QString>

#include "core/surface.h"

namespace gas {

// Text as the desktop sets it: the faces the programs name drawn in their stand-ins, at pixel sizes as on a
// 96 dpi screen.
class QtTextMeasure final : public TextMeasure {
 public:
  double textAdvance(std::string_view text, const Font& font) const override;
  TextCell textCell(const Font& font) const override;
  // The glyphs' own ink, to the whole pixel.
  PixelCells textInk(PixelPoint baseline, std::string_view text, const Font& font) const override;
};

// The one measure of the running program.
const QtTextMeasure& qtTextMeasure();

QFont qtFont(const Font& font);

}  // namespace gas
