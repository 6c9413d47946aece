/*
 * Converts molecule positions to pixel centres in picB and converts clicks back to molecules. It
 * also redraws every molecule through gas::redrawMolecules, choosing a colour for each molecule.
 */
#include "free_expansion/lunsett_molecules.h"

#include "engine/rounding.h"

namespace lunsett {

namespace {
const gas::Colour kMoleculeColour{0, 255, 255};
const gas::Colour kDemonstrationColour{255, 0, 255};
const gas::MoleculeColours kSelected{{255, 128, 0}, {255, 255, 0}};
}  // namespace

gas::PixelCentre moleculePixelCentre(const gas::GasState& gas, int k) {
  using gas::nearest, gas::pix_scale, gas::r_pix;
  // Divides each coordinate by pix_scale, rounds to the nearest pixel and adds r_pix − 1; e.g. x =
  // 3.0 with pix_scale 0.1 gives pixel 30 + r_pix − 1.
  return {nearest(gas.x[k] / pix_scale) + r_pix - 1, nearest(gas.y[k] / pix_scale) + r_pix - 1};
}

int moleculeUnderClick(const gas::GasState& gas, double r, double X, double Y) {
  using gas::pix_scale, gas::r_pix;
  // Reverses moleculePixelCentre without the rounding or the −1: the click pixel minus r_pix,
  // times pix_scale, is the position moleculeAt searches around.
  return gas::moleculeAt(gas, r, {(X - r_pix) * pix_scale, (Y - r_pix) * pix_scale});
}

void showMolecules(gas::PictureBox& picB, const gas::GasState& gas, MoleculeDisplayState& state, bool twoPassMode,
                   bool demonstrationRun, const std::function<void()>& drawWall) {
  if (drawWall) drawWall();
  // Magenta only when one-pass mode meets the demonstration run, cyan otherwise; the selected
  // molecule's kSelected overrides either colour.
  gas::Colour unselected = !twoPassMode && demonstrationRun ? kDemonstrationColour : kMoleculeColour;
  gas::redrawMolecules(
      picB, state.drawn, state.col_back, gas.N, [&gas](int k) { return moleculePixelCentre(gas, k); },
      [&](int k) { return k == state.sel_mol ? kSelected : gas::MoleculeColours{unselected, unselected}; });
}

}  // namespace lunsett
