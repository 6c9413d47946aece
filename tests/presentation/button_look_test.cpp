#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "core/form.h"
#include "core/form_building.h"
#include "presentation/form_widget.h"
#include "presentation/qt_text.h"

namespace gas {
namespace {

constexpr Colour kFace{192, 192, 255};

// Two buttons, the first on a face of its own, and a link label, on the desktop.
class ButtonLook : public ::testing::Test {
 protected:
  void SetUp() override {
    coloured.setLook(ControlLook().onFace(kFace));
    view = std::make_unique<FormWidget>(form);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }

  QImage picture(const Control& control) const { return view->widgetFor(control)->grab().toImage(); }

  // Pixels of the colour on the row, between the columns.
  static int onRow(const QImage& image, int y, int from, int to, const QColor& colour) {
    int n = 0;
    for (int x = from; x < to; ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
  }

  Form form{"Form1", 300, 200};
  Control& coloured = addButton(form, "btnDsp", "表示", {10, 10, 120, 40}, {kMeiryo, 9, false, false});
  Control& plain = addButton(form, "btnStart", "開始", {10, 60, 120, 40}, {kMeiryo, 9, false, false});
  Control& link = addLabel(form, "GetSource", "ソース", {10, 120, 120, 30}, {kMeiryo, 9, false, false});
  std::unique_ptr<FormWidget> view;
};

// The face is flat in the given colour inside the style's border, the border's pixels not.
TEST_F(ButtonLook, AFaceColourIsFilledFlatInsideTheBorder) {
  const QImage image = picture(coloured);
  const QColor face = qtColour(kFace);
  // Corners of the face between the border and a focus frame, and its middle above and below the caption.
  for (const QPoint at : {QPoint(6, 6), QPoint(6, 33), QPoint(113, 6), QPoint(113, 33), QPoint(60, 3), QPoint(60, 36)}) {
    EXPECT_EQ(image.pixelColor(at), face) << at.x() << "," << at.y();
  }
  EXPECT_NE(image.pixelColor(0, 20), face) << "the border stays";
  EXPECT_NE(picture(plain).pixelColor(4, 20), face);
}

// The focused button shows a dotted frame inside its border, focus given by a click as well as by Tab.
TEST_F(ButtonLook, TheFocusedButtonShowsAFocusFrame) {
  QTest::mouseClick(view->widgetFor(plain), Qt::LeftButton);
  ASSERT_TRUE(view->widgetFor(plain)->hasFocus());
  const QColor ink = QApplication::palette().color(QPalette::ButtonText);
  const QImage focused = picture(plain);
  const QImage other = picture(coloured);
  constexpr int kInset = 4;
  // Dotted: one pixel in three or more inked along the frame's length.
  constexpr int kDotted = (120 - 2 * kInset) / 3;
  EXPECT_GE(onRow(focused, kInset, kInset, 120 - kInset, ink), kDotted) << "a dotted line along the top";
  EXPECT_GE(onRow(focused, 40 - kInset - 1, kInset, 120 - kInset, ink), kDotted) << "and along the bottom";
  EXPECT_EQ(onRow(other, kInset, kInset, 120 - kInset, ink), 0) << "none on the button without the focus";
}

// A link label takes the focus, is pointed at with the hand and underlined under the mouse.
TEST_F(ButtonLook, ALinkLooksLikeALink) {
  link.setLook(ControlLook().asLink());
  auto* label = qobject_cast<QLabel*>(view->widgetFor(link));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_NE(label->focusPolicy() & Qt::TabFocus, 0);
  EXPECT_FALSE(label->font().underline());
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(label, &enter);
  EXPECT_TRUE(label->font().underline());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(label, &leave);
  EXPECT_FALSE(label->font().underline());
}

}  // namespace
}  // namespace gas
