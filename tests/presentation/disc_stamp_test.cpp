#include "presentation/disc_stamp.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "presentation/picture_box.h"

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

class Surface {
 public:
  Surface() {
    box.place(0, 0, kWidth + 4, kHeight + 4);
    box.setBackColor(kBack);
    box.setFillStyle(PictureBox::FillStyle::Solid);
  }
  PictureBox box;
};

TEST(DrawDiscs, SetsTheSamePixelsAsThePictureBoxCircle) {
  Surface byCircle, byStamp;
  for (const QPoint centre : centresInAndAroundTheBox()) {
    byCircle.box.Cls();
    byCircle.box.setFillColor(kFill);
    byCircle.box.Circle(centre.x(), centre.y(), kRadius, kOutline);
    byStamp.box.Cls();
    QRect changed;
    byStamp.box.paintPixels([&](QImage& image) {
      changed = drawDiscs(image, {{centre, kFill, kOutline}}, kRadius);
      return changed;
    });
    const QImage& stamped = byStamp.box.image();
    ASSERT_TRUE(stamped == byCircle.box.image()) << "centre " << centre.x() << ", " << centre.y();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool touched = stamped.pixel(x, y) != kBack.rgb();
        EXPECT_TRUE(!touched || changed.contains(x, y)) << x << ", " << y;
      }
    }
  }
}

TEST(DrawDiscs, ErasingWithTheSameDiscRestoresTheBackground) {
  Surface surface;
  surface.box.Cls();
  const QImage blank = surface.box.image().copy();
  const std::vector<Disc> drawn = {{{20, 20}, kFill, kOutline}, {{33, 21}, kOutline, kFill}, {{0, 39}, kFill, kFill}};
  std::vector<Disc> erased = drawn;
  for (Disc& disc : erased) disc.fill = disc.outline = kBack;
  surface.box.paintPixels([&](QImage& image) { return drawDiscs(image, drawn, kRadius); });
  EXPECT_FALSE(surface.box.image() == blank);
  surface.box.paintPixels([&](QImage& image) { return drawDiscs(image, erased, kRadius); });
  EXPECT_TRUE(surface.box.image() == blank);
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
    {
      QPainter painter(&painted);
      painter.setPen(QPen(kOutline, 1));
      painter.setBrush(kFill);
      painter.drawEllipse(QRectF(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius - 1, 2 * kRadius - 1));
    }
    QImage stamped = blank();
    drawDiscs(stamped, {{centre, kFill, kOutline}}, kRadius);
    ASSERT_TRUE(stamped == painted) << "centre " << centre.x() << ", " << centre.y();
  }
}

}  // namespace
}  // namespace gas
