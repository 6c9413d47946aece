/*
 * Checks the sizing rules for the programs' 1016×760 client area on other screens. fittingScale
 * may only shrink the window into an available area, while fillingScale grows or shrinks it to the
 * whole screen; both must keep it inside the area. scaledRect must keep neighbouring controls
 * touching, and scaledFontPixels must not give a font larger than the scaled controls.
 */
#include "presentation/screen_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace gas {
namespace {

// The programs' client area.
constexpr AreaSize kWindow{1016, 760};
// A window manager's title bar over the client area.
constexpr int kTitleBar = 30;

// One parameter case: a name for the test, the available area and the scale expected for it.
struct AreaCase {
  std::string name;
  AreaSize area;
  double scale;
  friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

// Names each generated test after its case, for example FittingScale/Projector1024x768.
std::string caseName(const ::testing::TestParamInfo<AreaCase>& info) { return info.param.name; }

// The scaled window lies inside the area and, unless it keeps its own size, reaches one of its sides.
void expectFitsAndReachesASide(AreaSize area, double scale, bool mayKeepItsSize) {
  const int width = scaledLength(kWindow.width, scale);
  const int height = scaledLength(kWindow.height, scale);
  EXPECT_LE(width, area.width);
  EXPECT_LE(height, area.height);
  // A fitting scale of 1.0 leaves the window at its own size in a larger area. For example, in
  // 1920×1050 it stays 1016×760 and touches no side, so that case is exempt.
  if (!(mayKeepItsSize && scale == 1.0)) {
    EXPECT_TRUE(width == area.width || height == area.height) << width << "x" << height;
  }
}

class FittingScale : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FittingScale, ScalesTheWindowDownToTheAvailableAreaOnly) {
  // The smaller of the two ratios decides the scale. For example, NarrowPortrait's 600×770 gives
  // 600/1016 ≈ 0.59 against 770/760 > 1, so the width reaches 600.
  const double scale = fittingScale(kWindow, GetParam().area);
  EXPECT_NEAR(scale, GetParam().scale, 1e-4);
  expectFitsAndReachesASide(GetParam().area, scale, true);
}

// Available areas of common screens under a title bar (the caller takes the frame off).
INSTANTIATE_TEST_SUITE_P(
    ScreenFit, FittingScale,
    ::testing::Values(AreaCase{"Projector1024x768", {1024, 768 - kTitleBar}, 738.0 / 760},
                      AreaCase{"Wide1280x720", {1280, 720 - kTitleBar}, 690.0 / 760},
                      AreaCase{"Small800x600", {800, 600 - kTitleBar}, 570.0 / 760},
                      AreaCase{"NarrowPortrait600x800", {600, 800 - kTitleBar}, 600.0 / 1016},
                      AreaCase{"FullHd1920x1080", {1920, 1080 - kTitleBar}, 1.0},
                      AreaCase{"ExactlyTheWindow", kWindow, 1.0}),
    caseName);

class FillingScale : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FillingScale, ScalesTheWindowToTheWholeScreenUpOrDown) {
  // Unlike fitting, this scale may exceed 1. Small800x600 gives 800/1016 ≈ 0.787, which is below
  // 600/760 ≈ 0.789, so the width is what touches.
  const double scale = fillingScale(kWindow, GetParam().area);
  EXPECT_NEAR(scale, GetParam().scale, 1e-4);
  expectFitsAndReachesASide(GetParam().area, scale, false);
}

INSTANTIATE_TEST_SUITE_P(ScreenFit, FillingScale,
                         ::testing::Values(AreaCase{"FullHd1920x1080", {1920, 1080}, 1080.0 / 760},
                                           AreaCase{"Uhd3840x2160", {3840, 2160}, 2160.0 / 760},
                                           AreaCase{"Projector1024x768", {1024, 768}, 1024.0 / 1016},
                                           AreaCase{"Small800x600", {800, 600}, 800.0 / 1016}),
                         caseName);

TEST(ScreenFit, ScaledControlsThatMeetStillMeetAndKeepTheirOrder) {
  // Three controls side by side and one below, at scales that give fractions of pixels everywhere.
  const ControlRect left{7, 13, 101, 33};
  const ControlRect middle{108, 13, 57, 33};
  const ControlRect right{165, 13, 203, 33};
  const ControlRect below{7, 46, 361, 29};
  for (const double scale : {0.5, 0.75, 738.0 / 760, 1.0, 1080.0 / 760, 2160.0 / 760}) {
    const ControlRect l = scaledRect(left, scale), m = scaledRect(middle, scale), r = scaledRect(right, scale);
    const ControlRect b = scaledRect(below, scale);
    EXPECT_EQ(l.left + l.width, m.left) << scale;
    EXPECT_EQ(m.left + m.width, r.left) << scale;
    EXPECT_EQ(l.top + l.height, b.top) << scale;
    EXPECT_EQ(b.left + b.width, r.left + r.width) << scale;
    // Fitting the shared edges must not distort a width by more than a pixel.
    EXPECT_NEAR(r.width, 203 * scale, 1.0) << scale;
  }
  // At scale 1.0 a rect must come back exactly as given.
  const ControlRect same = scaledRect(right, 1.0);
  EXPECT_EQ(same.left, right.left);
  EXPECT_EQ(same.top, right.top);
  EXPECT_EQ(same.width, right.width);
  EXPECT_EQ(same.height, right.height);
}

TEST(ScreenFit, FontPixelsNeverOutgrowTheScaledControls) {
  // The expected results round down, except where only floating-point error keeps the product
  // below a whole number.
  EXPECT_EQ(scaledFontPixels(13, 1.0), 13);
  EXPECT_EQ(scaledFontPixels(760, 766.0 / 760), 766);  // the product falls a hair short of 766
  EXPECT_EQ(scaledFontPixels(13, 1080.0 / 760), 18);  // 18.47
  EXPECT_EQ(scaledFontPixels(13, 0.75), 9);           // 9.75
  // 0.13 rounds down to 0, but the result is never below one pixel.
  EXPECT_EQ(scaledFontPixels(13, 0.01), 1);
}

}  // namespace
}  // namespace gas
