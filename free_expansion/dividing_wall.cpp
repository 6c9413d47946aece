/*
 * Finds the wall's pixel column and paints the standing wall, its broken state and the wiped left
 * chamber in picB.
 */
#include "free_expansion/dividing_wall.h"

#include "core/molecule_display.h"
#include "engine/rounding.h"

namespace lunsett {

namespace {
constexpr int kWallColumnOffset = 2;  // the wall line stands two columns right of wall_px
constexpr int kWallLineWidth = 1;
}  // namespace

int dividingWallPixel(double LXW) { return gas::nearest((LXW + 1) / gas::pix_scale); }

void drawDividingWall(gas::PictureBox& picB, int wall_px, gas::Colour buttonFace) {
  // The draw width is restored afterwards, so later drawing in picB keeps its own width.
  const int savedWidth = picB.DrawWidth();
  picB.setDrawWidth(kWallLineWidth);
  const int column = wall_px + kWallColumnOffset;
  picB.Line(column, 0, column, picB.innerHeight() - 1, buttonFace);
  picB.setDrawWidth(savedWidth);
}

void breakDividingWall(gas::PictureBox& picB, int wall_px, gas::Colour col_back) {
  // With wall_px = 100 the wall line is column 102; this fill covers columns 101 to 103, and the
  // wipe below covers 0 to 101.
  picB.Box(wall_px + 1, 0, wall_px + kWallColumnOffset + 1, picB.innerHeight() - 1, col_back, true);
}

void wipeLeftChamber(gas::PictureBox& picB, int wall_px, gas::Colour col_back) {
  picB.Box(0, 0, wall_px + 1, picB.innerHeight() - 1, col_back, true);
}

}  // namespace lunsett
