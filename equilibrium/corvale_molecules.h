#pragma once



#include "engine/gas_state.h"
#include "core/molecule_display.h"
#include "core/picture_box.h"

namespace corvale {

using MoleculeDisplayState = gas::ErasingDisplayState;

// Pixel centre of molecule k in the box, y pointing down: the offset is added before rounding.
gas::PixelCentre moleculePixelCentre(const gas::GasState& gas, int k);

// The molecule under a click at pixel (X, Y) of the box, or 0.
int moleculeUnderClick(const gas::GasState& gas, double r, double X, double Y);

// Redraws the molecules, the selected one in orange: with the box's persistent drawing on, the box is
// cleared and drawn afresh; otherwise the old circles are erased first.
void showMolecules(gas::PictureBox& picB, const gas::GasState& gas, MoleculeDisplayState& state, bool autoRedraw);

}  // namespace corvale
