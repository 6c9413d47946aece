#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include <QScrollBar>

#include "core/speed_dialog.h"
#include "presentation/qt_text.h"
#include "presentation/speed_dialog_widget.h"

namespace gas {
namespace {

// The core's dialog on the desktop, with its result once the user has closed it.
struct DialogOnDesktop {
  DialogOnDesktop() {
    QObject::connect(&widget, &QDialog::finished, [this] { result = core.close(); });
  }
  QScrollBar* hsbSpeed() const { return widget.speedBar(); }
  QString shown() const { return qtText(core.lblSpeedValue.caption()); }

  SpeedDialog core;
  SpeedDialogWidget widget{core, nullptr};
  std::optional<double> result;
};

TEST(SpeedDialog, ScrollPositionShowsItsFactorToTwoDecimals) {
  DialogOnDesktop dialog;
  const struct {
    int position;
    const char* caption;
  } table[] = {{150, "3.16"}, {0, "0.1"}, {1, "0.1"}, {50, "0.32"}, {52, "0.33"},
               {100, "1"},    {101, "1.02"}, {110, "1.26"}, {199, "9.77"}, {200, "10"}};
  for (const auto& row : table) {
    dialog.hsbSpeed()->setValue(row.position);
    EXPECT_EQ(dialog.shown(), QString::fromLatin1(row.caption)) << row.position;
  }
}

struct CaptionCase {
  const char* name;
  const char* caption;
  int position;
  const char* shown;
};

class CaptionMovesTheBar : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionMovesTheBar, ToTheNearestPositionAndShowsItsFactor) {
  DialogOnDesktop dialog;
  dialog.core.setShownFactor(GetParam().caption);
  EXPECT_EQ(dialog.hsbSpeed()->value(), GetParam().position);
  EXPECT_EQ(dialog.shown(), QString::fromLatin1(GetParam().shown));
}

// A new dialog's bar stands at 0, so a caption that maps to 0 does not move it.
INSTANTIATE_TEST_SUITE_P(
    SpeedDialog, CaptionMovesTheBar,
    ::testing::Values(CaptionCase{"one", "1", 100, "1"}, CaptionCase{"storedWithMoreDecimals", "0.3333", 52, "0.33"},
                      CaptionCase{"lowest", "0.1", 0, "0.1"}, CaptionCase{"highest", "10", 200, "10"},
                      CaptionCase{"shownValue", "3.16", 150, "3.16"}, CaptionCase{"between", "2.5", 140, "2.51"},
                      CaptionCase{"nearLowestUnmoved", "0.1004", 0, "0.1"},
                      CaptionCase{"belowRange", "0.05", 0, "0.1"}, CaptionCase{"aboveRange", "25", 200, "10"},
                      CaptionCase{"huge", "1e300", 200, "10"}, CaptionCase{"notANumber", "abc", 0, "0.1"},
                      CaptionCase{"zero", "0", 0, "0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Near the slow end several positions show the same hundredths; were the caption read back, the bar
// would jump to the first of them and could not be moved there step by step.
TEST(SpeedDialog, MovingTheBarNeverMovesItAgainThroughTheCaption) {
  DialogOnDesktop dialog;
  QSignalSpy changes(dialog.hsbSpeed(), &QScrollBar::valueChanged);
  int expectedChanges = 0;
  const auto moveTo = [&](int position) {
    dialog.hsbSpeed()->setValue(position);
    ++expectedChanges;
    EXPECT_EQ(dialog.hsbSpeed()->value(), position);
    EXPECT_EQ(changes.count(), expectedChanges) << position;
  };
  for (int position = 1; position <= 200; ++position) moveTo(position);
  for (int position = 199; position >= 0; --position) moveTo(position);
}

TEST(SpeedDialog, StepsOfTheBarAndTheDraggedThumb) {
  DialogOnDesktop dialog;
  QScrollBar* bar = dialog.hsbSpeed();
  bar->setValue(100);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(dialog.shown(), QStringLiteral("1.02"));
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(dialog.shown(), QStringLiteral("0.81"));
  QTest::keyClick(bar, Qt::Key_Left);
  EXPECT_EQ(bar->value(), 90);

  // While dragged the caption follows the thumb; the value follows when the thumb is let go.
  bar->setSliderDown(true);
  bar->setSliderPosition(150);
  EXPECT_EQ(dialog.shown(), QStringLiteral("3.16"));
  EXPECT_EQ(bar->value(), 90);
  bar->setSliderDown(false);
  EXPECT_EQ(bar->value(), 150);
}

TEST(SpeedDialog, LayoutInPixels) {
  DialogOnDesktop dialog;
  const FormWidget& form = dialog.widget.form();
  EXPECT_EQ(dialog.widget.size(), QSize(314, 154));
  EXPECT_EQ(dialog.widget.windowTitle(), QStringLiteral("描画スピードの調整"));
  EXPECT_EQ(form.widgetFor(dialog.core.surface)->geometry(), QRect(0, 0, 314, 154));
  EXPECT_EQ(dialog.hsbSpeed()->geometry(), QRect(31, 127, 263, 21));
  EXPECT_EQ(form.widgetFor(dialog.core.Label2)->geometry(), QRect(40, 101, 30, 23));
  EXPECT_EQ(form.widgetFor(dialog.core.lblSpeedValue)->geometry(), QRect(151, 101, 55, 22));
  EXPECT_EQ(form.widgetFor(dialog.core.Label1)->geometry(), QRect(267, 101, 45, 23));
  // The instructions end above the labels and within the window.
  EXPECT_LT(3 + dialog.core.surface.box().TextHeight("調"), 101.0 / 154 * 5.5 + 0.5);
  EXPECT_LE(dialog.core.surface.box().TextWidth("この調節は，再実行後に有効になります。"), 30.0);
}

// Opens the dialog at its place, lets `user` act on it, and returns what it gives back. The user's actions
// must close the dialog; one left open fails the test.
std::optional<double> runDialog(QPoint at, double factor, const std::function<void(SpeedDialogWidget&)>& user) {
  DialogOnDesktop dialog;
  dialog.core.open(factor);
  dialog.widget.move(at);
  dialog.widget.open();
  user(dialog.widget);
  EXPECT_FALSE(dialog.widget.isVisible()) << "the dialog is still open";
  return dialog.result;
}

struct ClosingCase {
  const char* name;
  double factor;
  std::function<void(SpeedDialogWidget&)> user;
  std::optional<double> result;  // nothing: the factor stays as it was
};

void closeControl(SpeedDialogWidget& d) { d.close(); }

// A key goes where the user's keys go: to the widget that holds the dialog's keyboard focus.
void press(SpeedDialogWidget& d, Qt::Key key) {
  QWidget* const focused = d.focusWidget();
  ASSERT_EQ(focused, d.speedBar());
  QTest::keyClick(focused, key);
}

void escape(SpeedDialogWidget& d) { press(d, Qt::Key_Escape); }

// The keys, then the close control.
std::function<void(SpeedDialogWidget&)> keysThenClose(std::vector<Qt::Key> keys) {
  return [keys](SpeedDialogWidget& d) {
    for (Qt::Key key : keys) press(d, key);
    d.close();
  };
}

class ClosingTheDialog : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingTheDialog, GivesBackTheShownFactorOnlyWhenTheThumbWasMoved) {
  const QPoint at(120, 80);
  QPoint shownAt;
  const std::optional<double> result = runDialog(at, GetParam().factor, [&](SpeedDialogWidget& d) {
    shownAt = d.pos();
    GetParam().user(d);
  });
  EXPECT_EQ(shownAt, at);
  ASSERT_EQ(result.has_value(), GetParam().result.has_value());
  if (result) {
    EXPECT_DOUBLE_EQ(*result, *GetParam().result);
  }
}

// Closed untouched, the dialog shows a factor rounded to its scroll positions (2.51 for 2.5); giving that
// back would move the factor a little on every opening.
INSTANTIATE_TEST_SUITE_P(
    SpeedDialog, ClosingTheDialog,
    ::testing::Values(
        ClosingCase{"untouchedCloseControl", 2.5, closeControl, std::nullopt},
        ClosingCase{"untouchedEscape", 2.5, escape, std::nullopt},
        ClosingCase{"untouchedOne", 1, closeControl, std::nullopt},
        ClosingCase{"untouchedMoreDecimals", 0.3333, escape, std::nullopt},
        ClosingCase{"untouchedBeyondTheFastEnd", 25, closeControl, std::nullopt},
        ClosingCase{"untouchedBeyondTheSlowEnd", 0.01, escape, std::nullopt},
        ClosingCase{"movedAndBack", 2.5, keysThenClose({Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left,
                                                        Qt::Key_PageUp}),
                    std::nullopt},
        ClosingCase{"pushedAgainstTheEndItStandsAt", 25, keysThenClose({Qt::Key_End, Qt::Key_Right}),
                    std::nullopt},
        ClosingCase{"keyThenClose", 1, keysThenClose({Qt::Key_Right}), 1.02},
        ClosingCase{"keyFromAFactorBetweenPositions", 2.5,
                    [](SpeedDialogWidget& d) {
                      press(d, Qt::Key_Right);
                      escape(d);
                    },
                    2.57},
        ClosingCase{"keysThenEscape", 1,
                    [](SpeedDialogWidget& d) {
                      for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left})
                        press(d, key);
                      escape(d);
                    },
                    1.29},
        ClosingCase{"endKey", 1, keysThenClose({Qt::Key_End}), 10},
        ClosingCase{"thumbDraggedAndLetGo", 1,
                    [](SpeedDialogWidget& d) {
                      d.speedBar()->setSliderDown(true);
                      d.speedBar()->setSliderPosition(150);
                      d.speedBar()->setSliderDown(false);
                      d.close();
                    },
                    3.16},
        ClosingCase{"escapeWhileDragging", 1,
                    [](SpeedDialogWidget& d) {
                      d.speedBar()->setSliderDown(true);
                      d.speedBar()->setSliderPosition(50);
                      escape(d);
                    },
                    0.32}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
