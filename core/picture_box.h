#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/colour.h"
#include "core/font.h"
#include "core/retained_drawing.h"

namespace gas {

// A picture box as the programs draw on it: its own user scale (pixels unless set), colours, line width,
// font and text position, over a retained drawing that the front end shows. What is drawn stays until it
// is cleared or drawn over. Sizes are those of the box's interior; a bordered box has a 2-pixel sunken frame
// around it, which the front end draws.
class PictureBox {
 public:
  enum class Border { Sunken, None };

  explicit PictureBox(Border border = Border::Sunken) : border_(border) {}
  PictureBox(const PictureBox&) = delete;
  PictureBox& operator=(const PictureBox&) = delete;

  Border border() const { return border_; }
  // The interior's size in pixels; the user scale goes back to pixels and the box is cleared.
  void setInnerSize(int width, int height);
  int innerWidth() const { return innerWidth_; }
  int innerHeight() const { return innerHeight_; }

  // User scale: the interior runs from (left, top) to (right, bottom).
  void ScalePixels();
  void Scale(double left, double top, double right, double bottom);
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }

  Colour BackColor() const { return backColor_; }
  void setBackColor(Colour c) { backColor_ = c; }
  Colour ForeColor() const { return foreColor_; }
  void setForeColor(Colour c) { foreColor_ = c; }
  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int pixels) { drawWidth_ = pixels; }

  const Font& font() const { return font_; }
  void setFont(const Font& font) { font_ = font; }
  const std::string& FontName() const { return font_.face; }
  void setFontName(std::string_view face) { font_.face = face; }
  double FontSize() const { return font_.points; }
  void setFontSize(double points) { font_.points = points; }
  bool FontBold() const { return font_.bold; }
  void setFontBold(bool on) { font_.bold = on; }
  bool FontItalic() const { return font_.italic; }
  void setFontItalic(bool on) { font_.italic = on; }

  double CurrentX() const { return currentX_; }
  void setCurrentX(double x) { currentX_ = x; }
  double CurrentY() const { return currentY_; }
  void setCurrentY(double y) { currentY_ = y; }

  // Fills the interior with the background colour; the text position goes back to (0, 0).
  void Cls();
  // A line of DrawWidth pixels from (x1, y1) to (x2, y2); level and upright lines cover whole pixels, so
  // that they can be wiped exactly.
  void Line(double x1, double y1, double x2, double y2, Colour colour);
  // The rectangle with corners (x1, y1) and (x2, y2), both included: outlined, or filled in the colour.
  void Box(double x1, double y1, double x2, double y2, Colour colour, bool filled);
  void PSet(double x, double y, Colour colour);
  // Draws the text with its cell's top-left at (CurrentX, CurrentY) in the foreground colour; CurrentX
  // then stands just right of it.
  void Print(std::string_view text);
  double TextHeight(std::string_view text) const;
  double TextWidth(std::string_view text) const;
  // Molecules, at whole-pixel centres of the interior, whatever the user scale.
  void drawDiscs(std::span<const Disc> discs, int radius);

  // A point of the interior in pixels, in the user scale.
  double userX(double pixelX) const { return scaleLeft_ + pixelX * scaleWidth_ / innerWidth_; }
  double userY(double pixelY) const { return scaleTop_ + pixelY * scaleHeight_ / innerHeight_; }

  // What the box shows; a front end attaches its surface to it.
  RetainedDrawing& drawing() { return drawing_; }
  const RetainedDrawing& drawing() const { return drawing_; }

 private:
  double toPixelX(double x) const { return (x - scaleLeft_) * innerWidth_ / scaleWidth_; }
  double toPixelY(double y) const { return (y - scaleTop_) * innerHeight_ / scaleHeight_; }
  TextCell textCell() const;

  Border border_;
  int innerWidth_ = 1;
  int innerHeight_ = 1;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
  Colour backColor_{255, 255, 255};
  Colour foreColor_{0, 0, 0};
  int drawWidth_ = 1;
  Font font_;
  double currentX_ = 0, currentY_ = 0;
  RetainedDrawing drawing_;
};

}  // namespace gas
