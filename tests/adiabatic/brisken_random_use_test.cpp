/*
 * Clicks the window's buttons, pictures, count box, scroll bar and source link at random thousands
 * of times. After each click the state string must be one of four allowed combinations. The string
 * joins the start caption, six shown flags, the status text and the piston direction. Energy may
 * change only while the piston moves.
 */
#include "tests/adiabatic/brisken_fixture.h"

namespace brisken::testing {
namespace {

// One character per control, so the six flags form a fixed-width string such as 100001.
char flag(const gas::Control& c) { return c.shown() ? '1' : '0'; }

const char* pistonDirection(double vp) { return vp < 0 ? "down" : vp > 0 ? "up" : "rest"; }

TEST_F(BriskenWindowTest, StaysSoundThroughThousandsOfRandomActions) {
  gas::testing::RandomUseRules rules{
      .clickable =
          [this] {
            return std::vector<gas::Control*>{&form->btnStart, &form->btnPause, &form->btnEnd, &form->btnDsp,
                                              &form->picH1,    &form->picH2,    &form->picB,   &form->picC,
                                              &form->picL,     &form->txtN,     &form->hsbN,   &form->GetSource};
          },
      .controlState =
          [this] {
            return form->btnStart.caption() + "|" +
                   std::string{flag(form->btnStart), flag(form->btnPause), flag(form->btnEnd), flag(form->btnDsp),
                               flag(form->picL), flag(form->hsbN)} +
                   "|" + form->lblMsg.caption() + "|" + pistonDirection(form->gas().vp);
          },
      .allowedStates = {"開始|100001||rest", "終了|011110||rest", "終了|011110|《 断熱圧縮しています 》|down",
                        "終了|011110|《 断熱膨張しています 》|up"},
      .energyMayChange = [this] { return form->gas().vp != 0; },
  };
  useAtRandom(rules);
}

}  // namespace
}  // namespace brisken::testing
