/*
 * Tests Lunsett's molecule geometry and drawing: how a molecule's position maps to the pixel its
 * disc is drawn around, which molecule a click in the box hits, and how showMolecules paints the
 * molecules, the selected one and the wall into a probe box. The drawing tests call SetUp again
 * inside their loops, so each mode starts from a fresh grey box and a fresh display state.
 */
#include "free_expansion/lunsett_molecules.h"

#include <gtest/gtest.h>

#include <QImage>

#include "free_expansion/lunsett_layout.h"
#include "tests/support/molecule_box_probe.h"
#include "tests/support/programs.h"

namespace lunsett {
namespace {

using gas::testing::kCyan;
using gas::testing::kGrey;
using gas::testing::kMagenta;
using gas::testing::rgb;

const QColor kSelectedFill{255, 128, 0};
const QColor kSelectedOutline{255, 255, 0};

// Halves of a pixel: x / pix_scale = 0.5, 1.5, 2.5 and 3.5 land on 0, 2, 2 and 4.
constexpr double kHalf = 0.5 / 16, kOneAndHalf = 1.5 / 16, kTwoAndHalf = 2.5 / 16, kThreeAndHalf = 3.5 / 16;

// The pixel centre is round(16 * x) + 7, with ties going to even: (3, 2) gives 48 + 7 = 55 and 32
// + 7 = 39, and 2.5 pixels rounds down to 2, giving 9.
TEST(LunsettMoleculePixelCentre, RoundsBeforeTheOffsetWithTiesToEven) {
  const struct {
    const char* name;
    double x, y;
    QPoint expected;
  } cases[] = {
      {"corner", 0, 0, {7, 7}},
      {"whole units", 3, 2, {55, 39}},
      {"tie down to even", kHalf, kTwoAndHalf, {7, 9}},
      {"tie up to even", kOneAndHalf, kThreeAndHalf, {9, 11}},
      {"not a tie", 0.6 / 16, 0.4 / 16, {8, 7}},
  };
  for (const auto& c : cases) {
    gas::GasState gas(gas::variant(gas::Program::Lunsett));
    gas.N = 1;
    gas.x[1] = c.x;
    gas.y[1] = c.y;
    EXPECT_EQ(moleculePixelCentre(gas, 1), c.expected) << c.name;
  }
}

TEST(LunsettMoleculeUnderClick, KeepsTheHitRules) {
  const gas::ProgramVariant& v = gas::variant(gas::Program::Lunsett);
  gas::GasState gas(v);
  gas::configureBox(gas, v, kMoleculeBox);
  // Doubling LX opens the whole box, as after the wall breaks, so the hit rules are checked across
  // both chambers.
  gas.LX = 2 * gas.LXW;
  gas::testing::expectTheHitRules(
      gas, kMoleculeBox, [](const gas::GasState& g, int k) { return moleculePixelCentre(g, k); },
      [&v](const gas::GasState& g, QPoint at) { return moleculeUnderClick(g, v.r, at.x(), at.y()); });
}

// Lunsett's click (X, Y) lies at ((X - 8) / 16, (Y - 8) / 16).
TEST(LunsettMoleculeUnderClick, ReadsTheClickHalfADiameterFromTheBoxCorner) {
  gas::GasState gas(gas::variant(gas::Program::Lunsett));
  gas.N = 1;
  gas.x[1] = 5;
  gas.y[1] = 5;
  // A molecule at 5 units has its hit centre at 8 + 80 = 88; a click 7.68 pixels right of it lies
  // 0.48 away and hits with radius 0.49, while one 8 pixels up lies exactly 0.5 away and misses.
  const double centre = 8 + 16 * 5.0;
  EXPECT_EQ(moleculeUnderClick(gas, 0.49, centre + 16 * 0.48, centre), 1);
  EXPECT_EQ(moleculeUnderClick(gas, 0.49, centre, centre - 16 * 0.5), 0);
}

TEST(LunsettMoleculeUnderClick, TheDrawnCentreIsOnePixelOffTheHitCentreAndStillHits) {
  gas::GasState gas(gas::variant(gas::Program::Lunsett));
  gas.N = 1;
  gas.x[1] = 5;
  gas.y[1] = 5;
  const QPoint drawn = gas::testing::toPoint(moleculePixelCentre(gas, 1));
  // round(80) + 7 = 87, one pixel short of the 88 that the click conversion maps back to the
  // molecule.
  EXPECT_EQ(drawn, QPoint(87, 87));
  // The drawn centre converts to (4.9375, 4.9375), 0.088 from the molecule.
  EXPECT_EQ(moleculeUnderClick(gas, 0.49, drawn.x(), drawn.y()), 1);
  // A radius of 0.08 is below the 0.088 offset, so the same click misses.
  EXPECT_EQ(moleculeUnderClick(gas, 0.08, drawn.x(), drawn.y()), 0);
}

class LunsettMoleculeBox : public ::testing::Test, public gas::testing::MoleculeBoxProbe {
 protected:
  void SetUp() override {
    open(gas::variant(gas::Program::Lunsett), kMoleculeBox);
    state.col_back = gas::coreColour(kGrey);
  }
  QPoint centre(int k) const { return gas::testing::toPoint(moleculePixelCentre(gas, k)); }
  void redraw(bool twoPass, bool demonstration = false, const std::function<void()>& drawWall = {}) {
    showMolecules(picB.box(), gas, state, twoPass, demonstration, drawWall);
  }
  // Carries the selection, the background colour and the drawn positions with their no_erase flag
  // from one redraw to the next.
  MoleculeDisplayState state;
};

TEST_F(LunsettMoleculeBox, TheSelectedMoleculeIsOrangeWithAYellowRimInBothModes) {
  for (const bool twoPass : {true, false}) {
    SCOPED_TRACE(twoPass ? "two-pass" : "one-pass");
    // Running SetUp again makes the second mode start from an unpainted box and a fresh state.
    SetUp();
    place(5);
    state.sel_mol = 3;
    redraw(twoPass);
    EXPECT_EQ(pixel(centre(3)), rgb(kSelectedFill));
    EXPECT_TRUE(coloursAround(centre(3)).contains(rgb(kSelectedOutline)));
    EXPECT_EQ(pixel(centre(2)), rgb(kCyan));
    EXPECT_FALSE(coloursAround(centre(2)).contains(rgb(kSelectedFill)));
    EXPECT_FALSE(coloursAround(centre(2)).contains(rgb(kSelectedOutline)));
  }
}

TEST_F(LunsettMoleculeBox, ASelectionAboveTheMoleculeCountHighlightsNothing) {
  place(5);
  // Six is one past the five placed molecules, so the selection matches none of them.
  state.sel_mol = 6;
  redraw(true);
  EXPECT_FALSE(anywhere(kSelectedFill));
  EXPECT_FALSE(anywhere(kSelectedOutline));
}

TEST_F(LunsettMoleculeBox, MagentaOnlyInTheOnePassDemonstrationRun) {
  const struct {
    bool twoPass, demonstration;
    QColor expected;
  } cases[] = {{false, true, kMagenta}, {false, false, kCyan}, {true, true, kCyan}};
  // Only the one-pass demonstration run paints unselected molecules magenta, and the selected
  // molecule 2 never takes the expected colour.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.twoPass ? "two-pass" : "one-pass") + (c.demonstration ? " demonstration" : ""));
    SetUp();
    place(4);
    state.sel_mol = 2;
    redraw(c.twoPass, c.demonstration);
    EXPECT_EQ(pixel(centre(1)), rgb(c.expected));
    EXPECT_EQ(pixel(centre(4)), rgb(c.expected));
    EXPECT_NE(pixel(centre(2)), rgb(c.expected));
  }
}

TEST_F(LunsettMoleculeBox, ErasingLeavesOnlyTheCurrentPictureInBothModes) {
  for (const bool twoPass : {true, false}) {
    SCOPED_TRACE(twoPass ? "two-pass" : "one-pass");
    SetUp();
    place(12, 0.3);
    state.sel_mol = 5;
    // The first redraw erases nothing; the second must erase the discs of the first placement
    // before drawing the new one.
    state.drawn.no_erase = true;
    redraw(twoPass);
    place(12, 0.8);
    redraw(twoPass);
    // copy() keeps the picture left after the erase and redraw, for comparison with a single fresh
    // drawing of the second placement.
    const QImage moved = picB.image().copy();

    SetUp();
    place(12, 0.8);
    state.sel_mol = 5;
    state.drawn.no_erase = true;
    redraw(twoPass);
    // Equal images mean no trace of the first placement survives the erase.
    EXPECT_TRUE(moved == picB.image());
  }
}

TEST_F(LunsettMoleculeBox, TheStandingWallIsRedrawnBeforeTheMolecules) {
  place(1);
  const QPoint c = centre(1);
  int wallDrawings = 0;
  const QColor wallColour{240, 240, 240};
  redraw(true, false, [&] {
    ++wallDrawings;
    // The wall callback draws a vertical line through molecule 1's centre, so the colour there
    // tells which was drawn last.
    picB.box().Line(c.x(), 0, c.x(), size.height - 1, gas::coreColour(wallColour));
  });
  EXPECT_EQ(wallDrawings, 1);
  // Cyan at the centre shows the molecule was painted over the wall, and three radii below it the
  // wall colour is untouched.
  EXPECT_EQ(pixel(c), rgb(kCyan));
  EXPECT_EQ(pixel({c.x(), c.y() + 3 * gas::r_pix}), rgb(wallColour));
}

}  // namespace
}  // namespace lunsett
