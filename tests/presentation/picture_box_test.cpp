#include "presentation/picture_box_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <ostream>
#include <string>

#include "presentation/qt_text.h"
#include "tests/presentation/surface_probe.h"

namespace gas {
namespace {

const QColor kGrey(96, 96, 96);
const QColor kCyan(0, 255, 255);
const QColor kOrange(255, 160, 0);

// The device pixel at the middle of a logical pixel.
QRgb pixelAt(const QImage& image, int x, int y) {
  const qreal dpr = image.devicePixelRatio();
  return image.pixel(static_cast<int>(std::floor((x + 0.5) * dpr)), static_cast<int>(std::floor((y + 0.5) * dpr)));
}

// A frameless box in grey, drawn on through its core picture box.
class PlainBox {
 public:
  PlainBox(int width, int height) : widget_(nullptr, PictureBox::Border::None) {
    widget_.place({0, 0, width, height});
    box().setBackColor(coreColour(kGrey));
    box().Cls();
  }
  PictureBox& box() { return widget_.box(); }
  const QImage& image() const { return widget_.image(); }

 private:
  PictureBoxWidget widget_;
};

TEST(PictureBox, InteriorIsFourPixelsSmallerThanABorderedBox) {
  PictureBoxWidget box;
  box.place({3, 4, 822, 547});
  EXPECT_EQ(box.box().innerWidth(), 818);
  EXPECT_EQ(box.box().innerHeight(), 543);
  PictureBoxWidget plain(nullptr, PictureBox::Border::None);
  plain.place({0, 0, 314, 154});
  EXPECT_EQ(plain.box().innerWidth(), 314);
}

// Run by ctest at device pixel ratios 1, 1.5 and 2: the layout stays in logical pixels while the picture is
// drawn at the screen's full density.
TEST(PictureBox, KeepsItsLayoutAndDrawsAtTheScreensPixelDensity) {
  const qreal dpr = qApp->devicePixelRatio();
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    EXPECT_DOUBLE_EQ(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  }
  PictureBoxWidget box;
  box.place({193, 184, 822, 547});
  EXPECT_EQ(box.geometry(), QRect(193, 184, 822, 547));
  EXPECT_EQ(box.box().innerWidth(), 818);
  EXPECT_EQ(box.box().innerHeight(), 543);
  EXPECT_EQ(box.image().devicePixelRatio(), dpr);
  EXPECT_EQ(box.image().size(), QSize(818, 543) * dpr);
}

// A grey picture with a molecule and a filled box on it.
void drawMoleculeAndBox(PictureBox& picture) {
  picture.setBackColor(coreColour(kGrey));
  picture.Cls();
  const Disc molecule{100, 80, coreColour(kCyan), coreColour(kCyan)};
  picture.drawDiscs({&molecule, 1}, 8);
  picture.Box(150, 20, 200, 60, coreColour(kOrange), true);
}

// What the widget shows is the stored picture, device pixel for device pixel: nothing is scaled on the way
// to the screen, and nothing is lost when the box is hidden and shown again.
TEST(PictureBox, ShowsItsPictureUnscaledAndKeepsItAcrossHideAndShow) {
  PictureBoxWidget box;
  box.place({0, 0, 300, 200});
  PictureBox& picture = box.box();
  drawMoleculeAndBox(picture);
  picture.setForeColor(coreColour(kCyan));
  picture.setFontName(kMeiryo);
  picture.setFontBold(true);
  picture.setFontSize(20.25);
  picture.setCurrentX(20);
  picture.setCurrentY(120);
  picture.Print("真 空");
  const QImage drawn = box.image().convertToFormat(QImage::Format_RGB32);

  box.show();
  box.hide();
  box.show();
  const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal dpr = drawn.devicePixelRatio();
  const QPoint interior = QPoint(2, 2) * dpr;
  const QImage interiorShown = shown.copy(QRect(interior, drawn.size()));
  EXPECT_TRUE(interiorShown == drawn);
}

// A paint of part of the box (around what changed) shows that part of the picture in its place, over
// several bands of rows, and leaves the rest of the window as it was.
TEST(PictureBox, ShowsOnlyThePartAPaintAsksFor) {
  PictureBoxWidget box;
  box.place({0, 0, 300, 200});
  drawMoleculeAndBox(box.box());
  const qreal dpr = box.image().devicePixelRatio();
  QImage shown(box.size() * dpr, QImage::Format_RGB32);
  shown.setDevicePixelRatio(dpr);
  shown.fill(Qt::magenta);
  const QRect asked(90, 16, 130, 90);  // whole device pixels at the densities the tests run at
  box.render(&shown, asked.topLeft(), QRegion(asked), QWidget::RenderFlags());  // the region starts at the offset
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      const QRgb expected = asked.contains(x, y) ? pixelAt(box.image(), x - 2, y - 2) : QColor(Qt::magenta).rgb();
      ASSERT_EQ(pixelAt(shown, x, y), expected) << x << ", " << y;
    }
  }
}

struct ScaleCase {
  const char* name;
  QRectF scale;  // left, top, right, bottom as (x1, y1) - (x2, y2)
  QRectF box;    // the corners given to Box, in the user scale
  QRect pixels;  // the pixels it must fill, both corners included
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class UserScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(UserScale, FilledBoxCoversExactlyItsPixels) {
  const ScaleCase& c = GetParam();
  PlainBox box(920, 130);
  box.box().Scale(c.scale.left(), c.scale.top(), c.scale.right(), c.scale.bottom());
  box.box().Box(c.box.left(), c.box.top(), c.box.right(), c.box.bottom(), coreColour(kOrange), true);
  const QImage& image = box.image();
  const QRect& p = c.pixels;
  for (const QPoint& inside : {p.topLeft(), p.bottomRight(), p.center()}) {
    EXPECT_EQ(pixelAt(image, inside.x(), inside.y()), kOrange.rgb()) << inside.x() << "," << inside.y();
  }
  for (const QPoint& outside : {p.topLeft() - QPoint(1, 0), p.topLeft() - QPoint(0, 1), p.bottomRight() + QPoint(1, 0),
                                p.bottomRight() + QPoint(0, 1)}) {
    EXPECT_EQ(pixelAt(image, outside.x(), outside.y()), kGrey.rgb()) << outside.x() << "," << outside.y();
  }
}

INSTANTIATE_TEST_SUITE_P(
    PictureBox, UserScale,
    ::testing::Values(ScaleCase{"Pixels", QRectF(QPointF(0, 0), QPointF(920, 130)),
                                QRectF(QPointF(10, 20), QPointF(29, 39)), QRect(QPoint(10, 20), QPoint(29, 39))},
                      ScaleCase{"TenPixelsPerUnit", QRectF(QPointF(0, 0), QPointF(92, 13)),
                                QRectF(QPointF(1, 2), QPointF(3, 4)), QRect(QPoint(10, 20), QPoint(30, 40))},
                      ScaleCase{"YUpwards", QRectF(QPointF(0, 13), QPointF(92, 0)),
                                QRectF(QPointF(1, 2), QPointF(3, 4)), QRect(QPoint(10, 90), QPoint(30, 110))},
                      ScaleCase{"TextPanel", QRectF(QPointF(-22, -1), QPointF(70, 5.5)),
                                QRectF(QPointF(-12, 0), QPointF(8, 2)), QRect(QPoint(100, 20), QPoint(300, 60))}),
    [](const auto& info) { return std::string(info.param.name); });

struct DiscCase {
  const char* name;
  int x, y, r;
  QColor fill;
  friend void PrintTo(const DiscCase& c, std::ostream* os) { *os << c.name; }
};

class DiscErasing : public ::testing::TestWithParam<DiscCase> {};

TEST_P(DiscErasing, TheSameDiscInTheBackgroundColourLeavesNoTrace) {
  const DiscCase& c = GetParam();
  PlainBox box(200, 120);
  const Disc drawn{c.x, c.y, coreColour(c.fill), coreColour(kCyan)};
  box.box().drawDiscs({&drawn, 1}, c.r);
  ASSERT_GT(surface_probe::inkedPixels(box.image(), kGrey), 0);
  const Disc erasing{c.x, c.y, coreColour(kGrey), coreColour(kGrey)};
  box.box().drawDiscs({&erasing, 1}, c.r);
  EXPECT_EQ(surface_probe::inkedPixels(box.image(), kGrey), 0);
}

INSTANTIATE_TEST_SUITE_P(PictureBox, DiscErasing,
                         ::testing::Values(DiscCase{"Molecule", 100, 60, 8, kCyan},
                                           DiscCase{"OutlineInAnotherColour", 57, 33, 8, kOrange},
                                           DiscCase{"OutlineOnly", 100, 60, 8, kGrey},
                                           DiscCase{"SmallAtTheEdge", 2, 3, 3, kCyan},
                                           DiscCase{"CutOffAtTheCorner", 199, 119, 8, kCyan}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureBox, PrintAdvancesCurrentXByTheTextWidthAndKeepsCurrentY) {
  struct Case {
    QRectF scale;
    std::string face;
    double size;
  };
  for (const Case& c : {Case{QRectF(QPointF(0, 0), QPointF(400, 120)), kMeiryo, 14.25},
                        Case{QRectF(QPointF(-0.5, -0.8), QPointF(12.5, 5.5)), kTimesNewRoman, 20.25}}) {
    PlainBox box(400, 120);
    PictureBox& picture = box.box();
    picture.Scale(c.scale.left(), c.scale.top(), c.scale.right(), c.scale.bottom());
    picture.setFontName(c.face);
    picture.setFontSize(c.size);
    const std::string text = "押して V";
    const double width = picture.TextWidth(text);
    picture.setCurrentX(1.25);
    picture.setCurrentY(2);
    picture.Print(text);
    EXPECT_DOUBLE_EQ(picture.CurrentX(), 1.25 + width) << c.face;
    EXPECT_EQ(picture.CurrentY(), 2);
    EXPECT_GT(surface_probe::inkedPixels(box.image(), kGrey), 0);
  }
}

TEST(PictureBox, ClsFillsWithTheBackgroundColourAndResetsTheTextPosition) {
  PlainBox box(200, 120);
  PictureBox& picture = box.box();
  picture.Box(10, 10, 50, 50, coreColour(kOrange), true);
  picture.setCurrentX(30);
  picture.setCurrentY(40);
  picture.setBackColor(coreColour(kCyan));
  picture.Cls();
  EXPECT_EQ(surface_probe::inkedPixels(box.image(), kCyan), 0);
  EXPECT_EQ(picture.CurrentX(), 0);
  EXPECT_EQ(picture.CurrentY(), 0);
}

TEST(PictureBox, MousePressReportsTheUserScalePositionAndReleaseClicks) {
  PictureBoxWidget box;
  box.place({0, 0, 204, 104});
  box.box().Scale(0, 10, 20, 0);
  QSignalSpy down(&box, &PictureBoxWidget::MouseDown);
  QSignalSpy clicked(&box, &PictureBoxWidget::Click);
  // Widget pixel (52, 22) is interior pixel (50, 20) behind the 2-pixel frame.
  QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(52, 22));
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(down[0][2].toDouble(), 5.0);
  EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 8.0);
  EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
}  // namespace gas
