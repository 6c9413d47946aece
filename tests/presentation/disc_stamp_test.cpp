#include "presentation/disc_stamp.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>

namespace gas {
namespace {

const QColor kBack{96, 96, 96};
const QColor kFill{255, 128, 0};
const QColor kOutline{255, 255, 0};
constexpr int kRadius = 8;
constexpr int kWidth = 60;
constexpr int kHeight = 40;

// Centres across the whole box and beyond its edges, where the circle is cut off.
std::vector<QPoint> centresInAndAroundTheBox() {
  std::vector<QPoint> centres;
  for (int x = -kRadius - 2; x <= kWidth + kRadius + 2; ++x) centres.emplace_back(x, kHeight / 2);
  for (int y = -kRadius - 2; y <= kHeight + kRadius + 2; ++y) centres.emplace_back(kWidth / 2, y);
  for (const QPoint corner : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, kHeight - 1), QPoint(kWidth - 1, kHeight - 1)}) {
    centres.push_back(corner);
  }
  return centres;
}

// A blank interior at the screen's pixel density, as a picture box has.
QImage blankInterior() {
  const qreal dpr = qApp->devicePixelRatio();
  QImage image(QSize(kWidth, kHeight) * dpr, QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  image.fill(kBack);
  return image;
}

// The circle as a painter draws it: its one-pixel outline from the centre's column less r to the centre's
// column plus r less 1, and likewise in rows.
void paintEllipse(QImage& image, QPoint centre, const QColor& fill, const QColor& outline) {
  QPainter painter(&image);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(fill);
  painter.drawEllipse(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius - 1, 2 * kRadius - 1));
}

TEST(DrawDiscs, SetsTheSamePixelsAsThePaintersEllipse) {
  for (const QPoint centre : centresInAndAroundTheBox()) {
    QImage painted = blankInterior();
    paintEllipse(painted, centre, kFill, kOutline);
    QImage stamped = blankInterior();
    drawDiscs(stamped, {{centre, kFill, kOutline}}, kRadius);
    const QRect changed = discArea(centre, kRadius);
    ASSERT_TRUE(stamped == painted) << "centre " << centre.x() << ", " << centre.y();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool touched = stamped.pixel(x, y) != kBack.rgb();
        EXPECT_TRUE(!touched || changed.contains(x, y)) << x << ", " << y;
      }
    }
  }
}

TEST(DrawDiscs, ErasingWithTheSameDiscRestoresTheBackground) {
  QImage image = blankInterior();
  const QImage blank = image.copy();
  const std::vector<StampedDisc> drawn = {{{20, 20}, kFill, kOutline}, {{33, 21}, kOutline, kFill}, {{0, 39}, kFill, kFill}};
  std::vector<StampedDisc> erased = drawn;
  for (StampedDisc& disc : erased) disc.fill = disc.outline = kBack;
  drawDiscs(image, drawn, kRadius);
  EXPECT_FALSE(image == blank);
  drawDiscs(image, erased, kRadius);
  EXPECT_TRUE(image == blank);
}

// A window scaled down to fit a small screen, or up to fill one, draws its pictures at densities other than
// the screen's, below one device pixel per pixel too: a molecule moving there must leave nothing behind.
TEST(DrawDiscs, ErasingAMovingDiscLeavesNothingAtScaledDensities) {
  for (const double density : {570.0 / 760, 738.0 / 760, 1080.0 / 760}) {
    QImage image(QSize(kWidth, kHeight) * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    image.fill(kBack);
    const QImage blank = image.copy();
    for (int step = 0; step < 40; ++step) {
      const QPoint centre(5 + step, 10 + step / 2);
      drawDiscs(image, {{centre, kFill, kOutline}}, kRadius);
      drawDiscs(image, {{centre, kBack, kBack}}, kRadius);
    }
    EXPECT_TRUE(image == blank) << density;
  }
}

// On a high-density screen the interior has two device pixels per logical pixel; the stamp must still
// match what a painter draws there.
TEST(DrawDiscs, MatchesThePainterOnADoubleDensityImage) {
  const auto blank = [] {
    QImage image(QSize(kWidth, kHeight) * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(kBack);
    return image;
  };
  for (const QPoint centre : centresInAndAroundTheBox()) {
    QImage painted = blank();
    paintEllipse(painted, centre, kFill, kOutline);
    QImage stamped = blank();
    drawDiscs(stamped, {{centre, kFill, kOutline}}, kRadius);
    ASSERT_TRUE(stamped == painted) << "centre " << centre.x() << ", " << centre.y();
  }
}

}  // namespace
}  // namespace gas
