#pragma once

#include "core/colour.h"

namespace gas {

// The platform's own colours for button faces and their text, which panels and labels take on. A front end
// sets them once at start from its platform's theme.
struct SystemColours {
  Colour buttonFace{240, 240, 240};
  Colour buttonText{0, 0, 0};
};

void setSystemColours(const SystemColours& colours);
Colour buttonFaceColour();
Colour buttonTextColour();

}  // namespace gas
