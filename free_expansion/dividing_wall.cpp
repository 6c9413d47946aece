#include "free_expansion/dividing_wall.h"

#include "presentation/molecule_display.h"
#include "engine/rounding.h"

namespace lunsett {

namespace {
constexpr int kWallColumnOffset = 2;  // the wall line stands two columns right of wall_px
constexpr int kWallLineWidth = 1;
}  // namespace

int dividingWallPixel(double LXW) { return gas::nearest((LXW + 1) / gas::pix_scale); }

void DrawWall(gas::PictureBox& picB, int wall_px, const QColor& buttonFace) {
  const int savedWidth = picB.DrawWidth();
  picB.setDrawWidth(kWallLineWidth);
  const int column = wall_px + kWallColumnOffset;
  picB.Line(column, 0, column, picB.innerHeight() - 1, buttonFace);
  picB.setDrawWidth(savedWidth);
}

void BreakWall(gas::PictureBox& picB, int wall_px, const QColor& col_back) {
  picB.Box(wall_px + 1, 0, wall_px + kWallColumnOffset + 1, picB.innerHeight() - 1, col_back, true);
}

void WipeLeftChamber(gas::PictureBox& picB, int wall_px, const QColor& col_back) {
  picB.Box(0, 0, wall_px + 1, picB.innerHeight() - 1, col_back, true);
}

}  // namespace lunsett
