#include "tests/free_expansion/lunsett_fixture.h"
#include "tests/support/random_user.h"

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
  gas::testing::RandomUser<LunsettWindow> user(
      [this] {
        SetUp();
        return form.get();
      },
      [this](int n) { frames(n); }, rules);
  for (unsigned seed : user.seeds({1, 2, 3})) user.run(seed, 1000);
  EXPECT_EQ(user.statesSeen(), rules.allowedStates) << "the random user reached every state";
}

}  // namespace
}  // namespace lunsett::testing
