/*
 * Clicks the window's twelve controls at random and holds the window's control signature to one of
 * the three allowed states.
 */
#include "tests/equilibrium/corvale_fixture.h"

namespace corvale::testing {
namespace {

char flag(const gas::Control& c) { return c.shown() ? '1' : '0'; }

TEST_F(CorvaleWindowTest, StaysSoundThroughThousandsOfRandomActions) {
  gas::testing::RandomUseRules rules{
      .clickable =
          [this] {
            return std::vector<gas::Control*>{&form->btnStart, &form->btnPause, &form->btnEnd, &form->btnDsp,
                                              &form->picH,     &form->picB,     &form->picC,   &form->picM,
                                              &form->txtN,     &form->hsbN,     &form->optOn,  &form->optOff};
          },
      .controlState =
          [this] {
            // The signature is the start caption, a bar, then one flag each for btnEnd, btnPause,
            // btnDsp, picM, Auto, hsbN and cmdSpeed; in 0000110, for example, only Auto and hsbN
            // are shown.
            return form->btnStart.caption() + "|" +
                   std::string{flag(form->btnEnd), flag(form->btnPause), flag(form->btnDsp), flag(form->picM),
                               flag(form->Auto), flag(form->hsbN), flag(form->cmdSpeed)};
          },
      // Prepared, with the speed button shown after a refused start or not; running.
      .allowedStates = {"開 始|0000110", "開 始|0000111", "終 了|1111001"},
  };
  useAtRandom(rules);
}

}  // namespace
}  // namespace corvale::testing
