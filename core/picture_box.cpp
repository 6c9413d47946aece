/*
 * Carries out the picture box's drawing calls in its user scale: each maps user coordinates to
 * interior pixels through the scale that Scale or ScalePixels set, rounds where whole pixels
 * matter, and records the result in the retained drawing, which also draws on any attached
 * surface. Text uses the box's font and current position, and its measures come from the drawing
 * and go back through the scale into user units.
 */
#include "core/picture_box.h"

#include <algorithm>

#include "engine/rounding.h"

namespace gas {

void PictureBox::setInnerSize(int width, int height) {
  // Negative sizes become 0; ScalePixels then makes one user unit one pixel.
  innerWidth_ = std::max(0, width);
  innerHeight_ = std::max(0, height);
  ScalePixels();
  drawing_.clear(backColor_);
}

void PictureBox::ScalePixels() { Scale(0, 0, innerWidth_, innerHeight_); }

void PictureBox::Scale(double left, double top, double right, double bottom) {
  scaleLeft_ = left;
  scaleTop_ = top;
  scaleWidth_ = right - left;
  scaleHeight_ = bottom - top;
}

void PictureBox::Cls() {
  drawing_.clear(backColor_);
  currentX_ = 0;
  currentY_ = 0;
}

void PictureBox::Line(double x1, double y1, double x2, double y2, Colour colour) {
  const PixelPoint a{toPixelX(x1), toPixelY(y1)};
  const PixelPoint b{toPixelX(x2), toPixelY(y2)};
  if (a.x == b.x || a.y == b.y) {
    // Walls and reference lines: whole pixels, so that they can be wiped exactly.
    const int w = drawWidth_;
    const bool upright = a.x == b.x;
    const bool level = a.y == b.y;
    // The width spreads across the line's axis: (w-1)/2 pixels before it and the rest after.
    // Example: an upright line at x 10 with w = 4 covers x 9..12 (left 10 - 1, right 10 + 3 - 1).
    const int left = nearest(std::min(a.x, b.x)) - (upright ? (w - 1) / 2 : 0);
    const int top = nearest(std::min(a.y, b.y)) - (level ? (w - 1) / 2 : 0);
    const int right = nearest(std::max(a.x, b.x)) + (upright ? w - 1 : 0) - (upright ? (w - 1) / 2 : 0);
    const int bottom = nearest(std::max(a.y, b.y)) + (level ? w - 1 : 0) - (level ? (w - 1) / 2 : 0);
    drawing_.fillCells({left, top, right - left + 1, bottom - top + 1}, colour);
    return;
  }
  drawing_.line(a, b, colour, drawWidth_);
}

void PictureBox::Box(double x1, double y1, double x2, double y2, Colour colour, bool filled) {
  // Both corners are rounded to whole pixels and included, so a box from pixel 2 to pixel 5 spans
  // 4 pixels.
  const int left = nearest(std::min(toPixelX(x1), toPixelX(x2)));
  const int top = nearest(std::min(toPixelY(y1), toPixelY(y2)));
  const int right = nearest(std::max(toPixelX(x1), toPixelX(x2)));
  const int bottom = nearest(std::max(toPixelY(y1), toPixelY(y2)));
  const PixelCells cells{left, top, right - left + 1, bottom - top + 1};
  if (filled) {
    drawing_.fillCells(cells, colour);
  } else {
    drawing_.outlineCells(cells, colour, drawWidth_);
  }
}

void PictureBox::PSet(double x, double y, Colour colour) {
  drawing_.fillCells({nearest(toPixelX(x)), nearest(toPixelY(y)), 1, 1}, colour);
}

TextCell PictureBox::textCell() const {
  if (const auto cell = originalTextCell(font_)) return *cell;
  return drawing_.textCell(font_);
}

void PictureBox::Print(std::string_view text) {
  if (text.empty()) return;
  // The cell's top stands at CurrentY, so the baseline lies one ascent below it.
  const PixelPoint baseline{toPixelX(currentX_), toPixelY(currentY_) + textCell().ascent};
  drawing_.text(baseline, text, font_, foreColor_);
  // TextWidth turns the pixel advance back into user units, so CurrentX stays in the user scale.
  currentX_ += TextWidth(text);
}

double PictureBox::TextHeight(std::string_view text) const {
  // Text with k newlines counts as k+1 cells of one height each, converted from pixels into user
  // units.
  const auto lines = std::max<std::ptrdiff_t>(1, std::count(text.begin(), text.end(), '\n') + 1);
  return static_cast<double>(lines) * textCell().height * scaleHeight_ / innerHeight_;
}

double PictureBox::TextWidth(std::string_view text) const {
  return drawing_.textAdvance(text, font_) * scaleWidth_ / innerWidth_;
}

void PictureBox::drawDiscs(std::span<const Disc> discs, int radius) { drawing_.discs(discs, radius); }

}  // namespace gas
