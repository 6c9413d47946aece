#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/form.h"
#include "presentation/fonts.h"
#include "presentation/form_widget.h"
#include "presentation/picture_box_widget.h"

// The checks of a window's layout table as the desktop shows it: each control's widget where the design puts
// it, in its font, with its caption, and the keyboard focus moving through the controls in the design's
// order.
namespace gas::testing {

template <class Window>
struct ControlRow {
  const char* name;
  std::function<Control&(Window&)> control;
  QRect geometry;       // in the parent's pixels
  const char* caption;  // nullptr: no caption to check
  int fontPixels;       // point sizes as at 96 dpi
  bool bold;
  const char* face;
};

inline QString captionOf(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return {};
}

template <class Window>
void expectPlacedAsDesigned(const FormWidget& view, Window& window, const ControlRow<Window>& row) {
  const QWidget* w = view.widgetFor(row.control(window));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->geometry(), row.geometry);
  EXPECT_EQ(w->font().pixelSize(), row.fontPixels);
  EXPECT_EQ(w->font().bold(), row.bold);
  EXPECT_EQ(w->font().family(), substitutedFamily(QString::fromUtf8(row.face)));
  if (row.caption) {
    EXPECT_EQ(captionOf(w), QString::fromUtf8(row.caption));
  }
}

template <class Window>
struct PanelRow {
  const char* name;
  std::function<PictureBoxControl&(Window&)> panel;
  QRect geometry;  // in the parent's pixels
  QSize interior;  // what the frame leaves for drawing
  double points;
  bool bold;
};

// A picture box where the design puts it, its drawing area inside its frame, and the Meiryo font it prints in.
template <class Window>
void expectPanelPlacedAsDesigned(const FormWidget& view, Window& window, const PanelRow<Window>& row) {
  const PictureBoxControl& panel = row.panel(window);
  const QWidget* widget = view.widgetFor(panel);
  ASSERT_NE(widget, nullptr);
  const PictureBox& box = panel.box();
  EXPECT_EQ(widget->geometry(), row.geometry);
  EXPECT_EQ(QSize(box.innerWidth(), box.innerHeight()), row.interior);
  EXPECT_EQ(box.FontName(), kMeiryo);
  EXPECT_EQ(box.FontSize(), row.points);
  EXPECT_EQ(box.FontBold(), row.bold);
}

// Labels and picture boxes take no keyboard focus; the others follow one another in the design's order.
inline void expectTabOrder(const FormWidget& view, const std::vector<const Control*>& design) {
  std::vector<QWidget*> focusable;
  for (const Control* c : design) {
    QWidget* w = view.widgetFor(*c);
    if (w->focusPolicy() & Qt::TabFocus) focusable.push_back(w);
  }
  ASSERT_GE(focusable.size(), 6u);
  std::vector<QWidget*> chain;
  QWidget* w = focusable.front();
  do {
    if (std::find(focusable.begin(), focusable.end(), w) != focusable.end()) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != focusable.front());
  EXPECT_EQ(chain, focusable);
}

}  // namespace gas::testing
