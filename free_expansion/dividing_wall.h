#pragma once

#include "core/colour.h"

#include "core/picture_box.h"

namespace lunsett {

// The wall between the two chambers of the molecule box. wall_px is the pixel column of the dividing
// line's reference, nearest((LXW + 1) * 16): a molecule touching the wall is drawn up to a few pixels
// left of it, so the one-pixel wall stands just right of the left chamber's drawn edge.
int dividingWallPixel(double LXW);

// The standing wall: one pixel wide, the full height of the box, in the button-face colour.
void drawDividingWall(gas::PictureBox& picB, int wall_px, gas::Colour buttonFace);

// The broken wall: the three columns around it painted over in the box's background colour.
void breakDividingWall(gas::PictureBox& picB, int wall_px, gas::Colour col_back);

// The left chamber up to and including the column left of the wall, wiped in the background colour.
void wipeLeftChamber(gas::PictureBox& picB, int wall_px, gas::Colour col_back);

}  // namespace lunsett
