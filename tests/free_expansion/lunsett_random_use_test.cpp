/*
 * Hands useAtRandom the controls it may click, a summary of which controls show, and the three
 * summaries the window may present: the demonstration, the run before the break, and the run after
 * it.
 */
#include "tests/free_expansion/lunsett_fixture.h"

namespace lunsett::testing {
namespace {

std::string shownAs(const gas::Control& c, const std::string& caption) { return c.shown() ? caption : "-"; }

TEST_F(LunsettWindowTest, StaysSoundThroughThousandsOfRandomActions) {
  // Each summary reads start caption, break caption, reverse, restart and count bar, with "-"
  // marking a hidden control.
  gas::testing::RandomUseRules rules{
      .clickable =
          [this] {
            return std::vector<gas::Control*>{&form->btnStart, &form->btnBreak, &form->btnRev, &form->btnEnd,
                                              &form->picMsg,   &form->picB,     &form->picA,   &form->txtN,
                                              &form->hsbN,     &form->lblN};
          },
      .controlState =
          [this] {
            return form->btnStart.caption() + "|" + shownAs(form->btnBreak, form->btnBreak.caption()) + "|" +
                   shownAs(form->btnRev, "rev") + "|" + shownAs(form->btnEnd, "end") + "|" + shownAs(form->hsbN, "count");
          },
      .allowedStates = {"開 始|-|-|-|count", "終 了|壁を壊す|-|-|-", "終 了|一時停止|rev|end|-"},
  };
  useAtRandom(rules);
}

}  // namespace
}  // namespace lunsett::testing
