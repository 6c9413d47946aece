/*
 * Checks where the dividing wall stands in pixels for a given box width, and which columns of a
 * picture box the wall routines paint when the wall is drawn, broken or the left chamber is wiped.
 * The pixel cases rebuild the engine's half-width from a box width. The drawing cases paint into a
 * 104 by 64 box filled with a grey background.
 */
#include <gtest/gtest.h>

#include "free_expansion/dividing_wall.h"
#include "tests/support/picture_pixels.h"

namespace lunsett {
namespace {

struct WallPixelCase {
  int width;
  int wallPx;
};

class DividingWallPixel : public ::testing::TestWithParam<WallPixelCase> {};

TEST_P(DividingWallPixel, StandsEightPixelsRightOfTheMiddleOfAnEvenBox) {
  // LXW is rebuilt from the interior width: 818 gives 25.5625 - 0.5 = 25.0625, and the expected
  // 417 is 818 / 2 + 8; 800 gives 408 and 16 gives 16.
  const double LXW = GetParam().width / 32.0 - 0.5;
  EXPECT_EQ(dividingWallPixel(LXW), GetParam().wallPx);
}

INSTANTIATE_TEST_SUITE_P(Widths, DividingWallPixel,
                         ::testing::Values(WallPixelCase{818, 417}, WallPixelCase{800, 408}, WallPixelCase{16, 16}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

// Which columns of a small box the wall drawing touches.
class WallDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    box.setBackColor(back);
    widget.place({0, 0, 104, 64});
    // Cls comes after the back colour is set, so every pixel starts grey, the colour the column
    // checks compare against.
    box.Cls();
  }
  QColor at(int x, int y) const { return gas::testing::pixelAt(widget, x, y); }

  const gas::Colour back{96, 96, 96};
  const gas::Colour face{240, 240, 240};
  gas::PictureBoxWidget widget;
  gas::PictureBox& box = widget.box();
  static constexpr int wall_px = 50;
};

TEST_F(WallDrawing, TheStandingWallIsOneColumnTwoRightOfItsReferenceOverTheFullHeight) {
  box.setDrawWidth(3);
  drawDividingWall(box, wall_px, face);
  for (int y = 0; y < box.innerHeight(); ++y) {
    EXPECT_EQ(at(wall_px + 1, y), back);
    EXPECT_EQ(at(wall_px + 2, y), face);
    EXPECT_EQ(at(wall_px + 3, y), back);
  }
  // Drawing the wall must leave the box's draw width as the caller set it.
  EXPECT_EQ(box.DrawWidth(), 3);
}

TEST_F(WallDrawing, BreakingPaintsTheThreeColumnsAroundTheWallInTheBackground) {
  box.Box(0, 0, box.innerWidth(), box.innerHeight(), face, true);
  breakDividingWall(box, wall_px, back);
  for (int y = 0; y < box.innerHeight(); ++y) {
    // The neighbours wall_px and wall_px + 4 keep the face colour, so the break paints only the
    // three columns between them.
    EXPECT_EQ(at(wall_px, y), face);
    for (int x = wall_px + 1; x <= wall_px + 3; ++x) EXPECT_EQ(at(x, y), back);
    EXPECT_EQ(at(wall_px + 4, y), face);
  }
}

TEST_F(WallDrawing, WipingTheLeftChamberStopsShortOfTheWall) {
  box.Box(0, 0, box.innerWidth(), box.innerHeight(), face, true);
  wipeLeftChamber(box, wall_px, back);
  for (int y = 0; y < box.innerHeight(); ++y) {
    EXPECT_EQ(at(0, y), back);
    // The wipe reaches wall_px + 1 but leaves the standing wall's column at wall_px + 2 untouched.
    EXPECT_EQ(at(wall_px + 1, y), back);
    EXPECT_EQ(at(wall_px + 2, y), face);
  }
}

}  // namespace
}  // namespace lunsett
