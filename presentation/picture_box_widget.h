#pragma once

#include <QWidget>

#include "core/picture_box.h"
#include "presentation/image_surface.h"
#include "core/window_layout.h"

namespace gas {

// A picture box on the desktop: the box's drawing shown in the window, inside the classic sunken frame when
// the box has one, at the screen's pixel density; drawn anew from the box's retained drawing when the
// density changes. Mouse presses come back in the box's user scale.
class PictureBoxWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBoxWidget(QWidget* parent = nullptr, PictureBox::Border border = PictureBox::Border::Sunken);
  ~PictureBoxWidget() override;

  PictureBox& box() { return box_; }
  const PictureBox& box() const { return box_; }

  // Outer position and size in the parent's pixels; the interior follows and is cleared.
  void place(const ControlRect& at);

  // The interior as drawn, at the screen's pixel density.
  const QImage& image() const { return surface_.image(); }

 signals:
  // Mouse position in the user scale.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect interior() const;
  void followDensity();

  PictureBox box_;
  ImageSurface surface_;
  bool pressed_ = false;
};

}  // namespace gas
