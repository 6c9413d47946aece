/*
 * Clears the caption strip and prints its title in the title colour, then V with subscript x, a
 * separator in the gothic face, and V with subscript y, starting at a fixed share of the strip's
 * size.
 */
#include "adiabatic/caption_strip.h"

#include "adiabatic/brisken_colours.h"
#include "adiabatic/brisken_texts.h"
#include "core/print_helpers.h"

namespace brisken {

namespace {
// The caption's start, as shares of the strip's width and height.
constexpr double kLeftShare = 0.07;
constexpr double kTopShare = 0.1;
}  // namespace

void drawCaptionStrip(gas::PictureBox& picL) {
  picL.Cls();
  picL.setForeColor(colours::title);
  // Example: a strip 500 wide and 40 high starts the caption at x = 35, y = 4.
  double x = kLeftShare * picL.ScaleWidth();
  const double y = kTopShare * picL.ScaleHeight();
  gas::PrintText(picL, x, y, texts::kStripTitle);
  gas::PrintSymbol(picL, x, y, "V");
  gas::PrintSubscript(picL, x, y, "x");
  gas::PrintGothic(picL, x, y, texts::kStripSeparator);
  gas::PrintSymbol(picL, x, y, "V");
  gas::PrintSubscript(picL, x, y, "y");
}

}  // namespace brisken
