#pragma once

#include <array>
#include <functional>

#include "core/colour.h"
#include "core/picture_box.h"
#include "engine/gas_state.h"

namespace gas {

// Drawing scale of the molecule box: a molecule is drawn at its collision size.
inline constexpr double pix_scale = 1.0 / kPixelsPerDiameter;
inline constexpr int r_pix = kPixelsPerDiameter / 2;

// A click converted to the engine's coordinates, in diameters.
struct EnginePoint {
  double x;
  double y;
};

// A molecule's centre in the box's pixels.
struct PixelCentre {
  int x;
  int y;
  friend bool operator==(const PixelCentre&, const PixelCentre&) = default;
};

// The molecule whose hit disc of radius r holds the point, or 0; the first hit in index order wins.
int moleculeAt(const GasState& gas, double r, EnginePoint at);

struct MoleculeColours {
  Colour fill;
  Colour outline;
};

// Where and how molecule k (1..N) is drawn.
using PixelCentreOf = std::function<PixelCentre(int k)>;
using ColoursOf = std::function<MoleculeColours(int k)>;

// Molecules 1..n drawn on the box as they are now, over whatever the box shows.
void drawMolecules(PictureBox& box, int n, const PixelCentreOf& centreOf, const ColoursOf& coloursOf);

// The circles one redraw drew, for a display that erases them at the next redraw instead of clearing the
// whole box: (0, 0) marks a molecule not drawn since it was placed.
struct DrawnCircles {
  std::array<int, kMaxMolecules + 1> px_old{};
  std::array<int, kMaxMolecules + 1> py_old{};
  bool no_erase = false;  // the next redraw must not erase: the stored circles are already wiped

  void forget() {
    px_old.fill(0);
    py_old.fill(0);
  }
};

// What a display that erases its old circles, rather than clearing the box, remembers between redraws.
struct ErasingDisplayState {
  int sel_mol = 0;  // the selected molecule; 0 = none
  DrawnCircles drawn;
  Colour col_back;  // the box's background, in which old circles are erased
};

// Erases every circle of the previous redraw in the background colour, then draws molecules 1..n where they
// are now and remembers them. All erasing comes before any drawing, so no erased circle bites into a
// molecule just drawn: every molecule on the box is a whole disc.
void redrawMolecules(PictureBox& box, DrawnCircles& drawn, Colour col_back, int n, const PixelCentreOf& centreOf,
                     const ColoursOf& coloursOf);

}  // namespace gas
