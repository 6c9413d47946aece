#include "tests/equilibrium/corvale_fixture.h"
#include "tests/support/random_user.h"

namespace corvale::testing {
namespace {

char flag(const QWidget* w) { return w->isVisible() ? '1' : '0'; }

TEST_F(CorvaleWindowTest, StaysSoundThroughThousandsOfRandomActions) {
  gas::testing::RandomUseRules rules{
      .clickable =
          [this] {
            return std::vector<QWidget*>{form->btnStart, form->btnPause, form->btnEnd, form->btnDsp, form->picH,
                                         form->picB,     form->picC,     form->picM,   form->txtN,   form->hsbN,
                                         form->optOn,    form->optOff};
          },
      .controlState =
          [this] {
            return form->btnStart->text().toStdString() + "|" +
                   std::string{flag(form->btnEnd), flag(form->btnPause), flag(form->btnDsp), flag(form->picM),
                               flag(form->Auto), flag(form->hsbN), flag(form->cmdSpeed)};
          },
      // Prepared, with the speed button shown after a refused start or not; running.
      .allowedStates = {"開 始|0000110", "開 始|0000111", "終 了|1111001"},
  };
  gas::testing::RandomUser<CorvaleWindow> user(
      [this] {
        SetUp();
        return form.get();
      },
      [this](int n) { frames(n); }, rules);
  for (unsigned seed : user.seeds({1, 2, 3})) user.run(seed, 1000);
  EXPECT_EQ(user.statesSeen(), rules.allowedStates) << "the random user reached every state";
}

}  // namespace
}  // namespace corvale::testing
