#pragma once


#include <functional>

#include "engine/gas_state.h"
#include "core/molecule_display.h"
#include "core/picture_box.h"

namespace lunsett {

using MoleculeDisplayState = gas::ErasingDisplayState;

// Pixel centre of molecule k in the box, y pointing down.
gas::PixelCentre moleculePixelCentre(const gas::GasState& gas, int k);

// The molecule under a click at pixel (X, Y) of the box, or 0.
int moleculeUnderClick(const gas::GasState& gas, double r, double X, double Y);

// Redraws the molecules over the box's picture: the old circles erased, then the new ones drawn, the
// selected molecule in orange. In one-pass mode (the window's persistent drawing off) the idle
// demonstration run shows magenta molecules. drawWall, when given, redraws the standing dividing wall first.
void showMolecules(gas::PictureBox& picB, const gas::GasState& gas, MoleculeDisplayState& state, bool twoPassMode,
                   bool demonstrationRun, const std::function<void()>& drawWall);

}  // namespace lunsett
