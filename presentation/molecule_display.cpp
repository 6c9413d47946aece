/*
 * Draws the molecules of each of the three programs into their PictureBox. Every circle of a
 * redraw is collected in a Circles batch that goes onto the box in one paintPixels call. Lunsett,
 * and Corvale without auto-redraw, erase each molecule's previous circle by drawing it again in
 * the background colour at the centre kept in MoleculeDisplayState, then record the new centre.
 * Brisken, and Corvale with auto-redraw, clear the area instead and remember no centres. The
 * selected molecule, state.sel_mol, has colours of its own in each program.
 */
#include "presentation/molecule_display.h"

#include <QGuiApplication>
#include <QPalette>
#include <vector>

#include "presentation/disc_stamp.h"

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

// The application palette's button colour, so the piston face matches the buttons.
QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Button); }

// The circles of one redraw in drawing order; they go onto the box together, erasing and drawing alike.
class Circles {
 public:
  // Room for one erase and one draw per molecule, the most any redraw adds.
  explicit Circles(int count) { discs_.reserve(2 * count); }

  void draw(QPoint centre, const QColor& fill, const QColor& outline) { discs_.push_back({centre, fill, outline}); }
  void draw(QPoint centre, const QColor& colour) { draw(centre, colour, colour); }

  // The circle of molecule k drawn by the previous redraw, again in the background colour.
  void eraseOld(const MoleculeDisplayState& state, int k) {
    draw(QPoint(state.px_old[k], state.py_old[k]), state.col_back);
  }

  void paintOn(PictureBox& picB) const {
    // Discs go on in the order they were added. The rectangle that drawDiscs returns is the area
    // the box repaints.
    picB.paintPixels([this](QImage& image) { return drawDiscs(image, discs_, r_pix); });
  }

 private:
  std::vector<Disc> discs_;
};

void remember(MoleculeDisplayState& state, int k, QPoint centre) {
  state.px_old[k] = centre.x();
  state.py_old[k] = centre.y();
}

void drawLunsettMolecule(Circles& circles, const GasState& gas, MoleculeDisplayState& state, int k,
                         const QColor& unselected) {
  const QPoint centre = moleculePixelCentre(Program::Lunsett, gas, k, 0);
  if (k == state.sel_mol) {
    circles.draw(centre, kLunsettSelectedFill, kLunsettSelectedOutline);
  } else {
    circles.draw(centre, unselected);
  }
  // The centre just drawn is where the next redraw erases.
  remember(state, k, centre);
}

}  // namespace

void showMoleculesLunsett(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state, bool twoPassMode,
                          bool demonstrationRun, const std::function<void()>& drawWall) {
  if (drawWall) drawWall();
  Circles circles(gas.N);
  // In two-pass mode all erases come before any draw, so no erase can wipe part of a neighbour's
  // new circle. Unselected molecules always get the ordinary colour there.
  if (twoPassMode) {
    if (!state.no_erase) {
      for (int k = 1; k <= gas.N; ++k) circles.eraseOld(state, k);
    }
    for (int k = 1; k <= gas.N; ++k) drawLunsettMolecule(circles, gas, state, k, kMoleculeColour);
  } else {
    const QColor& unselected = demonstrationRun ? kDemonstrationColour : kMoleculeColour;
    for (int k = 1; k <= gas.N; ++k) {
      if (!state.no_erase) circles.eraseOld(state, k);
      drawLunsettMolecule(circles, gas, state, k, unselected);
    }
  }
  circles.paintOn(picB);
  // no_erase holds for one redraw only and is cleared once the circles are on the box.
  state.no_erase = false;
}

void showMoleculesCorvale(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state, bool autoRedraw) {
  Circles circles(gas.N);
  if (autoRedraw) {
    // The whole box is cleared, so nothing is erased and the old centres are left as they are.
    picB.Cls();
    for (int k = 1; k <= gas.N; ++k) {
      const QPoint centre = moleculePixelCentre(Program::Corvale, gas, k, 0);
      circles.draw(centre, k == state.sel_mol ? kCorvaleSelected : kMoleculeColour);
    }
  } else {
    for (int k = 1; k <= gas.N; ++k) {
      // (0, 0) marks a molecule that has not been drawn since it was placed.
      if (state.px_old[k] + state.py_old[k] != 0) circles.eraseOld(state, k);
      const QPoint centre = moleculePixelCentre(Program::Corvale, gas, k, 0);
      circles.draw(centre, k == state.sel_mol ? kCorvaleSelected : kMoleculeColour);
      remember(state, k, centre);
    }
  }
  circles.paintOn(picB);
}

void showMoleculesBrisken(PictureBox& picB, const GasState& gas, MoleculeDisplayState& state,
                          bool demonstrationRun) {
  const double width = picB.ScaleWidth();
  // The gas region runs from the piston's offset to the bottom of the box. Filling it with the
  // background wipes every old circle at once.
  picB.Box(0, state.piston_px, width, picB.ScaleHeight(), state.col_back, true);
  if (state.piston_px > state.piston_px_prev) {
    // Example: piston_px going from 36 to 40 fills rows 38 to 39 with the button face.
    picB.Box(0, state.piston_px - kPistonFaceRows, width, state.piston_px - 1, buttonFace(), true);
  }
  // The previous offset is what hitMolecule needs to map a click.
  state.piston_px_prev = state.piston_px;
  const QColor& unselected = demonstrationRun ? kDemonstrationColour : kMoleculeColour;
  Circles circles(gas.N);
  for (int k = 1; k <= gas.N; ++k) {
    // Centres are measured down from the piston, so the circles move with it.
    const QPoint centre = moleculePixelCentre(Program::Brisken, gas, k, state.piston_px);
    circles.draw(centre, k == state.sel_mol ? kBriskenSelected : unselected);
  }
  circles.paintOn(picB);
}

}  // namespace gas
