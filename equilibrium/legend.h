#pragma once

#include "core/picture_box.h"

namespace corvale {

// The legend under the histogram: which bar colour is which velocity component, V-y (vertical) in green
// and V-x (horizontal) in blue.
void drawLegend(gas::PictureBox& picM);

}  // namespace corvale
