#pragma once

#include "core/picture_box.h"

namespace brisken {

// The strip between the two histogram panels: "speed distribution V-x, V-y", with x and y as subscripts,
// since both panels' bars count both velocity components. Drawn in the strip's own font, in dark blue.
void drawCaptionStrip(gas::PictureBox& picL);

}  // namespace brisken
