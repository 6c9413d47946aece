#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

namespace gas {

// A drawing surface with a persistent image: what is drawn stays until it is cleared or drawn over, and
// survives being covered and repainted. Drawing uses the surface's own user scale (pixels unless set),
// colours, fill style, line width, font and text position, as the programs' panels expect. A bordered box
// has a 2-pixel sunken frame, so its interior is 4 pixels smaller than its outer size.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum class Border { Sunken, None };
  enum class FillStyle { Solid, Transparent };

  explicit PictureBox(QWidget* parent = nullptr, Border border = Border::Sunken);

  // Outer position and size in the parent's pixels; the interior follows.
  void place(int left, int top, int width, int height);
  int innerWidth() const { return inner_.width(); }
  int innerHeight() const { return inner_.height(); }

  // User scale: the interior runs from (left, top) to (right, bottom).
  void ScalePixels();
  void Scale(double left, double top, double right, double bottom);
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }

  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& c) { backColor_ = c; }
  QColor ForeColor() const { return foreColor_; }
  void setForeColor(const QColor& c) { foreColor_ = c; }
  QColor FillColor() const { return fillColor_; }
  void setFillColor(const QColor& c) { fillColor_ = c; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int pixels) { drawWidth_ = pixels; }

  QString FontName() const { return fontName_; }
  void setFontName(const QString& face) { fontName_ = face; }
  double FontSize() const { return fontSize_; }
  void setFontSize(double points) { fontSize_ = points; }
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool on) { fontBold_ = on; }
  bool FontItalic() const { return fontItalic_; }
  void setFontItalic(bool on) { fontItalic_ = on; }

  double CurrentX() const { return currentX_; }
  void setCurrentX(double x) { currentX_ = x; }
  double CurrentY() const { return currentY_; }
  void setCurrentY(double y) { currentY_ = y; }

  // Fills the interior with the background colour; the text position goes back to (0, 0).
  void Cls();
  // A line of DrawWidth pixels from (x1, y1) to (x2, y2).
  void Line(double x1, double y1, double x2, double y2, const QColor& color);
  // The rectangle with corners (x1, y1) and (x2, y2), both included: outlined, or filled in the colour.
  void Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled);
  // A circle of radius r (in x units) around (x, y), outlined in the colour and, with the solid fill
  // style, filled with the fill colour. Drawing the same circle again in the background colour erases it.
  void Circle(double x, double y, double r, const QColor& outline);
  void PSet(double x, double y, const QColor& color);
  // Draws the text with its cell's top-left at (CurrentX, CurrentY) in the foreground colour; CurrentX
  // then stands just right of it.
  void Print(const QString& text);
  double TextHeight(const QString& text) const;
  double TextWidth(const QString& text) const;

  // The interior as drawn, at the screen's pixel density.
  const QImage& image() const { return image_; }
  // Lets `paint` set the interior's pixels directly, for drawing many shapes in one go; it returns the
  // area it changed, in interior pixels, which is then repainted.
  void paintPixels(const std::function<QRect(QImage&)>& paint);

 signals:
  void Paint();
  // Mouse position in the user scale.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QFont currentFont() const;
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  void ensureImageDensity();
  void dirty(const QRectF& pixelArea);

  Border border_;
  QRect inner_;  // the interior in widget pixels
  QImage image_;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
  QColor backColor_{255, 255, 255};
  QColor foreColor_{0, 0, 0};
  QColor fillColor_{0, 0, 0};
  FillStyle fillStyle_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  QString fontName_;
  double fontSize_ = 9.75;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  double currentX_ = 0, currentY_ = 0;
  bool pressed_ = false;
};

}  // namespace gas
