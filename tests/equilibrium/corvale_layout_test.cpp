/*
 * Checks Corvale's window against its design: each control's rectangle, caption, font size and
 * family, and each picture panel's rectangle, interior size and font. It then checks the window's
 * own size, title, scroll bar, tab order and box size, and last the text of the histogram label.
 * Each parameterised suite runs one test per row, named after the row, and hands the row to a
 * shared layout check after showing the window on the desktop.
 */
#include <QRadioButton>
#include <QScrollBar>
#include <QFontInfo>
#include <functional>

#include "equilibrium/histogram_labels.h"
#include "presentation/fonts.h"
#include "tests/support/layout_checks.h"
#include "tests/equilibrium/corvale_fixture.h"

namespace corvale::testing {
namespace {

using ControlRow = gas::testing::ControlRow<CorvaleWindow>;
using PanelRow = gas::testing::PanelRow<CorvaleWindow>;

// One test per ControlRow: the row gives the control's name, an accessor into the window, the
// designed rectangle, the caption, the font size, a flag and the font family.
class CorvaleControls : public CorvaleWindowTest, public ::testing::WithParamInterface<ControlRow> {};

// The window is shown before the check, so the geometry and fonts are measured on the widgets as
// displayed.
TEST_P(CorvaleControls, StandWhereTheyBelongWithTheirFontAndCaption) {
  gas::testing::expectPlacedAsDesigned(showOnDesktop(), *form, GetParam());
}

// The name generator turns each row's name into the test's name, so names must be unique and made
// only of letters, digits or underscores. The rectangles are compared as written, including
// cmdSpeed's left edge of -1.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, CorvaleControls,
    ::testing::Values(
        ControlRow{"btnDsp", [](CorvaleWindow& f) -> gas::Control& { return f.btnDsp; }, {29, 527, 170, 29},
                   "現在の速度分布を表示", 16, false, "メイリオ"},
        ControlRow{"txtN", [](CorvaleWindow& f) -> gas::Control& { return f.txtN; }, {18, 559, 46, 32}, "150", 21, true,
                   "Courier New"},
        ControlRow{"lblN", [](CorvaleWindow& f) -> gas::Control& { return f.lblN; }, {75, 560, 133, 28}, "気体分子の個数", 19,
                   false, "メイリオ"},
        ControlRow{"btnStart", [](CorvaleWindow& f) -> gas::Control& { return f.btnStart; }, {97, 598, 55, 31}, "開 始", 19,
                   false, "メイリオ"},
        ControlRow{"btnPause", [](CorvaleWindow& f) -> gas::Control& { return f.btnPause; }, {43, 636, 78, 31}, "一時停止", 16,
                   false, "メイリオ"},
        ControlRow{"btnEnd", [](CorvaleWindow& f) -> gas::Control& { return f.btnEnd; }, {127, 635, 68, 32}, "再実行", 16,
                   false, "メイリオ"},
        ControlRow{"Auto", [](CorvaleWindow& f) -> gas::Control& { return f.Auto; }, {111, 674, 119, 60}, "自動表示", 16, false,
                   "メイリオ"},
        ControlRow{"optOn", [](CorvaleWindow& f) -> gas::Control& { return f.optOn; }, {7, 27, 45, 23}, "ON", 19, false,
                   "Arial Narrow"},
        ControlRow{"optOff", [](CorvaleWindow& f) -> gas::Control& { return f.optOff; }, {59, 30, 56, 20}, "OFF", 19, false,
                   "Arial Narrow"},
        ControlRow{"cmdSpeed", [](CorvaleWindow& f) -> gas::Control& { return f.cmdSpeed; }, {-1, 690, 112, 36},
                   "スピード調整", 16, false, "メイリオ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Besides the outer rectangle, a panel row carries the size of the drawable interior, which is
// four pixels smaller each way in every row below.
class CorvalePanels : public CorvaleWindowTest, public ::testing::WithParamInterface<PanelRow> {};

TEST_P(CorvalePanels, StandWhereTheyBelongWithTheirFont) {
  gas::testing::expectPanelPlacedAsDesigned(showOnDesktop(), *form, GetParam());
}

// picH shows the instructions at 14 points; its design size is the window's.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, CorvalePanels,
    ::testing::Values(PanelRow{"picH", [](CorvaleWindow& f) -> auto& { return f.picH; }, {2, 3, 229, 462}, {225, 458}, 14, false},
                      PanelRow{"picC", [](CorvaleWindow& f) -> auto& { return f.picC; }, {235, 3, 778, 214}, {774, 210}, 14.25, true},
                      PanelRow{"picB", [](CorvaleWindow& f) -> auto& { return f.picB; }, {234, 221, 781, 517}, {777, 513}, 20.25, true},
                      PanelRow{"picM", [](CorvaleWindow& f) -> auto& { return f.picM; }, {2, 472, 227, 52}, {223, 48}, 12, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The hsbN range of 5 to 200 and its value of 150 agree with txtN's caption and with the counts
// the states tests accept and refuse.
TEST_F(CorvaleWindowTest, WindowHasItsClientAreaFontNameAndNoTitleOfItsOwn) {
  const gas::MainWindowWidget& view = showOnDesktop();
  EXPECT_EQ(view.size(), QSize(1016, 760));
  EXPECT_TRUE(view.windowTitle().isEmpty()) << "the platform shows the application's name";
  EXPECT_EQ(form->title(), "Corvale — 気体の平衡状態への接近");
  EXPECT_EQ(view.objectName(), "frmMaxwell");
  EXPECT_EQ(view.font().pixelSize(), 13);
  const auto* hsbN = qobject_cast<const QScrollBar*>(view.widgetFor(form->hsbN));
  EXPECT_EQ(hsbN->minimum(), 5);
  EXPECT_EQ(hsbN->maximum(), 200);
  EXPECT_EQ(hsbN->value(), 150);
  EXPECT_TRUE(qobject_cast<const QRadioButton*>(view.widgetFor(form->optOff))->isChecked());
  // optOn and optOff are children of Auto's frame, so their small rectangles in the control rows
  // lie within Auto's 119 by 60 area.
  EXPECT_EQ(view.widgetFor(form->optOn)->parentWidget(), view.widgetFor(form->Auto));
  EXPECT_EQ(hsbN->geometry(), QRect(24, 535, 199, 18));
  EXPECT_EQ(form->display().col_back, QColor(96, 96, 96));
}

// The expected order is the design's, not the order on screen: picB comes first although it sits
// to the right of the controls.
TEST_F(CorvaleWindowTest, TabGoesThroughTheFocusableControlsInTheWindowsDesignOrder) {
  gas::testing::expectTabOrder(showOnDesktop(), {&form->picB, &form->btnEnd, &form->btnStart, &form->btnPause,
                                                 &form->lblN, &form->txtN, &form->picC, &form->picH, &form->btnDsp,
                                                 &form->hsbN, &form->cmdSpeed, &form->picM, &form->Auto, &form->optOn,
                                                 &form->optOff});
}

// One unit is 16 pixels, so picB's 777 by 513 interior gives LX = 48.5625 - 1 = 47.5625 and LY =
// 32.0625 - 1 = 31.0625.
TEST_F(CorvaleWindowTest, BoxIsFixedFromTheMoleculeBoxInterior) {
  EXPECT_DOUBLE_EQ(form->gas().LX, 777 / 16.0 - 1);
  EXPECT_DOUBLE_EQ(form->gas().LY, 513 / 16.0 - 1);
}

// Before the first pair collision the distribution shown is still the initial one, and keeps its name.
TEST(CorvaleHistogramLabel, NamesTheInitialDistributionUntilTheFirstCollisionAndCountsCollisionsAfter) {
  // Each case gives the distribution shown, the pair collisions counted, the molecule count N and
  // the two label strings expected.
  const struct {
    const char* name;
    gas::Distribution shown;
    std::int64_t collisions;
    int N;
    std::vector<std::string> expected;
  } cases[] = {
      {"initial", gas::Distribution::Initial, 0, 150, {"はじめの", " 速度分布"}},
      {"still the initial one before the first collision", gas::Distribution::Current, 0, 150,
       {"はじめの", " 速度分布"}},
      {"twelve", gas::Distribution::Current, 12 * 150, 150, {"平均衝突回数 ", "   12.0"}},
      {"a half", gas::Distribution::Current, 75, 150, {"平均衝突回数 ", "   0.5"}},
      {"rounded down to nothing", gas::Distribution::Current, 6, 150, {"平均衝突回数 ", "   0.0"}},
      {"three among two hundred", gas::Distribution::Current, 3, 200, {"平均衝突回数 ", "   0.0"}},
      {"rounded up", gas::Distribution::Current, 2 * 7 + 1, 2, {"平均衝突回数 ", "   7.5"}},
  };
  // The mean is collisions divided by N, shown with one decimal: 1800 / 150 gives 12.0 and 75 /
  // 150 gives 0.5, 6 / 150 = 0.04 and 3 / 200 = 0.015 both show 0.0, and 15 / 2 shows 7.5. Zero
  // collisions keeps the initial label even when the current distribution is shown.
  for (const auto& c : cases) EXPECT_EQ(histogramLabel(c.shown, c.collisions, c.N), c.expected) << c.name;
}

}  // namespace
}  // namespace corvale::testing
