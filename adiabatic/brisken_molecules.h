#pragma once



#include "engine/gas_state.h"
#include "core/molecule_display.h"
#include "core/picture_box.h"

namespace brisken {

// What Brisken's molecule display remembers between redraws.
struct MoleculeDisplayState {
  int sel_mol = 0;         // the selected molecule; 0 = none
  gas::Colour col_back;         // the gas region's background
  int piston_px = 0;       // the piston's offset from the top of the box, in pixels
  int piston_px_prev = 0;  // piston_px at the previous redraw
};

// Pixel centre of molecule k: y points up from the floor, under the piston piston_px pixels down.
gas::PixelCentre moleculePixelCentre(const gas::GasState& gas, int k, int piston_px);

// The molecule under a click at pixel (X, Y) of the box, read against the piston of the last redraw.
int moleculeUnderClick(const gas::GasState& gas, double r, double X, double Y, int piston_px_prev);

// Repaints the gas region under the piston whole, with the piston's face, two rows high, carried down over
// the rows the piston has passed when it has come down since the last redraw, and draws the molecules: magenta in the idle demonstration run, the selected one in amber.
void showMolecules(gas::PictureBox& picB, const gas::GasState& gas, MoleculeDisplayState& state,
                   bool demonstrationRun);

}  // namespace brisken
