#include "presentation/button_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace gas {

namespace {

// The style's border and its inner light line: the flat face starts inside them.
constexpr int kBorderWidth = 2;
// The focus frame stands this far inside the button's edge, clear of the border.
constexpr int kFocusInset = 4;
// A pressed face is this much darker (in Qt's darker() per cent).
constexpr int kPressedDarkness = 115;

}  // namespace

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element != PE_PanelButtonCommand || !widget || !widget->property(kFlatFaceProperty).toBool()) return;
  const bool pressed = option->state & (State_Sunken | State_On);
  const QColor face = option->palette.color(QPalette::Button);
  painter->fillRect(option->rect.adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth),
                    pressed ? face.darker(kPressedDarkness) : face);
}

void ButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option->rect.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
  painter->restore();
}

}  // namespace gas
