#include "presentation/disc_stamp.h"

#include <QPainter>
#include <algorithm>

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

// A run of device pixels in one row of the stencil that a disc paints in one colour.
struct Span {
  int x;
  int y;
  int length;
  bool outline;
};

// Which device pixels a disc covers, relative to the corner of its stencil, r + kMargin logical pixels up
// and left of the centre.
std::vector<Span> rasteriseDisc(int r, int scale) {
  const int side = 2 * (r + kMargin);
  QImage stencil(side * scale, side * scale, QImage::Format_RGB32);
  stencil.setDevicePixelRatio(scale);
  stencil.fill(kUntouched);
  {
    QPainter painter(&stencil);
    paintDisc(painter, QPoint(r + kMargin, r + kMargin), r, QColor::fromRgb(kFillMark),
              QColor::fromRgb(kOutlineMark));
  }
  std::vector<Span> spans;
  for (int y = 0; y < stencil.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(stencil.constScanLine(y));
    for (int x = 0; x < stencil.width();) {
      const QRgb mark = row[x];
      int end = x + 1;
      while (end < stencil.width() && row[end] == mark) ++end;
      if (mark != kUntouched) spans.push_back({x, y, end - x, mark == kOutlineMark});
      x = end;
    }
  }
  return spans;
}

// The spans of a disc of radius r at the scale, rasterised once: every frame stamps the same disc.
const std::vector<Span>& spansOfDisc(int r, int scale) {
  struct Rasterised {
    int r = -1;
    int scale = 0;
    std::vector<Span> spans;
  };
  thread_local Rasterised last;
  if (last.r != r || last.scale != scale) last = {r, scale, rasteriseDisc(r, scale)};
  return last.spans;
}

}  // namespace

QRect drawDiscs(QImage& image, const std::vector<StampedDisc>& discs, int r) {
  QRect changed;
  for (const StampedDisc& disc : discs) {
    changed |= QRect(disc.centre - QPoint(r + kMargin, r + kMargin), QSize(2, 2) * (r + kMargin));
  }
  const qreal density = image.devicePixelRatio();
  const int scale = static_cast<int>(density);
  // A fractional density puts centres between device pixels, where a stamp would not match the circle.
  if (scale != density || image.format() != QImage::Format_RGB32) {
    QPainter painter(&image);
    paintAtDensity(painter, image);
    for (const StampedDisc& disc : discs) paintDisc(painter, disc.centre, r, disc.fill, disc.outline);
    return changed;
  }
  const std::vector<Span>& spans = spansOfDisc(r, scale);
  const int width = image.width();
  const int height = image.height();
  const qsizetype stride = image.bytesPerLine();
  uchar* const bits = image.bits();
  for (const StampedDisc& disc : discs) {
    const int left = (disc.centre.x() - r - kMargin) * scale;
    const int top = (disc.centre.y() - r - kMargin) * scale;
    const QRgb fill = disc.fill.rgb();
    const QRgb outline = disc.outline.rgb();
    for (const Span& span : spans) {
      const int y = top + span.y;
      if (y < 0 || y >= height) continue;
      const int from = std::max(left + span.x, 0);
      const int to = std::min(left + span.x + span.length, width);
      if (from >= to) continue;
      auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
      std::fill(row + from, row + to, span.outline ? outline : fill);
    }
  }
  return changed;
}

}  // namespace gas
