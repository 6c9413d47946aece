#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/surface.h"

namespace gas::web {

// Text as the browser sets it on a canvas: the faces the programs name in the device's stand-ins
// (web/front_end/css_font.h), measured once per font and text.
class CanvasTextMeasure final : public TextMeasure {
 public:
  double textAdvance(std::string_view text, const Font& font) const override;
  TextCell textCell(const Font& font) const override;
  PixelCells textInk(PixelPoint baseline, std::string_view text, const Font& font) const override;

 private:
  // How far a text's ink reaches from its origin: left, right, up and down.
  struct InkReach {
    double left, right, up, down;
  };

  mutable std::unordered_map<std::string, double> advances_;
  mutable std::unordered_map<std::string, TextCell> cells_;
  mutable std::unordered_map<std::string, std::optional<InkReach>> inks_;
};

// The page's one measure.
const CanvasTextMeasure& canvasTextMeasure();

}  // namespace gas::web
