#pragma once

#include "core/window_layout.h"

// The window for the classroom's screens (an addition of the desktop front end): a window larger than the
// screen is scaled down to fit it, and in full screen it is scaled to fill the screen, its proportions kept
// either way. The arithmetic without Qt; the widgets apply it.
namespace gas {

struct AreaSize {
  int width;
  int height;
};

// The scale at which a window of this client size fits the area the screen leaves it (its available area
// less the window's frame): the largest at which it fits, and never above 1, so that a window that fits
// already keeps its own size.
double fittingScale(AreaSize window, AreaSize available);

// The scale at which a window of this client size fills the screen in full screen: up or down.
double fillingScale(AreaSize window, AreaSize screen);

// A rectangle at the scale: its edges to the nearest pixel, so that controls that meet still meet.
ControlRect scaledRect(const ControlRect& rect, double scale);

// A length at the scale, to the nearest pixel.
int scaledLength(int length, double scale);

// A font's pixel size at the scale: rounded down, so that no text outgrows its scaled control, and at
// least a pixel.
int scaledFontPixels(int pixels, double scale);

}  // namespace gas
