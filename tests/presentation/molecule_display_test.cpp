#include "core/molecule_display.h"

#include <gtest/gtest.h>

#include <QImage>

#include "engine/rounding.h"
#include "presentation/qt_text.h"
#include "tests/support/molecule_box_probe.h"
#include "tests/support/programs.h"

namespace gas {
namespace {

using testing::kCyan;
using testing::kGrey;
using testing::kMagenta;
using testing::rgb;

TEST(MoleculeAt, TheHitDiscHasTheRadiusItIsGivenAndItsRimMisses) {
  GasState gas(variant(Program::Lunsett));
  gas.N = 1;
  gas.x[1] = 5;
  gas.y[1] = 5;
  const struct {
    double r;
    double offset;  // diameters from the centre
    int expected;
  } cases[] = {{0.49, 0, 1},     {0.49, 0.48, 1},  {0.49, -0.48, 1}, {0.49, 0.5, 0},
               {0.49, -0.5, 0},  {0.5, 7.9 / 16, 1}, {0.5, 0.5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(moleculeAt(gas, c.r, {5 + c.offset, 5}), c.expected) << c.r << " " << c.offset;
    EXPECT_EQ(moleculeAt(gas, c.r, {5, 5 + c.offset}), c.expected) << c.r << " " << c.offset;
  }
}

// Molecules drawn with their centres at 16 pixels a diameter, as every program does up to an offset.
class Redraw : public ::testing::Test, public testing::MoleculeBoxProbe {
 protected:
  void SetUp() override { open(variant(Program::Lunsett), {800, 400}); }

  QPoint centre(int k) const { return {nearest(gas.x[k] / pix_scale) + r_pix - 1, nearest(gas.y[k] / pix_scale) + r_pix - 1}; }

  void redraw(const QColor& colour = kCyan) {
    redrawMolecules(
        picB.box(), drawn, coreColour(kGrey), gas.N,
        [this](int k) {
          const QPoint at = centre(k);
          return PixelCentre{at.x(), at.y()};
        },
        [&colour](int) { return MoleculeColours{coreColour(colour), coreColour(colour)}; });
  }

  DrawnCircles drawn;
};

// Erasing draws the very circles of the previous redraw in the background colour, so after a move the
// box looks exactly as if the molecules had been drawn only where they are now.
TEST_F(Redraw, ErasingLeavesOnlyTheCurrentPicture) {
  place(12, 0.3);
  redraw();
  place(12, 0.8);
  redraw();
  const QImage moved = picB.image().copy();

  picB.box().Cls();
  drawn = DrawnCircles{};
  place(12, 0.8);
  redraw();
  EXPECT_TRUE(moved == picB.image());
}

// Molecules a little over a diameter apart, all moving right by more than half a diameter: each new disc
// overlaps the old circle of its right neighbour, which must not bite into it.
TEST_F(Redraw, EveryMoleculeIsAWholeDiscAfterARedraw) {
  const auto row = [this](double shift) {
    gas.N = 12;
    for (int k = 1; k <= gas.N; ++k) {
      gas.x[k] = 1 + 1.05 * (k - 1) + shift;
      gas.y[k] = 3;
    }
  };
  row(0);
  redraw();
  row(0.6);
  redraw();
  const QImage afterMove = picB.image().copy();

  picB.box().Cls();
  drawn = DrawnCircles{};
  redraw();
  EXPECT_TRUE(afterMove == picB.image()) << "a molecule lost pixels to an erased neighbour";
}

// After a placement the stored circles belong to molecules already wiped: the first redraw must leave
// whatever stands there, and the next one erases exactly the circles the first one drew.
TEST_F(Redraw, TheFirstRedrawAfterAPlacementErasesNothing) {
  const auto placeAndDraw = [this](double step, bool freshPlacement) {
    place(6, step);
    drawn.no_erase = freshPlacement;
    redraw();
  };
  placeAndDraw(0, true);  // stands in for a picture that the stored circles no longer match
  placeAndDraw(1.2, true);
  EXPECT_FALSE(drawn.no_erase);
  place(6, 0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(pixel(centre(k)), rgb(kCyan)) << "molecule " << k << " was erased";
  placeAndDraw(2.4, false);
  const QImage afterErasing = picB.image().copy();

  picB.box().Cls();
  placeAndDraw(0, true);
  placeAndDraw(2.4, true);
  EXPECT_TRUE(afterErasing == picB.image());
}

// A molecule not drawn since it was placed has no circle to erase: nothing is erased at the corner.
TEST_F(Redraw, MoleculesNotDrawnSincePlacementEraseNothing) {
  const Disc atTheCorner{0, 0, coreColour(kMagenta), coreColour(kMagenta)};
  picB.box().drawDiscs({&atTheCorner, 1}, r_pix);
  place(3);
  drawn.forget();
  redraw();
  EXPECT_EQ(pixel({1, 1}), rgb(kMagenta));
}

}  // namespace
}  // namespace gas
