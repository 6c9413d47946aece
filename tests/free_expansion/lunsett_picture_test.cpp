#include <QImage>
#include <cmath>

#include "free_expansion/lunsett_layout.h"
#include "free_expansion/lunsett_texts.h"
#include "tests/free_expansion/lunsett_fixture.h"

namespace lunsett::testing {
namespace {

// Pixels of the interior of every molecule's disc that show another colour than the molecule's: with the
// molecules drawn once a tick for several redraws' travel, an erased old circle must never bite into a
// molecule drawn a moment before.
int bittenPixels(const LunsettWindow& form) {
  constexpr double kInnerRadius = 6.5;  // well inside the outline, clear of a touching neighbour's rim
  int bitten = 0;
  for (int k = 1; k <= form.gas().N; ++k) {
    const QPoint c = gas::testing::toPoint(moleculePixelCentre(form.gas(), k));
    const QColor colour = k == form.display().sel_mol ? QColor(255, 128, 0) : kCyan;
    for (int dy = -7; dy <= 7; ++dy) {
      for (int dx = -7; dx <= 7; ++dx) {
        if (std::hypot(dx, dy) > kInnerRadius) continue;
        bitten += pixelAt(form.picB, c.x() + dx, c.y() + dy) != colour;
      }
    }
  }
  return bitten;
}

TEST_F(LunsettWindowTest, EveryMoleculeOnScreenIsAWholeDiscAtEveryTick) {
  startWithCount(200);
  frames(3);
  click(form->btnBreak);
  for (int tick = 0; tick < 40; ++tick) {
    frames(12);
    ASSERT_EQ(bittenPixels(*form), 0) << "tick " << tick;
  }
}

// The cell of the "vacuum" label in the right chamber, in picB's pixels.
QRect vacuumLabelCell(const LunsettWindow& form) {
  const gas::PictureBox& picB = form.picB.box();
  const int left = static_cast<int>(kVacuumLabelX * picB.ScaleWidth());
  const int top = static_cast<int>(kVacuumLabelY * picB.ScaleHeight());
  return {left, top, static_cast<int>(picB.TextWidth(texts::kVacuum)), static_cast<int>(picB.TextHeight(texts::kVacuum))};
}

int inkIn(const gas::PictureBoxControl& box, const QRect& cell, gas::Colour background) {
  int ink = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) ink += pixelAt(box, x, y) != background;
  }
  return ink;
}

TEST_F(LunsettWindowTest, TheVacuumLabelGoesWhenTheWallBreaks) {
  reach(Stage::Started);
  const QRect cell = vacuumLabelCell(*form);
  EXPECT_GT(inkIn(form->picB, cell, form->display().col_back), 0) << "the empty chamber is labelled";
  click(form->btnBreak);
  EXPECT_EQ(inkIn(form->picB, cell, form->display().col_back), 0);
}

TEST_F(LunsettWindowTest, ARefusedCountPrintedAgainLeavesTheSamePixels) {
  frames(3);
  typeCount("4");
  click(form->btnStart);
  const QImage once = gas::testing::imageOf(form->picMsg.box()).copy();
  for (int again = 0; again < 5; ++again) click(form->btnStart);
  EXPECT_EQ(refusals(), 6);
  EXPECT_TRUE(gas::testing::imageOf(form->picMsg.box()) == once);
}

}  // namespace
}  // namespace lunsett::testing
