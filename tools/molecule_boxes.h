#pragma once

#include "engine/gas_state.h"

namespace gas {

// The interior in pixels of a program's molecule box, as its window lays it out.
BoxPixels moleculeBox(Program program);

}  // namespace gas
