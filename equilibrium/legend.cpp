/*
 * Draws the two-line legend in picM after clearing it: the title and the green vertical-component
 * entry on the first line, and the blue horizontal one on the second.
 */
#include "equilibrium/legend.h"

#include "equilibrium/corvale_texts.h"
#include "core/print_helpers.h"

namespace corvale {

namespace {
const gas::Colour kVerticalColour{0, 208, 0};
const gas::Colour kHorizontalColour{17, 17, 255};
constexpr double kLeftShare = 0.07;
constexpr double kTopShare = 0.1;
constexpr double kGapInAs = 1.1;              // after the title, in widths of "A"
constexpr double kSecondLineLeftInAs = 12;
}  // namespace

void drawLegend(gas::PictureBox& picM) {
  picM.Cls();
  // The title's colour is kept so it can be restored at the end, leaving picM's fore colour as it
  // was found.
  const gas::Colour titleColour = picM.ForeColor();
  const double widthOfA = picM.TextWidth("A");
  const double heightOfA = picM.TextHeight("A");
  // Positions are shares of the scaled size: with a ScaleWidth of 200 the title starts at x = 14.
  double x = kLeftShare * picM.ScaleWidth();
  double y = kTopShare * picM.ScaleHeight();
  gas::PrintText(picM, x, y, texts::kLegendTitle);

  x += kGapInAs * widthOfA;
  picM.setForeColor(kVerticalColour);
  gas::PrintSymbol(picM, x, y, texts::kV);
  gas::PrintSubscript(picM, x, y, texts::kY);
  gas::PrintText(picM, x, y, texts::kVertical);

  picM.setForeColor(kHorizontalColour);
  x = kSecondLineLeftInAs * widthOfA;
  y += heightOfA;
  gas::PrintSymbol(picM, x, y, texts::kV);
  gas::PrintSubscript(picM, x, y, texts::kX);
  gas::PrintText(picM, x, y, texts::kHorizontal);
  picM.setForeColor(titleColour);
}

}  // namespace corvale
