/*
 * Checks wrapCaption on a button of fixed width in Meiryo. A short caption stays as it is, a
 * caption with a blank breaks there, and one without a blank breaks between characters. In every
 * case each line must fit the button's width.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>

#include "presentation/fonts.h"
#include "presentation/window_kit.h"

namespace gas {
namespace {

struct CaptionRow {
  const char* name;
  const char* caption;
  int width;
  const char* wrapped;  // nullptr: every line fits, the text is kept in order
};

class WrapCaption : public ::testing::TestWithParam<CaptionRow> {};

TEST_P(WrapCaption, BreaksTheCaptionIntoLinesThatFitTheButton) {
  const CaptionRow& row = GetParam();
  QPushButton button(QString::fromUtf8(row.caption));
  button.setFont(makeFont(QString::fromUtf8(kMeiryo), 12));
  button.resize(row.width, 52);
  wrapCaption(&button);
  if (row.wrapped) {
    EXPECT_EQ(button.text(), QString::fromUtf8(row.wrapped));
  } else {
    EXPECT_GT(button.text().count(QLatin1Char('\n')), 0);
    // Removing the line breaks must give the caption back, so wrapping only inserts newlines and
    // drops nothing.
    EXPECT_EQ(QString(button.text()).remove(QLatin1Char('\n')), QString::fromUtf8(row.caption));
  }
  const QFontMetrics metrics(button.font());
  for (const QString& line : button.text().split(QLatin1Char('\n'))) {
    EXPECT_LE(metrics.horizontalAdvance(line), row.width) << line.toStdString();
  }
}

// In the blank case the blank itself is replaced by the line break, since the expected text has
// none.
INSTANTIATE_TEST_SUITE_P(
    Captions, WrapCaption,
    ::testing::Values(CaptionRow{"ShortStaysOnOneLine", "再実行", 80, "再実行"},
                      CaptionRow{"BreaksAtTheBlank", "現在の速度分布を表示 (Enter)", 173, "現在の速度分布を表示\n(Enter)"},
                      CaptionRow{"BreaksBetweenCharactersWithoutABlank", "現在の速度分布を表示", 100, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
