/*
 * Prints and wipes the vacuum label at fixed fractions of picB's scaled width and height. Both
 * functions compute the same left and top, so the wipe lands on the printed text.
 */
#include "free_expansion/vacuum_label.h"

#include "free_expansion/lunsett_layout.h"
#include "free_expansion/lunsett_texts.h"
#include "core/print_helpers.h"

namespace lunsett {

namespace {

double labelLeft(const gas::PictureBox& picB) { return kVacuumLabelX * picB.ScaleWidth(); }
double labelTop(const gas::PictureBox& picB) { return kVacuumLabelY * picB.ScaleHeight(); }

// The glyphs' smoothed edges may reach a pixel beyond the text's advance.
constexpr double kEdgePixels = 1;

}  // namespace

void printVacuumLabel(gas::PictureBox& picB) {
  double x = labelLeft(picB);
  gas::PrintAt(picB, x, labelTop(picB), texts::kVacuum);
}

void wipeVacuumLabel(gas::PictureBox& picB, gas::Colour col_back) {
  const double left = labelLeft(picB) - kEdgePixels;
  // The wipe is widened by kEdgePixels on each side; its height is the text's own height from
  // labelTop down.
  const double right = labelLeft(picB) + picB.TextWidth(texts::kVacuum) + kEdgePixels;
  const double top = labelTop(picB);
  picB.Box(left, top, right, top + picB.TextHeight(texts::kVacuum), col_back, true);
}

}  // namespace lunsett
