#pragma once

#include "core/colour.h"

#include "core/picture_box.h"

namespace lunsett {

// "真 空" (vacuum) in the empty right chamber of the molecule box, in the box's own font and colour.
void printVacuumLabel(gas::PictureBox& picB);

// The label wiped in the background colour: once the wall is broken the chamber is no longer empty.
void wipeVacuumLabel(gas::PictureBox& picB, gas::Colour col_back);

}  // namespace lunsett
