#pragma once

#include <QProxyStyle>

namespace gas {

// The buttons' look on the desktop: the platform style's buttons with two changes. A button marked with
// kFlatFaceProperty is filled flat with its palette's button colour inside the style's border, where the
// style would shade it into a gradient; and the button with the keyboard focus shows a dotted frame inside
// its border however the focus came, so that a mouse click leaves Enter's button as plain to see as Tab does.
class ButtonStyle final : public QProxyStyle {
 public:
  static constexpr const char* kFlatFaceProperty = "flatFace";

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace gas
