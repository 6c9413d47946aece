#include "presentation/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>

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
}

void ImageSurface::changed(const QRect& area) {
  if (changedArea_) changedArea_(area.adjusted(-2, -2, 2, 2));
}

void ImageSurface::clear(Colour background) {
  image_.fill(qtColour(background));
  changed(QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize()));
}

void ImageSurface::fillCells(PixelCells cells, Colour colour) {
  QPainter p(&image_);
  paintAtDensity(p, image_);
  p.fillRect(qtRect(cells), qtColour(colour));
  changed(qtRect(cells));
}

void ImageSurface::outlineCells(PixelCells cells, Colour colour, int penWidth) {
  QPainter p(&image_);
  paintAtDensity(p, image_);
  p.setPen(QPen(qtColour(colour), penWidth));
  p.setBrush(Qt::NoBrush);
  p.drawRect(qtRect(cells).adjusted(0, 0, -1, -1));
  changed(qtRect(cells));
}

void ImageSurface::line(PixelPoint from, PixelPoint to, Colour colour, int width) {
  const QPointF a(from.x, from.y);
  const QPointF b(to.x, to.y);
  QPainter p(&image_);
  paintAtDensity(p, image_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(qtColour(colour), width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  changed(QRectF(a, b).normalized().toAlignedRect());
}

void ImageSurface::discs(std::span<const Disc> discs, int radius) {
  stamped_.clear();
  for (const Disc& disc : discs) {
    stamped_.push_back({QPoint(disc.x, disc.y), qtColour(disc.fill), qtColour(disc.outline)});
  }
  changed(drawDiscs(image_, stamped_, radius));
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
  changed((metrics.boundingRect(string).translated(at) |
           QRectF(at - QPointF(0, metrics.ascent()), QSizeF(metrics.horizontalAdvance(string), metrics.height())))
              .toAlignedRect());
}

double ImageSurface::textAdvance(std::string_view text, const Font& font) const {
  return qtTextMeasure().textAdvance(text, font);
}

TextCell ImageSurface::textCell(const Font& font) const { return qtTextMeasure().textCell(font); }

}  // namespace gas
