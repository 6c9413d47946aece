/*
 * Maps Corvale's molecules between box coordinates and the picture box's pixels, and draws them.
 * showMolecules draws through one of two shared paths, chosen by whether the box keeps its
 * drawing. The selected molecule, state.sel_mol, is coloured orange.
 */
#include "equilibrium/corvale_molecules.h"

#include "engine/rounding.h"

namespace corvale {

namespace {
const gas::MoleculeColours kMolecule{{0, 255, 255}, {0, 255, 255}};
const gas::MoleculeColours kSelected{{255, 160, 0}, {255, 160, 0}};
}  // namespace

gas::PixelCentre moleculePixelCentre(const gas::GasState& gas, int k) {
  using gas::nearest, gas::pix_scale, gas::r_pix;
  // Each coordinate is scaled and offset first and rounded last, ties going to the even pixel.
  return {nearest(gas.x[k] / pix_scale + r_pix - 1), nearest(gas.y[k] / pix_scale + r_pix)};
}

int moleculeUnderClick(const gas::GasState& gas, double r, double X, double Y) {
  using gas::pix_scale, gas::r_pix;
  // Inverts moleculePixelCentre's mapping: the same offsets are subtracted before scaling back.
  // moleculeAt then searches within radius r.
  return gas::moleculeAt(gas, r, {(X - r_pix + 1) * pix_scale, (Y - r_pix) * pix_scale});
}

void showMolecules(gas::PictureBox& picB, const gas::GasState& gas, MoleculeDisplayState& state, bool autoRedraw) {
  const auto centreOf = [&gas](int k) { return moleculePixelCentre(gas, k); };
  const auto coloursOf = [&state](int k) { return k == state.sel_mol ? kSelected : kMolecule; };
  // The box is cleared whole here, so no record of drawn circles is needed.
  if (autoRedraw) {
    picB.Cls();
    gas::drawMolecules(picB, gas.N, centreOf, coloursOf);
  } else {
    // This path erases the circles recorded in state.drawn with col_back before drawing the new
    // ones.
    gas::redrawMolecules(picB, state.drawn, state.col_back, gas.N, centreOf, coloursOf);
  }
}

}  // namespace corvale
