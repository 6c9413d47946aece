/*
 * A drawing surface that keeps its pixels. All drawing goes into an off-screen RGB32 image of the
 * inner area, which sits inside an optional two-pixel sunken frame; paintEvent copies the image to
 * the widget and then emits Paint. Coordinates pass through a user scale set by Scale, which maps
 * (scaleLeft_, scaleTop_) to the inner area's top-left and spans scaleWidth_ by scaleHeight_;
 * ScalePixels makes it one unit per pixel. Each drawing call first matches the image to the
 * widget's current device-pixel ratio, then marks only the touched area for repaint. Until place
 * sizes the image, there is nothing to draw on.
 */
#include "presentation/picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "presentation/fonts.h"
#include "engine/rounding.h"

namespace gas {

namespace {

constexpr int kBorderWidth = 2;

// The classic sunken frame: shadow and dark shadow above and to the left, highlight and light below and
// to the right.
const QColor kFrameShadow{160, 160, 160};
const QColor kFrameDarkShadow{105, 105, 105};
const QColor kFrameHighlight{255, 255, 255};
const QColor kFrameLight{227, 227, 227};

// The text cell of the face in pixels: the original face's where its stand-in sets glyphs in another cell.
TextCell cellInPixels(const QString& face, const QFont& font) {
  if (const auto cell = originalTextCell(face)) {
    // Example: an ascent of 0.8 per pixel of font size with a 20 px font gives a 16 px ascent.
    // Other faces use the font's own metrics.
    return {cell->ascent * font.pixelSize(), cell->height * font.pixelSize()};
  }
  const QFontMetricsF metrics(font);
  return {metrics.ascent(), metrics.height()};
}

}  // namespace

PictureBox::PictureBox(QWidget* parent, Border border) : QWidget(parent), border_(border) {
  // paintEvent covers every pixel with the frame and the image, so Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  fontName_ = kMeiryo;
}

void PictureBox::place(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  const int b = border_ == Border::Sunken ? kBorderWidth : 0;
  // The inner area is smaller by the border on each side, and never negative.
  inner_ = QRect(b, b, std::max(0, width - 2 * b), std::max(0, height - 2 * b));
  const qreal dpr = devicePixelRatioF();
  // Placing again discards what was drawn and resets the scale to pixels.
  image_ = QImage(inner_.size() * dpr, QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  image_.fill(backColor_);
  ScalePixels();
  update();
}

void PictureBox::ScalePixels() { Scale(0, 0, inner_.width(), inner_.height()); }

void PictureBox::Scale(double left, double top, double right, double bottom) {
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = right - left;
  scaleHeight_ = bottom - top;
}

// Example: Scale(0, 0, 100, 50) on a 200-pixel-wide inner area maps x = 25 to pixel 50.
double PictureBox::toPixelX(double x) const { return (x - scaleLeft_) * inner_.width() / scaleWidth_; }
double PictureBox::toPixelY(double y) const { return (y - scaleTop_) * inner_.height() / scaleHeight_; }

QFont PictureBox::currentFont() const { return makeFont(fontName_, fontSize_, fontBold_, fontItalic_); }

void PictureBox::ensureImageDensity() {
  const qreal dpr = devicePixelRatioF();
  // After a move to a screen of another density, the picture is resampled to the new ratio rather
  // than lost.
  if (image_.isNull() || image_.devicePixelRatio() == dpr) return;
  QImage sharper(inner_.size() * dpr, QImage::Format_RGB32);
  sharper.setDevicePixelRatio(dpr);
  QPainter p(&sharper);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(inner_.size())), image_);
  image_ = sharper;
}

void PictureBox::dirty(const QRectF& pixelArea) {
  // The two-pixel margin covers antialiased edges and round caps beyond the nominal area. The
  // rectangle is shifted from inner to widget coordinates.
  update(pixelArea.toAlignedRect().adjusted(-2, -2, 2, 2).translated(inner_.topLeft()));
}

void PictureBox::Cls() {
  ensureImageDensity();
  image_.fill(backColor_);
  // Print starts again from the user origin.
  currentX_ = 0;
  currentY_ = 0;
  update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color) {
  ensureImageDensity();
  const QPointF a(toPixelX(x1), toPixelY(y1));
  const QPointF b(toPixelX(x2), toPixelY(y2));
  QPainter p(&image_);
  if (a.x() == b.x() || a.y() == b.y()) {
    // Walls and reference lines: whole pixels, so that they can be wiped exactly.
    const int w = drawWidth_;
    const QRect cells(QPoint(nearest(std::min(a.x(), b.x())), nearest(std::min(a.y(), b.y()))),
                      QPoint(nearest(std::max(a.x(), b.x())) + (a.x() == b.x() ? w - 1 : 0),
                             nearest(std::max(a.y(), b.y())) + (a.y() == b.y() ? w - 1 : 0)));
    // The line's rectangle is drawWidth_ pixels thick, centred on the line. Example: a vertical
    // line at x = 10 with width 3 fills columns 9 to 11.
    const QRect shifted = cells.translated(a.x() == b.x() ? -(w - 1) / 2 : 0, a.y() == b.y() ? -(w - 1) / 2 : 0);
    p.fillRect(shifted, color);
    dirty(shifted);
    return;
  }
  // Slanted lines are antialiased and round-capped, so they cannot be wiped pixel for pixel.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color, drawWidth_, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  dirty(QRectF(a, b).normalized());
}

void PictureBox::Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled) {
  ensureImageDensity();
  // Corners are rounded to whole pixels and both are included. Box(0, 38, w, 39) fills rows 38 and
  // 39.
  const QRect cells(QPoint(nearest(std::min(toPixelX(x1), toPixelX(x2))), nearest(std::min(toPixelY(y1), toPixelY(y2)))),
                    QPoint(nearest(std::max(toPixelX(x1), toPixelX(x2))), nearest(std::max(toPixelY(y1), toPixelY(y2)))));
  QPainter p(&image_);
  if (filled) {
    p.fillRect(cells, color);
  } else {
    p.setPen(QPen(color, drawWidth_));
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a pen reaches one pixel past the right and bottom edges, so the
    // rectangle is shrunk by one to stay inside the cells.
    p.drawRect(cells.adjusted(0, 0, -1, -1));
  }
  dirty(cells);
}

void PictureBox::Circle(double x, double y, double r, const QColor& outline) {
  ensureImageDensity();
  const double cx = toPixelX(x);
  const double cy = toPixelY(y);
  // The radius follows the x scale only; abs allows a negative scale width.
  const double rPx = std::abs(r * inner_.width() / scaleWidth_);
  // The outline covers 2 r pixels across, from cx - r to cx + r - 1, as the circle's erasing twin will.
  const QRectF bounds(cx - rPx, cy - rPx, 2 * rPx - 1, 2 * rPx - 1);
  QPainter p(&image_);
  p.setPen(QPen(outline, 1));
  // The fill colour is used only with the solid fill style; otherwise just the outline is drawn.
  p.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(fillColor_) : QBrush(Qt::NoBrush));
  p.drawEllipse(bounds);
  dirty(bounds);
}

void PictureBox::PSet(double x, double y, const QColor& color) {
  ensureImageDensity();
  // One device-independent pixel at the rounded position.
  const QRect cell(nearest(toPixelX(x)), nearest(toPixelY(y)), 1, 1);
  QPainter p(&image_);
  p.fillRect(cell, color);
  dirty(cell);
}

void PictureBox::Print(const QString& text) {
  if (text.isEmpty()) return;
  ensureImageDensity();
  const QFont font = currentFont();
  const QFontMetricsF metrics(font);
  const TextCell cell = cellInPixels(fontName_, font);
  // The current position is the top-left of the text cell, and the baseline lies one ascent below
  // it.
  const QPointF topLeft(toPixelX(currentX_), toPixelY(currentY_));
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(foreColor_);
  const QPointF baseline(topLeft.x(), topLeft.y() + cell.ascent);
  p.drawText(baseline, text);
  // The repaint covers both the glyphs' ink and the whole text cell.
  dirty(metrics.boundingRect(text).translated(baseline) |
        QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), cell.height)));
  // Advancing by the width in user units lets consecutive Prints continue on one line.
  currentX_ += TextWidth(text);
}

double PictureBox::TextHeight(const QString& text) const {
  // Lines are newlines plus one, so "a\nb" is two cells high, converted to user units.
  const int lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
  return lines * cellInPixels(fontName_, currentFont()).height * scaleHeight_ / inner_.height();
}

double PictureBox::TextWidth(const QString& text) const {
  const QFontMetricsF metrics(currentFont());
  return metrics.horizontalAdvance(text) * scaleWidth_ / inner_.width();
}

void PictureBox::paintPixels(const std::function<QRect(QImage&)>& paint) {
  ensureImageDensity();
  // The callback draws straight into the image and returns the pixel area it changed.
  dirty(paint(image_));
}

void PictureBox::paintEvent(QPaintEvent*) {
  ensureImageDensity();
  QPainter p(this);
  if (border_ == Border::Sunken) {
    const int w = width(), h = height();
    // The outer ring is shadow above and to the left, highlight below and to the right; the inner
    // ring is dark shadow and light.
    p.fillRect(0, 0, w, 1, kFrameShadow);
    p.fillRect(0, 0, 1, h, kFrameShadow);
    p.fillRect(1, 1, w - 2, 1, kFrameDarkShadow);
    p.fillRect(1, 1, 1, h - 2, kFrameDarkShadow);
    p.fillRect(0, h - 1, w, 1, kFrameHighlight);
    p.fillRect(w - 1, 0, 1, h, kFrameHighlight);
    p.fillRect(1, h - 2, w - 2, 1, kFrameLight);
    p.fillRect(w - 2, 1, 1, h - 2, kFrameLight);
  }
  p.drawImage(inner_.topLeft(), image_);
  emit Paint();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  // The position is taken relative to the inner area and then converted to user units; a press on
  // the border gives values outside the scale.
  const QPointF at = event->position() - QPointF(inner_.topLeft());
  emit MouseDown(event->button(), event->modifiers(), scaleLeft_ + at.x() * scaleWidth_ / inner_.width(),
                 scaleTop_ + at.y() * scaleHeight_ / inner_.height());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the press on this box and the release inside its rectangle.
  if (pressed_ && rect().contains(event->position().toPoint())) emit Click();
  pressed_ = false;
}

}  // namespace gas
