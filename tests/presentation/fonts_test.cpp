/*
 * Checks that each named font face resolves to the expected installed family, whether the font
 * comes from the module's own helpers or from a plain QFont built by name. Also checks that point
 * sizes turn into pixel sizes as on a 96 dpi screen.
 */
#include "presentation/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <ostream>

namespace gas {
namespace {

struct FaceCase {
  QString face;
  QString installed;
  // Lets the test output name each parameter by its face.
  friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.face.toStdString(); }
};

class NamedFace : public ::testing::TestWithParam<FaceCase> {};

// A missing stand-in would silently change every panel's look, so the machine must really have each one.
TEST_P(NamedFace, DrawsInItsInstalledStandIn) {
  EXPECT_EQ(substitutedFamily(GetParam().face), GetParam().installed);
  EXPECT_EQ(QFontInfo(makeFont(GetParam().face, 14.25)).family(), GetParam().installed);
  EXPECT_EQ(QFontInfo(QFont(GetParam().face)).family(), GetParam().installed) << "for widget fonts by name";
}

INSTANTIATE_TEST_SUITE_P(Fonts, NamedFace,
                         ::testing::Values(FaceCase{kMeiryo, QStringLiteral("Noto Sans CJK JP")},
                                           FaceCase{kMsGothic, QStringLiteral("Noto Sans Mono CJK JP")},
                                           FaceCase{kTimesNewRoman, QStringLiteral("Liberation Serif")},
                                           FaceCase{kCourierNew, QStringLiteral("Liberation Mono")},
                                           FaceCase{kArialNarrow, QStringLiteral("Liberation Sans Narrow")}));

TEST(Fonts, PointSizesAreMeantAsOnA96DpiScreen) {
  struct Case {
    double points;
    int pixels;
  };
  // Pixels are points × 96 / 72, rounded: 9.75 → 13, 14.25 → 19, 20.25 → 27, and 17.1 → 22.8 → 23.
  // The case 0.1 → 0.13 expects 1 pixel.
  for (const Case& c : {Case{9.75, 13}, Case{14.25, 19}, Case{20.25, 27}, Case{14.25 * 1.2, 23}, Case{0.1, 1}}) {
    EXPECT_EQ(pixelSizeAt96Dpi(c.points), c.pixels) << c.points;
    EXPECT_EQ(makeFont(kMeiryo, c.points).pixelSize(), c.pixels) << c.points;
  }
}

}  // namespace
}  // namespace gas
