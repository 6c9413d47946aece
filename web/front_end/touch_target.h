#pragma once

#include "core/retained_drawing.h"

namespace gas::web {

// A fingertip covers far more than a molecule: a tap near a molecule drawn in a picture box lands on the
// molecule's centre. Where the tap already falls on a molecule, or no molecule is within reach, the tap
// stays where it is. Read from what the box shows, so it knows no program.
PixelPoint touchTarget(const RetainedDrawing& drawing, Colour background, PixelPoint tap);

}  // namespace gas::web
