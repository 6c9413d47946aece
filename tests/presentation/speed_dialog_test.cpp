#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "presentation/speed_dialog.h"
#include "presentation/speed_dialog_form.h"
#include "presentation/speed_setting.h"

namespace gas {
namespace {

TEST(SpeedDialog, ScrollPositionShowsItsFactorToTwoDecimals) {
  frmSpeed dialog;
  const struct {
    int position;
    const char* caption;
  } table[] = {{150, "3.16"}, {0, "0.1"}, {1, "0.1"}, {50, "0.32"}, {52, "0.33"},
               {100, "1"},    {101, "1.02"}, {110, "1.26"}, {199, "9.77"}, {200, "10"}};
  for (const auto& row : table) {
    dialog.hsbSpeed->setValue(row.position);
    EXPECT_EQ(dialog.lblSpeedValue->text(), QString::fromLatin1(row.caption)) << row.position;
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
  frmSpeed dialog;
  dialog.lblSpeedValue->setCaption(QString::fromLatin1(GetParam().caption));
  EXPECT_EQ(dialog.hsbSpeed->value(), GetParam().position);
  EXPECT_EQ(dialog.lblSpeedValue->text(), QString::fromLatin1(GetParam().shown));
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
  frmSpeed dialog;
  QSignalSpy changes(dialog.hsbSpeed, &QScrollBar::valueChanged);
  int expectedChanges = 0;
  const auto moveTo = [&](int position) {
    dialog.hsbSpeed->setValue(position);
    ++expectedChanges;
    EXPECT_EQ(dialog.hsbSpeed->value(), position);
    EXPECT_EQ(changes.count(), expectedChanges) << position;
  };
  for (int position = 1; position <= 200; ++position) moveTo(position);
  for (int position = 199; position >= 0; --position) moveTo(position);
}

TEST(SpeedDialog, StepsOfTheBarAndTheDraggedThumb) {
  frmSpeed dialog;
  dialog.hsbSpeed->setValue(100);
  dialog.hsbSpeed->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(dialog.lblSpeedValue->text(), QStringLiteral("1.02"));
  dialog.hsbSpeed->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(dialog.lblSpeedValue->text(), QStringLiteral("0.81"));
  QTest::keyClick(dialog.hsbSpeed, Qt::Key_Left);
  EXPECT_EQ(dialog.hsbSpeed->value(), 90);

  // While dragged the caption follows the thumb; the value follows when the thumb is let go.
  dialog.hsbSpeed->setSliderDown(true);
  dialog.hsbSpeed->setSliderPosition(150);
  EXPECT_EQ(dialog.lblSpeedValue->text(), QStringLiteral("3.16"));
  EXPECT_EQ(dialog.hsbSpeed->value(), 90);
  dialog.hsbSpeed->setSliderDown(false);
  EXPECT_EQ(dialog.hsbSpeed->value(), 150);
}

TEST(SpeedDialog, LayoutInPixels) {
  frmSpeed dialog;
  EXPECT_EQ(dialog.size(), QSize(314, 154));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("描画スピードの調整"));
  EXPECT_EQ(dialog.surface->geometry(), QRect(0, 0, 314, 154));
  EXPECT_EQ(dialog.hsbSpeed->geometry(), QRect(31, 127, 263, 21));
  EXPECT_EQ(dialog.Label2->geometry(), QRect(40, 101, 30, 23));
  EXPECT_EQ(dialog.lblSpeedValue->geometry(), QRect(151, 101, 55, 22));
  EXPECT_EQ(dialog.Label1->geometry(), QRect(267, 101, 45, 23));
  // The instructions end above the labels and within the window.
  EXPECT_LT(3 + dialog.surface->TextHeight(QStringLiteral("調")), 101.0 / 154 * 5.5 + 0.5);
  EXPECT_LE(dialog.surface->TextWidth(QStringLiteral("この調節は，再実行後に有効になります。")), 30.0);
}

// Runs the modal dialog, lets `user` act on it once it is shown, and returns what it gives back. The user's
// actions must close the dialog; one left open fails the test and is closed so that the test ends.
double runDialog(QPoint at, double factor, const std::function<void(frmSpeed&)>& user) {
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<frmSpeed*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    user(*dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog is still open";
      dialog->close();
    }
  });
  return showSpeedDialog(nullptr, at, factor);
}

struct ClosingCase {
  const char* name;
  double factor;
  std::function<void(frmSpeed&)> user;
  double result;
};

void closeControl(frmSpeed& d) { d.close(); }

// A key goes where the user's keys go: to the widget that holds the dialog's keyboard focus.
void press(frmSpeed& d, Qt::Key key) {
  QWidget* const focused = d.focusWidget();
  ASSERT_EQ(focused, d.hsbSpeed);
  QTest::keyClick(focused, key);
}

void escape(frmSpeed& d) { press(d, Qt::Key_Escape); }

class ClosingTheDialog : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingTheDialog, GivesBackTheShownFactor) {
  const QPoint at(120, 80);
  QPoint shownAt;
  const double result = runDialog(at, GetParam().factor, [&](frmSpeed& d) {
    shownAt = d.pos();
    GetParam().user(d);
  });
  EXPECT_EQ(shownAt, at);
  EXPECT_DOUBLE_EQ(result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    SpeedDialog, ClosingTheDialog,
    ::testing::Values(ClosingCase{"one", 1, closeControl, 1}, ClosingCase{"stored", 0.3333, closeControl, 0.33},
                      ClosingCase{"escape", 2.5, escape, 2.51}, ClosingCase{"tooFast", 25, closeControl, 10},
                      ClosingCase{"tooSlow", 0.01, escape, 0.1},
                      ClosingCase{"keyThenClose", 1,
                                  [](frmSpeed& d) {
                                    press(d, Qt::Key_Right);
                                    d.close();
                                  },
                                  1.02},
                      ClosingCase{"keysThenEscape", 1,
                                  [](frmSpeed& d) {
                                    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Left})
                                      press(d, key);
                                    escape(d);
                                  },
                                  1.29}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedDialog, OpenedAndClosedUntouchedStoresTheShownFactor) {
  QTemporaryDir root;
  const QString program = root.filePath(QStringLiteral("program"));
  QDir().mkpath(program);
  const SpeedSetting setting(program, root.filePath(QStringLiteral("config")));
  const struct {
    QByteArray stored;
    QByteArray rewritten;
  } table[] = {{"1\r\n", "1\r\n"}, {"0.3333\r\n", "0.33\r\n"}, {"3.16\r\n", "3.16\r\n"}, {"0\r\n", "1\r\n"}};
  for (const auto& row : table) {
    QFile stored(QDir(program).filePath(QStringLiteral("HD.spd")));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    stored.write(row.stored);
    stored.close();
    ASSERT_TRUE(setting.save(runDialog({}, setting.load(), closeControl)));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), row.rewritten) << row.stored.constData();
  }
}

}  // namespace
}  // namespace gas
