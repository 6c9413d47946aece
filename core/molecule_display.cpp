#include "core/molecule_display.h"

#include <vector>

namespace gas {

namespace {

// Molecules 1..n after whatever discs are already listed; the centre of each is handed to `drawnAt`.
void addMolecules(std::vector<Disc>& discs, int n, const PixelCentreOf& centreOf, const ColoursOf& coloursOf,
                  const std::function<void(int k, PixelCentre centre)>& drawnAt = {}) {
  for (int k = 1; k <= n; ++k) {
    const PixelCentre centre = centreOf(k);
    const MoleculeColours colours = coloursOf(k);
    discs.push_back({centre.x, centre.y, colours.fill, colours.outline});
    if (drawnAt) drawnAt(k, centre);
  }
}

}  // namespace

int moleculeAt(const GasState& gas, double r, EnginePoint at) {
  for (int k = 1; k <= gas.N; ++k) {
    const double dx = gas.x[k] - at.x;
    const double dy = gas.y[k] - at.y;
    if (dx * dx + dy * dy < r * r) return k;
  }
  return 0;
}

void drawMolecules(PictureBox& box, int n, const PixelCentreOf& centreOf, const ColoursOf& coloursOf) {
  std::vector<Disc> discs;
  discs.reserve(static_cast<std::size_t>(n));
  addMolecules(discs, n, centreOf, coloursOf);
  box.drawDiscs(discs, r_pix);
}

void redrawMolecules(PictureBox& box, DrawnCircles& drawn, Colour col_back, int n, const PixelCentreOf& centreOf,
                     const ColoursOf& coloursOf) {
  std::vector<Disc> discs;
  discs.reserve(2 * static_cast<std::size_t>(kMaxMolecules));
  if (!drawn.no_erase) {
    for (int k = 1; k <= kMaxMolecules; ++k) {
      if (drawn.px_old[k] + drawn.py_old[k] != 0) discs.push_back({drawn.px_old[k], drawn.py_old[k], col_back, col_back});
    }
  }
  drawn.forget();
  drawn.no_erase = false;
  addMolecules(discs, n, centreOf, coloursOf, [&drawn](int k, PixelCentre centre) {
    drawn.px_old[k] = centre.x;
    drawn.py_old[k] = centre.y;
  });
  box.drawDiscs(discs, r_pix);
}

}  // namespace gas
