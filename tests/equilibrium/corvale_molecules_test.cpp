/*
 * Tests how Corvale turns molecule positions into pixels and clicks back into molecules, and how
 * showMolecules draws them. The fixture opens the Corvale variant on kMoleculeBox with a grey
 * background. A redraw with autoRedraw true clears the whole box before drawing, while false
 * erases only the previous picture; in both modes the selected molecule is marked in orange.
 */
#include "equilibrium/corvale_molecules.h"

#include <gtest/gtest.h>

#include "equilibrium/corvale_layout.h"
#include "tests/support/molecule_box_probe.h"
#include "tests/support/programs.h"

namespace corvale {
namespace {

using gas::testing::kCyan;
using gas::testing::kGrey;
using gas::testing::kMagenta;
using gas::testing::rgb;

const QColor kSelected{255, 160, 0};

// At 16 pixels per unit these positions are half a pixel and one and a half pixels, which puts
// each offset position exactly on a rounding tie.
constexpr double kHalf = 0.5 / 16, kOneAndHalf = 1.5 / 16;

// Corvale rounds after adding the offset, so its ties fall the other way from Lunsett's.
TEST(CorvaleMoleculePixelCentre, RoundsAfterTheOffsetWithTiesToEven) {
  // With offsets of 7 and 8, 3 units become 48 + 7 = 55 and 2 units become 32 + 8 = 40. The tie
  // gives 7.5 → 8 and 8.5 → 8, and the other tie gives 8.5 → 8 and 9.5 → 10, each rounded to the
  // even neighbour.
  const struct {
    const char* name;
    double x, y;
    QPoint expected;
  } cases[] = {
      {"corner", 0, 0, {7, 8}},
      {"whole units", 3, 2, {55, 40}},
      {"tie", kHalf, kHalf, {8, 8}},
      {"other tie", kOneAndHalf, kOneAndHalf, {8, 10}},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh state with N set to 1, since molecules are numbered from index 1.
    gas::GasState gas(gas::variant(gas::Program::Corvale));
    gas.N = 1;
    gas.x[1] = c.x;
    gas.y[1] = c.y;
    EXPECT_EQ(moleculePixelCentre(gas, 1), c.expected) << c.name;
  }
}

TEST(CorvaleMoleculeUnderClick, KeepsTheHitRules) {
  const gas::ProgramVariant& v = gas::variant(gas::Program::Corvale);
  gas::GasState gas(v);
  gas::configureBox(gas, v, kMoleculeBox);
  gas::testing::expectTheHitRules(
      gas, kMoleculeBox, [](const gas::GasState& g, int k) { return moleculePixelCentre(g, k); },
      [&v](const gas::GasState& g, QPoint at) { return moleculeUnderClick(g, v.r, at.x(), at.y()); });
}

class CorvaleMoleculeBox : public ::testing::Test, public gas::testing::MoleculeBoxProbe {
 protected:
  void SetUp() override {
    open(gas::variant(gas::Program::Corvale), kMoleculeBox);
    state = MoleculeDisplayState{};
    state.col_back = gas::coreColour(kGrey);
  }
  QPoint centre(int k) const { return gas::testing::toPoint(moleculePixelCentre(gas, k)); }
  void redraw(bool autoRedraw) { showMolecules(picB.box(), gas, state, autoRedraw); }
  MoleculeDisplayState state;
};

TEST_F(CorvaleMoleculeBox, TheSelectedMoleculeIsOrangeInBothModes) {
  for (const bool autoRedraw : {true, false}) {
    SCOPED_TRACE(autoRedraw ? "persistent drawing" : "erasing");
    // SetUp runs again so that the second mode starts from a clean box and a fresh state.
    SetUp();
    place(5);
    state.sel_mol = 3;
    redraw(autoRedraw);
    EXPECT_EQ(pixel(centre(3)), rgb(kSelected));
    EXPECT_TRUE(coloursAround(centre(3)).contains(rgb(kSelected)));
    EXPECT_EQ(pixel(centre(2)), rgb(kCyan));
    EXPECT_FALSE(coloursAround(centre(2)).contains(rgb(kSelected)));
  }
}

// With a selection of 6 and only 5 molecules placed, no orange pixel may appear anywhere.
TEST_F(CorvaleMoleculeBox, ASelectionAboveTheMoleculeCountHighlightsNothing) {
  place(5);
  state.sel_mol = 6;
  redraw(true);
  EXPECT_FALSE(anywhere(kSelected));
}

TEST_F(CorvaleMoleculeBox, ErasingLeavesOnlyTheCurrentPicture) {
  place(12, 0.3);
  state.sel_mol = 5;
  redraw(false);
  place(12, 0.8);
  redraw(false);
  // The image is copied because the probe's image changes with the next drawing.
  const QImage moved = picB.image().copy();

  // The reference is drawn once at the final positions, so any trace of the earlier positions or
  // of the highlight would make the two images differ.
  SetUp();
  place(12, 0.8);
  state.sel_mol = 5;
  redraw(false);
  EXPECT_TRUE(moved == picB.image());
}

TEST_F(CorvaleMoleculeBox, TheFirstRedrawErasesNothingAtTheCorner) {
  const gas::Disc atTheCorner{0, 0, gas::coreColour(kMagenta), gas::coreColour(kMagenta)};
  // The disc is drawn before any redraw; the first erasing redraw has no earlier picture, so the
  // corner keeps its magenta.
  picB.box().drawDiscs({&atTheCorner, 1}, gas::r_pix);
  place(3);
  redraw(false);
  EXPECT_EQ(pixel({1, 1}), rgb(kMagenta));
}

TEST_F(CorvaleMoleculeBox, PersistentDrawingClearsTheBoxFirst) {
  picB.box().Box(400, 300, 410, 310, gas::coreColour(kMagenta), true);
  place(3);
  redraw(true);
  EXPECT_FALSE(anywhere(kMagenta));
  EXPECT_EQ(pixel(centre(3)), rgb(kCyan));
}

}  // namespace
}  // namespace corvale
