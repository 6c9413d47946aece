#include "molecule_display.h"

#include <QGuiApplication>
#include <QPalette>

namespace gas {

namespace {

const QColor kMoleculeColour{0, 255, 255};
const QColor kDemonstrationColour{255, 0, 255};
const QColor kLunsettSelectedFill{255, 128, 0};
const QColor kLunsettSelectedOutline{255, 255, 0};
const QColor kCorvaleSelected{255, 160, 0};
const QColor kBriskenSelected{255, 192, 0};

// The piston face is two pixel rows just above the gas region.
constexpr int kPistonFaceRows = 2;

QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Button); }

void drawDisc(PictureBox& picB, QPoint centre, const QColor& fill, const QColor& outline) {
  picB.setFillColor(fill);
  picB.Circle(centre.x(), centre.y(), r_pix, outline);
}

// Draws the same circle as the previous redraw did, in the background colour.
void eraseOld(PictureBox& picB, const MoleculeDisplayState& state, int k) {
  drawDisc(picB, QPoint(state.px_old[k], state.py_old[k]), state.col_back, state.col_back);
}

void remember(MoleculeDisplayState& state, int k, QPoint centre) {
  state.px_old[k] = centre.x();
  state.py_old[k] = centre.y();
}

void drawLunsettMolecule(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state, int k,
                         const QColor& unselected) {
  const QPoint centre = moleculePixelCentre(Program::Lunsett, gas, k, 0);
  if (k == state.sel_mol) {
    drawDisc(picB, centre, kLunsettSelectedFill, kLunsettSelectedOutline);
  } else {
    drawDisc(picB, centre, unselected, unselected);
  }
  remember(state, k, centre);
}

}  // namespace

void showMoleculesLunsett(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state, bool twoPassMode,
                          bool demonstrationRun, const std::function<void()>& drawWall) {
  if (drawWall) drawWall();
  picB.setFillStyle(PictureBox::FillStyle::Solid);
  if (twoPassMode) {
    if (!state.no_erase) {
      for (int k = 1; k <= gas.N; ++k) eraseOld(picB, state, k);
    }
    for (int k = 1; k <= gas.N; ++k) drawLunsettMolecule(picB, gas, state, k, kMoleculeColour);
  } else {
    const QColor unselected = demonstrationRun ? kDemonstrationColour : kMoleculeColour;
    for (int k = 1; k <= gas.N; ++k) {
      if (!state.no_erase) eraseOld(picB, state, k);
      drawLunsettMolecule(picB, gas, state, k, unselected);
    }
  }
  state.no_erase = false;
}

void showMoleculesCorvale(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state, bool autoRedraw) {
  picB.setFillStyle(PictureBox::FillStyle::Solid);
  if (autoRedraw) {
    picB.Cls();
    picB.setForeColor(kMoleculeColour);
    picB.setFillColor(kMoleculeColour);
    for (int k = 1; k <= gas.N; ++k) {
      const QPoint centre = moleculePixelCentre(Program::Corvale, gas, k, 0);
      if (k == state.sel_mol) {
        drawDisc(picB, centre, kCorvaleSelected, kCorvaleSelected);
        picB.setFillColor(kMoleculeColour);
      } else {
        picB.Circle(centre.x(), centre.y(), r_pix, picB.ForeColor());
      }
    }
    return;
  }
  for (int k = 1; k <= gas.N; ++k) {
    // (0, 0) marks a molecule that has not been drawn since it was placed.
    if (state.px_old[k] + state.py_old[k] != 0) eraseOld(picB, state, k);
    const QPoint centre = moleculePixelCentre(Program::Corvale, gas, k, 0);
    const QColor& colour = k == state.sel_mol ? kCorvaleSelected : kMoleculeColour;
    drawDisc(picB, centre, colour, colour);
    remember(state, k, centre);
  }
}

void showMoleculesBrisken(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state,
                          bool demonstrationRun) {
  const double width = picB.ScaleWidth();
  picB.Box(0, state.piston_px, width, picB.ScaleHeight(), state.col_back, true);
  if (state.piston_px > state.piston_px_prev) {
    picB.Box(0, state.piston_px - kPistonFaceRows, width, state.piston_px - 1, buttonFace(), true);
  }
  state.piston_px_prev = state.piston_px;
  const QColor unselected = demonstrationRun ? kDemonstrationColour : kMoleculeColour;
  picB.setFillStyle(PictureBox::FillStyle::Solid);
  for (int k = 1; k <= gas.N; ++k) {
    const QColor& colour = k == state.sel_mol ? kBriskenSelected : unselected;
    picB.setForeColor(colour);
    const QPoint centre = moleculePixelCentre(Program::Brisken, gas, k, state.piston_px);
    drawDisc(picB, centre, colour, colour);
  }
}

}  // namespace gas
