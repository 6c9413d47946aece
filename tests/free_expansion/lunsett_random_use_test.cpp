#include "tests/free_expansion/lunsett_fixture.h"

namespace lunsett::testing {
namespace {

std::string shownAs(const QWidget* w, const QString& caption) { return w->isVisible() ? caption.toStdString() : "-"; }

TEST_F(LunsettWindowTest, StaysSoundThroughThousandsOfRandomActions) {
  gas::testing::RandomUseRules rules{
      .clickable =
          [this] {
            return std::vector<QWidget*>{form->btnStart, form->btnBreak, form->btnRev, form->btnEnd, form->picMsg,
                                         form->picB,     form->picA,     form->txtN,   form->hsbN,   form->lblN};
          },
      .controlState =
          [this] {
            return form->btnStart->text().toStdString() + "|" + shownAs(form->btnBreak, form->btnBreak->text()) + "|" +
                   shownAs(form->btnRev, QStringLiteral("rev")) + "|" + shownAs(form->btnEnd, QStringLiteral("end")) +
                   "|" + shownAs(form->hsbN, QStringLiteral("count"));
          },
      .allowedStates = {"開 始|-|-|-|count", "終 了|壁を壊す|-|-|-", "終 了|一時停止|rev|end|-"},
  };
  useAtRandom(rules);
}

}  // namespace
}  // namespace lunsett::testing
