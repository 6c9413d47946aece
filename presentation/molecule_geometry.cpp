#include "presentation/molecule_display.h"
#include "engine/rounding.h"

namespace gas {

namespace {

// A click converted to engine coordinates by the program's own formula.
struct EnginePoint {
  double x;
  double y;
};

EnginePoint clickToEngine(Program program, const GasState& gas, double X, double Y, int piston_px_prev) {
  if (program == Program::Corvale) return {(X - r_pix + 1) * pix_scale, (Y - r_pix) * pix_scale};
  if (program == Program::Brisken) {
    // y points up from the floor; the box under the piston starts piston_px_prev pixels down.
    return {(X - r_pix + 1) * pix_scale, gas.LY - (Y - r_pix - piston_px_prev) * pix_scale};
  }
  return {(X - r_pix) * pix_scale, (Y - r_pix) * pix_scale};
}

}  // namespace

QPoint moleculePixelCentre(Program program, const GasState& gas, int k, int piston_px) {
  const double x = gas.x[k];
  const double y = gas.y[k];
  if (program == Program::Corvale) return {nearest(x / pix_scale + r_pix - 1), nearest(y / pix_scale + r_pix)};
  if (program == Program::Brisken) {
    return {nearest(x / pix_scale) + r_pix - 1, piston_px + r_pix + nearest((gas.LY - y) / pix_scale)};
  }
  return {nearest(x / pix_scale) + r_pix - 1, nearest(y / pix_scale) + r_pix - 1};
}

int hitMolecule(Program program, const GasState& gas, double r, double X, double Y, int piston_px_prev) {
  const EnginePoint click = clickToEngine(program, gas, X, Y, piston_px_prev);
  for (int k = 1; k <= gas.N; ++k) {
    const double dx = gas.x[k] - click.x;
    const double dy = gas.y[k] - click.y;
    if (dx * dx + dy * dy < r * r) return k;
  }
  return 0;
}

}  // namespace gas
