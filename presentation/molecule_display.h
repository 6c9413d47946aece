#pragma once

#include <QColor>
#include <QPoint>
#include <array>
#include <functional>

#include "engine/gas_state.h"
#include "presentation/picture_box.h"

namespace gas {

// Drawing scale of the molecule box: 16 pixels per diameter, a molecule drawn at its collision size.
inline constexpr double pix_scale = 1.0 / 16.0;
inline constexpr int r_pix = 8;

// What the molecule display remembers between redraws.
struct MoleculeDisplayState {
  int sel_mol = 0;                               // selected molecule; 0 = none
  std::array<int, kMaxMolecules + 1> px_old{};   // pixel centre drawn at the previous redraw;
  std::array<int, kMaxMolecules + 1> py_old{};   // (0, 0) = nothing drawn yet
  bool no_erase = false;                         // the next redraw must not erase at px_old/py_old
  QColor col_back;                               // background colour used to erase
  int piston_px = 0;                             // Brisken: piston's offset from the top of the box
  int piston_px_prev = 0;                        // Brisken: piston_px at the previous redraw
};

// Pixel centre of molecule k in the program's molecule box (Brisken flips y under the piston).
QPoint moleculePixelCentre(Program program, const GasState& gas, int k, int piston_px);

// The molecule under a click at pixel (X, Y) of the box, or 0; the first hit in index order wins.
int hitMolecule(Program program, const GasState& gas, double r, double X, double Y, int piston_px_prev);

// Lunsett's redraw: two-pass mode erases every old circle before drawing the new ones; one-pass mode
// erases and draws molecule by molecule, magenta during the idle demonstration run. drawWall, when given,
// redraws the standing dividing wall first.
void showMoleculesLunsett(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state, bool twoPassMode,
                          bool demonstrationRun, const std::function<void()>& drawWall);

// Corvale's redraw: with autoRedraw the box is cleared and redrawn whole, otherwise old circles are
// erased one by one.
void showMoleculesCorvale(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state, bool autoRedraw);

// Brisken's redraw: the gas region under the piston is repainted whole, with the piston face when it has
// moved down.
void showMoleculesBrisken(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state,
                          bool demonstrationRun);

}  // namespace gas
