/*
 * Tests how Brisken draws and hits its molecules. A model position maps to a pixel centre measured
 * from the piston row, and a click is matched against the piston row of the last redraw.
 * showMolecules draws the selected molecule amber, others magenta in the demonstration run and
 * cyan otherwise. It also repaints the gas region and a descending piston's face. Pure functions
 * run on a bare GasState; drawing tests use MoleculeBoxProbe on a black background set in SetUp.
 */
#include "adiabatic/brisken_molecules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "adiabatic/brisken_layout.h"
#include "core/system_colours.h"
#include "engine/piston.h"
#include "presentation/qt_text.h"
#include "tests/support/molecule_box_probe.h"
#include "tests/support/programs.h"

namespace brisken {
namespace {

using gas::testing::kBlack;
using gas::testing::kCyan;
using gas::testing::kGrey;
using gas::testing::kMagenta;
using gas::testing::rgb;

const QColor kSelected{255, 192, 0};

// One and a half and two and a half sixteenths of a unit, used for the tie cases.
constexpr double kOneAndHalf = 1.5 / 16, kTwoAndHalf = 2.5 / 16;

// Brisken measures y up from the floor, under the piston.
TEST(BriskenMoleculePixelCentre, MeasuresYDownFromThePiston) {
  const struct {
    const char* name;
    double x, y, LY;
    int piston_px;
    QPoint expected;
  } cases[] = {
      {"at the piston", 0, 31.5, 31.5, 0, {7, 8}},
      {"on the floor", 2, 0, 31.5, 0, {39, 512}},
      {"piston lowered", 2, 0, 20, 184, {39, 512}},
      {"tie", kTwoAndHalf, 20 - kTwoAndHalf, 20, 37, {9, 47}},
      {"other tie", kOneAndHalf, 20 - kOneAndHalf, 20, 37, {9, 47}},
  };
  // Each case is a gas of one molecule, numbered 1. A molecule on the floor maps to row 512
  // whether the piston row is 0 or 184, because y is counted down from the piston over the current
  // height.
  for (const auto& c : cases) {
    gas::GasState gas(gas::variant(gas::Program::Brisken));
    gas.N = 1;
    gas.x[1] = c.x;
    gas.y[1] = c.y;
    gas.LY = c.LY;
    EXPECT_EQ(moleculePixelCentre(gas, 1, c.piston_px), c.expected) << c.name;
  }
}

TEST(BriskenMoleculeUnderClick, KeepsTheHitRulesWhereverThePistonIs) {
  const gas::ProgramVariant& v = gas::variant(gas::Program::Brisken);
  gas::GasState gas(v);
  gas::configureBox(gas, v, kMoleculeBox);
  // The hit rules are checked with the piston at the top and at 60 % of LY0.
  for (const double pistonShare : {1.0, 0.6}) {
    SCOPED_TRACE(pistonShare);
    gas.LY = pistonShare * gas.LY0;
    // The piston row is the box height less the height the piston takes in the box.
    const int piston_px = kMoleculeBox.height - gas::pistonBoxHeightPx(gas, v, kMoleculeBox.height);
    gas::testing::expectTheHitRules(
        gas, kMoleculeBox,
        [piston_px](const gas::GasState& g, int k) { return moleculePixelCentre(g, k, piston_px); },
        [&v, piston_px](const gas::GasState& g, QPoint at) {
          return moleculeUnderClick(g, v.r, at.x(), at.y(), piston_px);
        });
  }
}

TEST(BriskenMoleculeUnderClick, ReadsTheClickAgainstThePistonOfTheLastRedraw) {
  gas::GasState gas(gas::variant(gas::Program::Brisken));
  gas.N = 1;
  gas.LY = 20;
  gas.x[1] = 4;
  gas.y[1] = 10;
  const int pistonPx = 150;
  const QPoint drawn = gas::testing::toPoint(moleculePixelCentre(gas, 1, pistonPx));
  // With the same piston row the drawn point hits molecule 1; a row 16 pixels higher misses it and
  // gives 0.
  EXPECT_EQ(moleculeUnderClick(gas, 0.49, drawn.x(), drawn.y(), pistonPx), 1);
  EXPECT_EQ(moleculeUnderClick(gas, 0.49, drawn.x(), drawn.y(), pistonPx - 16), 0);
}

class BriskenMoleculeBox : public ::testing::Test, public gas::testing::MoleculeBoxProbe {
 protected:
  void SetUp() override {
    open(gas::variant(gas::Program::Brisken), kMoleculeBox, kBlack);
    // The display state is reset each time so that a selection or piston row from an earlier pass
    // cannot carry over.
    state = MoleculeDisplayState{};
    state.col_back = gas::coreColour(kBlack);
  }
  QPoint centre(int k) const { return gas::testing::toPoint(moleculePixelCentre(gas, k, state.piston_px)); }
  void redraw(bool demonstration = false) { showMolecules(picB.box(), gas, state, demonstration); }
  MoleculeDisplayState state;
};

TEST_F(BriskenMoleculeBox, TheSelectedMoleculeIsAmber) {
  place(5);
  state.sel_mol = 3;
  redraw();
  EXPECT_EQ(pixel(centre(3)), rgb(kSelected));
  EXPECT_TRUE(coloursAround(centre(3)).contains(rgb(kSelected)));
  EXPECT_EQ(pixel(centre(2)), rgb(kCyan));
  EXPECT_FALSE(coloursAround(centre(2)).contains(rgb(kSelected)));
}

TEST_F(BriskenMoleculeBox, ASelectionAboveTheMoleculeCountHighlightsNothing) {
  place(5);
  state.sel_mol = 6;
  redraw();
  EXPECT_FALSE(anywhere(kSelected));
}

TEST_F(BriskenMoleculeBox, MagentaOnlyInTheDemonstrationRun) {
  for (const bool demonstration : {true, false}) {
    SCOPED_TRACE(demonstration ? "demonstration" : "real run");
    // SetUp runs again on each pass to clear the box and the state.
    SetUp();
    place(4);
    state.sel_mol = 2;
    redraw(demonstration);
    const QColor expected = demonstration ? kMagenta : kCyan;
    EXPECT_EQ(pixel(centre(1)), rgb(expected));
    EXPECT_EQ(pixel(centre(4)), rgb(expected));
    // The selected molecule 2 is drawn in neither magenta nor cyan.
    EXPECT_NE(pixel(centre(2)), rgb(expected));
  }
}

// The gas region below the piston is repainted whole; the piston face, two rows high, only when the piston
// has come down since the last redraw, and then over every row it has passed, however far that was.
TEST_F(BriskenMoleculeBox, RepaintsTheGasRegionAndTheFaceOfADescendingPiston) {
  const struct {
    const char* name;
    int previous, current;
    bool face;
  } cases[] = {{"compression by a row", 80, 81, true},
               {"compression by many rows", 80, 100, true},
               {"expansion", 100, 80, false},
               {"at rest", 90, 90, false}};
  const QRgb face = gas::qtColour(gas::buttonFaceColour()).rgb();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The box is filled grey first, so any row the redraw leaves untouched stays grey.
    picB.box().Box(0, 0, size.width, size.height, gas::coreColour(kGrey), true);
    gas.N = 0;
    state.piston_px_prev = c.previous;
    state.piston_px = c.current;
    redraw();
    // The redraw records the current piston row as the previous one for the next redraw.
    EXPECT_EQ(state.piston_px_prev, c.current);
    // Worked: from 80 to 100 the face covers rows 78 to 99 and row 77 stays grey. In an expansion
    // from 100 to 80 the face loop is empty and row 79 stays grey.
    const int firstFaceRow = c.face ? c.previous - 2 : c.current;
    for (const int x : {0, size.width / 2, size.width - 1}) {
      EXPECT_EQ(pixel({x, c.current}), rgb(kBlack));
      EXPECT_EQ(pixel({x, size.height - 1}), rgb(kBlack));
      for (int row = firstFaceRow; row < c.current; ++row) EXPECT_EQ(pixel({x, row}), face) << "row " << row;
      EXPECT_EQ(pixel({x, firstFaceRow - 1}), rgb(kGrey));
    }
  }
}

TEST_F(BriskenMoleculeBox, DrawsTheGasUnderThePiston) {
  const gas::ProgramVariant& v = gas::variant(gas::Program::Brisken);
  gas.LY = 0.5 * gas.LY0;
  state.piston_px = size.height - gas::pistonBoxHeightPx(gas, v, size.height);
  // With the previous row equal to the current one, no face is painted and only the gas is drawn.
  state.piston_px_prev = state.piston_px;  // the piston stood there at the last redraw already
  gas.N = 2;
  gas.x[1] = 3;
  gas.y[1] = gas.LY;  // touching the piston
  gas.x[2] = 6;
  gas.y[2] = 0;  // on the floor
  redraw();
  // A molecule touching the piston reaches the piston row; three rows above it only the background
  // shows.
  EXPECT_EQ(pixel({centre(1).x(), state.piston_px}), rgb(kCyan));
  EXPECT_EQ(pixel({centre(1).x(), state.piston_px - 3}), rgb(kBlack));
  // A molecule on the floor reaches the box's last row.
  EXPECT_EQ(pixel({centre(2).x(), size.height - 1}), rgb(kCyan));
}

}  // namespace
}  // namespace brisken
