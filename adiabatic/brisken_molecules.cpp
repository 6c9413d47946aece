#include "adiabatic/brisken_molecules.h"

#include "engine/rounding.h"
#include "core/system_colours.h"

namespace brisken {

namespace {
const gas::MoleculeColours kMolecule{{0, 255, 255}, {0, 255, 255}};
const gas::MoleculeColours kDemonstration{{255, 0, 255}, {255, 0, 255}};
const gas::MoleculeColours kSelected{{255, 192, 0}, {255, 192, 0}};

// The piston face is two pixel rows just above the gas region.
constexpr int kPistonFaceRows = 2;
}  // namespace

gas::PixelCentre moleculePixelCentre(const gas::GasState& gas, int k, int piston_px) {
  using gas::nearest, gas::pix_scale, gas::r_pix;
  return {nearest(gas.x[k] / pix_scale) + r_pix - 1, piston_px + r_pix + nearest((gas.LY - gas.y[k]) / pix_scale)};
}

int moleculeUnderClick(const gas::GasState& gas, double r, double X, double Y, int piston_px_prev) {
  using gas::pix_scale, gas::r_pix;
  return gas::moleculeAt(gas, r, {(X - r_pix + 1) * pix_scale, gas.LY - (Y - r_pix - piston_px_prev) * pix_scale});
}

void showMolecules(gas::PictureBox& picB, const gas::GasState& gas, MoleculeDisplayState& state,
                   bool demonstrationRun) {
  const double width = picB.ScaleWidth();
  picB.Box(0, state.piston_px, width, picB.ScaleHeight(), state.col_back, true);
  // The face goes down with the piston over every row it has passed since the last redraw, so that a
  // redraw that comes after a move of more than the face's height leaves no stripe of old picture behind.
  if (state.piston_px > state.piston_px_prev) {
    picB.Box(0, state.piston_px_prev - kPistonFaceRows, width, state.piston_px - 1, gas::buttonFaceColour(), true);
  }
  state.piston_px_prev = state.piston_px;
  const gas::MoleculeColours& unselected = demonstrationRun ? kDemonstration : kMolecule;
  const int piston_px = state.piston_px;
  gas::drawMolecules(
      picB, gas.N, [&gas, piston_px](int k) { return moleculePixelCentre(gas, k, piston_px); },
      [&](int k) { return k == state.sel_mol ? kSelected : unselected; });
}

}  // namespace brisken
