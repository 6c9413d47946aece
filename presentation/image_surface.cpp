#include "presentation/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>

#include "presentation/disc_stamp.h"
#include "presentation/painter_density.h"
#include "presentation/qt_text.h"
#include "presentation/text_measure.h"

namespace gas {

namespace {

QRect qtRect(PixelCells cells) { return QRect(cells.left, cells.top, cells.width, cells.height); }

}  // namespace

void ImageSurface::resize(int width, int height, double density) { resizeTo(QSize(width, height) * density, density); }

void ImageSurface::resizeTo(QSize devicePixels, double density) {
  image_ = QImage(devicePixels, QImage::Format_RGB32);
  image_.setDevicePixelRatio(density);
  image_.fill(Qt::white);
  startFill(wholeImage(), QColor(Qt::white).rgb());
}

QRect ImageSurface::wholeImage() const { return QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize()); }

void ImageSurface::changed(const QRect& area) {
  if (changedArea_) changedArea_(area.adjusted(-2, -2, 2, 2));
}

void ImageSurface::startFill(const QRect& area, QRgb colour) {
  filled_ = FilledArea{area, colour};
  drawnOverFill_.clear();
  discsOverFill_.clear();
}

bool ImageSurface::tracksOverFill(const QRect& area) {
  if (!filled_ || !area.intersects(filled_->area)) return false;
  if (drawnOverFill_.size() + discsOverFill_.size() < kMaxDrawnOverFill) return true;
  filled_.reset();
  drawnOverFill_.clear();
  discsOverFill_.clear();
  return false;
}

void ImageSurface::drawnOver(const QRect& area) {
  // Padded as the area handed on is, for the pixels an antialiased edge or a rounded device pixel adds.
  if (tracksOverFill(area)) drawnOverFill_.push_back(area.adjusted(-2, -2, 2, 2));
}

void ImageSurface::drew(const QRect& area) {
  drawnOver(area);
  changed(area);
}

void ImageSurface::fill(const QRect& cells, QRgb colour, bool whole) {
  const bool overSameFill = filled_ && filled_->colour == colour;
  if (!overSameFill && whole) {
    image_.fill(colour);
    changed(cells);
  } else {
    FillPass pass{.colour = colour, .painted = {}, .painter = {}};
    if (!overSameFill) {
      fillPiece(cells, pass);
    } else {
      // Only what lies outside the earlier fill, or was drawn over it since, can differ from the colour.
      for (const QRect& outside : QRegion(cells).subtracted(QRegion(filled_->area))) fillPiece(outside, pass);
      for (const QRect& drawn : drawnOverFill_) fillPiece(drawn & cells, pass);
      coverDiscsOverFill(cells, pass);
    }
    if (!pass.painted.isEmpty()) changed(pass.painted);
  }
  if (!overSameFill && filled_ && !cells.contains(filled_->area)) {
    // Another colour over part of the area (a piston's face over the gas): drawn over it, which keeps the
    // area's next fill small.
    drawnOver(cells);
    return;
  }
  startFill(cells, colour);
}

void ImageSurface::coverDiscsOverFill(const QRect& cells, FillPass& pass) {
  // A disc wholly inside the fill is covered by the same disc in its colour, a few pixels fewer than its
  // square; one across the fill's edge by the part of its square inside.
  const QColor cover = QColor::fromRgb(pass.colour);
  for (std::size_t first = 0; first < discsOverFill_.size();) {
    const int radius = discsOverFill_[first].radius;
    stamped_.clear();
    std::size_t next = first;
    for (; next < discsOverFill_.size() && discsOverFill_[next].radius == radius; ++next) {
      const QRect area = discArea(discsOverFill_[next].centre, radius);
      if (cells.contains(area)) {
        stamped_.push_back({discsOverFill_[next].centre, cover, cover});
        pass.painted |= area;
      } else {
        fillPiece(area & cells, pass);
      }
    }
    drawDiscs(image_, stamped_, radius);
    first = next;
  }
}

void ImageSurface::fillPiece(const QRect& piece, FillPass& pass) {
  if (piece.isEmpty()) return;
  const double density = image_.devicePixelRatio();
  const int wholeDensity = static_cast<int>(density);
  if (density >= 1 && wholeDensity == density) {
    fillDevicePixels(piece, wholeDensity, pass.colour);
  } else {
    if (!pass.painter) {
      pass.painter.emplace(&image_);
      paintAtDensity(*pass.painter, image_);
    }
    pass.painter->fillRect(piece, QColor::fromRgb(pass.colour));
  }
  pass.painted |= piece;
}

void ImageSurface::fillDevicePixels(const QRect& logical, int density, QRgb colour) {
  // At a whole density the painter fills exactly these device pixels; filled here, a frame's hundreds of
  // small rectangles go without its set-up for each.
  const QRect device = QRect(logical.topLeft() * density, logical.size() * density) & image_.rect();
  if (device.isEmpty()) return;
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = device.top(); y <= device.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + device.left(), row + device.right() + 1, colour);
  }
}

void ImageSurface::clear(Colour background) { fill(wholeImage(), qtColour(background).rgb(), true); }

void ImageSurface::fillCells(PixelCells cells, Colour colour) {
  fill(qtRect(cells), qtColour(colour).rgb(), false);
}

void ImageSurface::outlineCells(PixelCells cells, Colour colour, int penWidth) {
  QPainter p(&image_);
  paintAtDensity(p, image_);
  p.setPen(QPen(qtColour(colour), penWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRect(qtRect(cells).adjusted(0, 0, -1, -1));
  drew(qtRect(cells).adjusted(-penWidth, -penWidth, penWidth, penWidth));
}

void ImageSurface::line(PixelPoint from, PixelPoint to, Colour colour, int width) {
  const QPointF a(from.x, from.y);
  const QPointF b(to.x, to.y);
  QPainter p(&image_);
  paintAtDensity(p, image_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(qtColour(colour), width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  // A wide line's round caps and sides reach half its width beyond the ends.
  const int reach = (width + 1) / 2;
  drew(QRectF(a, b).normalized().toAlignedRect().adjusted(-reach, -reach, reach, reach));
}

void ImageSurface::discs(std::span<const Disc> discs, int radius) {
  stamped_.clear();
  for (const Disc& disc : discs) {
    stamped_.push_back({QPoint(disc.x, disc.y), qtColour(disc.fill), qtColour(disc.outline)});
  }
  drawDiscs(image_, stamped_, radius);
  // Each disc's own area is remembered over a fill; the window is told their union at once, which costs it
  // far less than a region of hundreds of small rectangles.
  QRect all;
  const bool stamped = stampsDiscs(image_);
  for (const StampedDisc& disc : stamped_) {
    const QRect area = discArea(disc.centre, radius);
    all |= area;
    if (!stamped) {
      drawnOver(area);
    } else if (tracksOverFill(area)) {
      discsOverFill_.push_back({disc.centre, radius});
    }
  }
  if (!all.isEmpty()) changed(all);
}

void ImageSurface::text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) {
  const QFont qfont = qtFont(font);
  const QString string = qtText(text);
  const QPointF at(baseline.x, baseline.y);
  QPainter p(&image_);
  paintAtDensity(p, image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(qfont);
  p.setPen(qtColour(colour));
  p.drawText(at, string);
  const QFontMetricsF metrics(qfont);
  drew((metrics.boundingRect(string).translated(at) |
        QRectF(at - QPointF(0, metrics.ascent()), QSizeF(metrics.horizontalAdvance(string), metrics.height())))
           .toAlignedRect());
}

double ImageSurface::textAdvance(std::string_view text, const Font& font) const {
  return qtTextMeasure().textAdvance(text, font);
}

TextCell ImageSurface::textCell(const Font& font) const { return qtTextMeasure().textCell(font); }

PixelCells ImageSurface::textInk(PixelPoint baseline, std::string_view text, const Font& font) const {
  return qtTextMeasure().textInk(baseline, text, font);
}

}  // namespace gas
