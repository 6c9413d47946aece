#include "core/molecule_display.h"

#include <vector>

namespace gas {

namespace {

// Molecules 1..n after whatever discs are already listed.
void addMolecules(std::vector<Disc>& discs, int n, const PixelCentreOf& centreOf, const ColoursOf& coloursOf) {
  for (int k = 1; k <= n; ++k) {
    const PixelCentre centre = centreOf(k);
    const MoleculeColours colours = coloursOf(k);
    discs.push_back({centre.x, centre.y, colours.fill, colours.outline});
  }
}

// The discs of one redraw, gathered to be drawn in one call: room kept from redraw to redraw, so that
// animating allocates nothing.
std::vector<Disc>& discsOfOneRedraw() {
  thread_local std::vector<Disc> discs;
  discs.clear();
  return discs;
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
  std::vector<Disc>& discs = discsOfOneRedraw();
  addMolecules(discs, n, centreOf, coloursOf);
  box.drawDiscs(discs, r_pix);
}

void redrawMolecules(PictureBox& box, DrawnCircles& drawn, Colour col_back, int n, const PixelCentreOf& centreOf,
                     const ColoursOf& coloursOf) {
  thread_local std::vector<Disc> placed;
  placed.clear();
  addMolecules(placed, n, centreOf, coloursOf);
  std::vector<Disc>& discs = discsOfOneRedraw();
  if (!drawn.no_erase) {
    for (int k = 1; k <= kMaxMolecules; ++k) {
      if (drawn.px_old[k] + drawn.py_old[k] == 0) continue;
      // A molecule drawn again where it was covers its old circle exactly, whatever was drawn over or under
      // it since: erasing the old circle first would change no pixel.
      const bool stays = k <= n && placed[k - 1].x == drawn.px_old[k] && placed[k - 1].y == drawn.py_old[k];
      if (!stays) discs.push_back({drawn.px_old[k], drawn.py_old[k], col_back, col_back});
    }
  }
  drawn.forget();
  drawn.no_erase = false;
  for (int k = 1; k <= n; ++k) {
    drawn.px_old[k] = placed[k - 1].x;
    drawn.py_old[k] = placed[k - 1].y;
  }
  discs.insert(discs.end(), placed.begin(), placed.end());
  box.drawDiscs(discs, r_pix);
}

}  // namespace gas
