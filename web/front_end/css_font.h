#pragma once

#include <string>

#include "core/colour.h"
#include "core/font.h"

namespace gas::web {

// The font as a CSS font shorthand: the pixel size as on a 96 dpi screen, the programs' faces standing in
// the browser for faces of the device (nothing is fetched).
std::string cssFont(const Font& font);

// The colour as a CSS colour, #rrggbb.
std::string cssColour(Colour colour);

// The colour packed as 0xrrggbb, as the drawing glue reads it.
inline double packedColour(Colour colour) { return (colour.r << 16) | (colour.g << 8) | colour.b; }

}  // namespace gas::web
