#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <functional>
#include <set>

#include "engine/gas_state.h"
#include "core/molecule_display.h"
#include "presentation/picture_box_widget.h"
#include "presentation/qt_text.h"
#include "tests/support/picture_pixels.h"

// A molecule box of a program's size with picB's design-time look, and the ways a test looks at it.
namespace gas::testing {

inline const QColor kGrey{96, 96, 96};
inline const QColor kCyan{0, 255, 255};
inline const QColor kMagenta{255, 0, 255};
inline const QColor kBlack{0, 0, 0};

inline QRgb rgb(const QColor& c) { return c.rgb(); }

class MoleculeBoxProbe {
 public:
  void open(const ProgramVariant& v, BoxPixels box, const QColor& back = kGrey) {
    size = box;
    gas = GasState(v);
    configureBox(gas, v, box);
    picB.place({0, 0, box.width + 4, box.height + 4});
    picB.box().setBackColor(coreColour(back));
    picB.box().setForeColor(coreColour(kCyan));
    picB.box().Cls();
  }

  // Molecules 1..n five diameters apart, shifted by `step` diameters in x.
  void place(int n, double step = 0) {
    gas.N = n;
    for (int k = 1; k <= n; ++k) {
      gas.x[k] = 1.5 + kSpacing * ((k - 1) % kColumns) + step;
      gas.y[k] = 1.5 + kSpacing * ((k - 1) / kColumns);
    }
  }

  QRgb pixel(QPoint at) const { return picB.image().pixel(at); }

  // The colours found in the 16 x 16 cell around a drawn centre.
  std::set<QRgb> coloursAround(QPoint c) const {
    std::set<QRgb> found;
    for (int y = c.y() - r_pix; y < c.y() + r_pix; ++y) {
      for (int x = c.x() - r_pix; x < c.x() + r_pix; ++x) found.insert(pixel({x, y}));
    }
    return found;
  }

  bool anywhere(const QColor& colour) const {
    const QImage& image = picB.image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == rgb(colour)) return true;
      }
    }
    return false;
  }

  static constexpr double kSpacing = 5;
  static constexpr int kColumns = 8;

  BoxPixels size{};
  GasState gas;
  PictureBoxWidget picB;
};

// Molecules on a lattice with every kind of fractional offset, including ones that round to even.
inline void placeLattice(GasState& gas) {
  constexpr double kHalf = 0.5 / 16, kOneAndHalf = 1.5 / 16, kTwoAndHalf = 2.5 / 16;
  const double fractions[] = {0, kHalf, kOneAndHalf, 0.3, 0.77, kTwoAndHalf, 0.5};
  gas.N = 0;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) {
      ++gas.N;
      gas.x[gas.N] = 0.5 + 3 * col + fractions[(row + col) % 7];
      gas.y[gas.N] = 0.5 + 3 * row + fractions[(row + 2 * col) % 7];
    }
  }
}

// The hit rules every program's selection keeps: a click on a drawn centre selects that molecule, a click
// on empty space or on the box's edge selects none, and of overlapping hit discs the lowest index wins.
using CentreOf = std::function<PixelCentre(const GasState&, int k)>;
using ClickAt = std::function<int(const GasState&, QPoint)>;

inline void expectTheHitRules(GasState gas, BoxPixels box, const CentreOf& centreOf, const ClickAt& clickAt) {
  placeLattice(gas);
  for (int k = 1; k <= gas.N; ++k) EXPECT_EQ(clickAt(gas, toPoint(centreOf(gas, k))), k) << "molecule " << k;

  const PixelCentre centre = centreOf(gas, 1);
  const QPoint misses[] = {
      {0, 0},                             // the corner of the box
      {box.width - 1, box.height / 2},    // the right edge
      {centre.x + 10, centre.y},          // just outside a molecule's hit disc
      {centre.x + 24, centre.y + 24}      // between molecules
  };
  for (const QPoint& at : misses) EXPECT_EQ(clickAt(gas, at), 0) << at.x() << ", " << at.y();

  gas.N = 3;
  for (int k = 1; k <= 3; ++k) {
    gas.x[k] = 10 + 0.1 * (3 - k);
    gas.y[k] = 10;
  }
  EXPECT_EQ(clickAt(gas, toPoint(centreOf(gas, 3))), 1) << "the first hit in index order wins";
}

}  // namespace gas::testing
