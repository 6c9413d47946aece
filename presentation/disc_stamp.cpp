#include "presentation/disc_stamp.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "presentation/painter_density.h"

namespace gas {

namespace {

// The one-pixel outline may reach past the circle's bounds; the stencil leaves room for it.
constexpr int kMargin = 2;

constexpr QRgb kUntouched = qRgb(0, 0, 0);
constexpr QRgb kFillMark = qRgb(0, 0, 255);
constexpr QRgb kOutlineMark = qRgb(0, 255, 0);

// The same geometry, pen and brush as PictureBox::Circle.
void paintDisc(QPainter& painter, QPoint centre, int r, const QColor& fill, const QColor& outline) {
  QPen pen(outline, 1);
  // Scaled below a device pixel, the outline stays one device pixel wide, where erasing covers it exactly.
  pen.setCosmetic(painter.transform().m11() < 1);
  painter.setPen(pen);
  painter.setBrush(fill);
  painter.drawEllipse(QRectF(centre.x() - r, centre.y() - r, 2 * r - 1, 2 * r - 1));
}

// A run of touched device pixels in one row of the stencil, outline and fill alike; `first` is where its
// pixels begin in a stamp's colours.
struct Run {
  int x;
  int y;
  int length;
  int first;
};

// Which device pixels a disc covers, relative to the corner of its stencil, r + kMargin logical pixels up
// and left of the centre, and which of them are outline.
struct Stencil {
  std::vector<Run> runs;
  std::vector<bool> outline;  // by pixel, in the runs' order
};

Stencil rasteriseDisc(int r, int scale) {
  const int side = 2 * (r + kMargin);
  QImage image(side * scale, side * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(kUntouched);
  {
    QPainter painter(&image);
    paintDisc(painter, QPoint(r + kMargin, r + kMargin), r, QColor::fromRgb(kFillMark),
              QColor::fromRgb(kOutlineMark));
  }
  Stencil stencil;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width();) {
      if (row[x] == kUntouched) {
        ++x;
        continue;
      }
      const int from = x;
      for (; x < image.width() && row[x] != kUntouched; ++x) stencil.outline.push_back(row[x] == kOutlineMark);
      stencil.runs.push_back({from, y, x - from, static_cast<int>(stencil.outline.size()) - (x - from)});
    }
  }
  return stencil;
}

// A disc's pixels in its two colours, ready to be copied run by run.
struct ColouredStamp {
  QRgb fill;
  QRgb outline;
  std::vector<QRgb> pixels;
};

// The stencil of radius r at the scale, rasterised once, and the stamps of the few colour pairs in use
// (a frame draws molecules, the selected one and erasers): every frame stamps the same discs.
class DiscStamps {
 public:
  const Stencil& stencil(int r, int scale) {
    if (r_ != r || scale_ != scale) {
      r_ = r;
      scale_ = scale;
      stencil_ = rasteriseDisc(r, scale);
      stamps_.clear();
    }
    return stencil_;
  }

  const std::vector<QRgb>& pixels(QRgb fill, QRgb outline) {
    for (const ColouredStamp& stamp : stamps_) {
      if (stamp.fill == fill && stamp.outline == outline) return stamp.pixels;
    }
    if (stamps_.size() == kColourPairsKept) stamps_.erase(stamps_.begin());
    ColouredStamp& stamp = stamps_.emplace_back(ColouredStamp{fill, outline, {}});
    stamp.pixels.reserve(stencil_.outline.size());
    for (const bool isOutline : stencil_.outline) stamp.pixels.push_back(isOutline ? outline : fill);
    return stamp.pixels;
  }

 private:
  static constexpr std::size_t kColourPairsKept = 6;
  int r_ = -1;
  int scale_ = 0;
  Stencil stencil_;
  std::vector<ColouredStamp> stamps_;
};

// Copies a run of a stamp, a few pixels long: four at a time, the last four overlapping the ones before
// (the same values), which beats a call to copy memory for each of the thousands of runs in a frame.
inline void copyRun(QRgb* to, const QRgb* from, int length) {
  constexpr int kChunk = 4;
  if (length < kChunk) {
    for (int i = 0; i < length; ++i) to[i] = from[i];
    return;
  }
  for (int i = 0; i + kChunk < length; i += kChunk) std::memcpy(to + i, from + i, sizeof(QRgb) * kChunk);
  std::memcpy(to + length - kChunk, from + length - kChunk, sizeof(QRgb) * kChunk);
}

}  // namespace

bool stampsDiscs(const QImage& image) {
  const qreal density = image.devicePixelRatio();
  // A fractional density puts centres between device pixels, where a stamp would not match the circle.
  return density >= 1 && static_cast<int>(density) == density && image.format() == QImage::Format_RGB32;
}

QRect discArea(QPoint centre, int r) {
  return QRect(centre - QPoint(r + kMargin, r + kMargin), QSize(2, 2) * (r + kMargin));
}

void drawDiscs(QImage& image, const std::vector<StampedDisc>& discs, int r) {
  if (!stampsDiscs(image)) {
    QPainter painter(&image);
    paintAtDensity(painter, image);
    for (const StampedDisc& disc : discs) paintDisc(painter, disc.centre, r, disc.fill, disc.outline);
    return;
  }
  const int scale = static_cast<int>(image.devicePixelRatio());
  thread_local DiscStamps stamps;
  const Stencil& stencil = stamps.stencil(r, scale);
  const int width = image.width();
  const int height = image.height();
  const qsizetype stride = image.bytesPerLine();
  uchar* const bits = image.bits();
  const int side = 2 * (r + kMargin) * scale;
  for (const StampedDisc& disc : discs) {
    const int left = (disc.centre.x() - r - kMargin) * scale;
    const int top = (disc.centre.y() - r - kMargin) * scale;
    const QRgb* const pixels = stamps.pixels(disc.fill.rgb(), disc.outline.rgb()).data();
    if (left >= 0 && top >= 0 && left + side <= width && top + side <= height) {
      for (const Run& run : stencil.runs) {
        copyRun(reinterpret_cast<QRgb*>(bits + (top + run.y) * stride) + left + run.x, pixels + run.first, run.length);
      }
      continue;
    }
    for (const Run& run : stencil.runs) {
      const int y = top + run.y;
      if (y < 0 || y >= height) continue;
      const int from = std::max(left + run.x, 0);
      const int to = std::min(left + run.x + run.length, width);
      if (from >= to) continue;
      auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
      copyRun(row + from, pixels + run.first + (from - left - run.x), to - from);
    }
  }
}

}  // namespace gas
