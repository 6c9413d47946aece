#pragma once

#include <QWidget>
#include <QRegion>
#include <memory>

#include "core/picture_box.h"
#include "core/window_layout.h"
#include "presentation/image_surface.h"

class QPainter;

namespace gas {

// A picture box on the desktop: the box's drawing shown in the window, inside the classic sunken frame when
// the box has one, at the screen's pixel density times the window's scale; drawn anew from the box's retained
// drawing when either changes. Mouse presses come back in the box's user scale, whatever the scale. It shows
// a box of the core's, or one of its own.
class PictureBoxWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBoxWidget(QWidget* parent = nullptr, PictureBox::Border border = PictureBox::Border::Sunken);
  PictureBoxWidget(PictureBox& shown, QWidget* parent);
  ~PictureBoxWidget() override;

  PictureBox& box() { return box_; }
  const PictureBox& box() const { return box_; }

  // Outer position and size in the parent's pixels; the interior follows and is cleared.
  void place(const ControlRect& at);
  // Outer position and size in the parent's pixels of a box whose interior the core has sized already, shown
  // at a scale: what it shows is drawn anew from the retained drawing at the scale times the screen's density,
  // so that it stays crisp at any size.
  void showAt(const QRect& placed, double scale);

  // The interior as drawn, at the screen's pixel density.
  const QImage& image() const { return surface_.image(); }

 signals:
  // Mouse position in the user scale.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
  // The same press at a pixel of the interior.
  void pressedAt(double pixelX, double pixelY);
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  PictureBoxWidget(std::unique_ptr<PictureBox> own, QWidget* parent);
  PictureBoxWidget(std::unique_ptr<PictureBox> own, PictureBox& shown, QWidget* parent);
  QRect interior() const;
  // The device pixels per pixel of the box's drawing.
  double density() const;
  void sizeSurface();
  void followDensity();
  // Where a rectangle of the box's drawing shows in the widget.
  QRect shownArea(const QRect& drawn) const;
  // The picture in the interior, where the paint asks for it.
  void showPicture(QPainter& p, const QRect& inner, const QRegion& asked) const;

  std::unique_ptr<PictureBox> own_;
  PictureBox& box_;
  ImageSurface surface_;
  double scale_ = 1.0;
  bool pressed_ = false;
};

}  // namespace gas
