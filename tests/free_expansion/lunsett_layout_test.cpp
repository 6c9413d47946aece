/*
 * Compares Lunsett's main window with its design: each control's place, caption, font size and
 * family; the three picture panels with their interiors and fonts; the window's own size and font;
 * the tab order; and the texts and scales set up at start-up. It also checks the box the
 * simulation is sized from and the wall and label drawn in the right chamber. Most tests read the
 * window as start-up leaves it, and one drives it on to the start of a run.
 */
#include <QFontInfo>
#include <QScrollBar>
#include <functional>

#include "presentation/fonts.h"
#include "tests/support/layout_checks.h"
#include "tests/free_expansion/lunsett_fixture.h"

namespace lunsett::testing {
namespace {

using ControlRow = gas::testing::ControlRow<LunsettWindow>;
using PanelRow = gas::testing::PanelRow<LunsettWindow>;

class LunsettControls : public LunsettWindowTest, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(LunsettControls, StandWhereTheyBelongWithTheirFontAndCaption) {
  gas::testing::expectPlacedAsDesigned(showOnDesktop(), *form, GetParam());
}

// Each row gives the control's name, its accessor, its rectangle, caption and font pixel size,
// then a flag and the font family.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, LunsettControls,
    ::testing::Values(
        ControlRow{"lblN", [](LunsettWindow& f) -> auto& { return f.lblN; }, {23, 399, 133, 28}, "気体分子の個数", 19, false, "メイリオ"},
        ControlRow{"txtN", [](LunsettWindow& f) -> auto& { return f.txtN; }, {17, 431, 49, 32}, "10", 21, true, "Courier New"},
        ControlRow{"btnStart", [](LunsettWindow& f) -> auto& { return f.btnStart; }, {6, 469, 77, 38}, "開 始", 19, false, "メイリオ"},
        ControlRow{"btnBreak", [](LunsettWindow& f) -> auto& { return f.btnBreak; }, {89, 469, 99, 38}, "壁を壊す", 19, false,
                   "メイリオ"},
        ControlRow{"btnRev", [](LunsettWindow& f) -> auto& { return f.btnRev; }, {3, 512, 96, 38}, "速度反転", 19, false, "メイリオ"},
        ControlRow{"btnEnd", [](LunsettWindow& f) -> auto& { return f.btnEnd; }, {105, 512, 81, 38}, "再実行", 19, false, "メイリオ"},
        ControlRow{"cmdSpeed", [](LunsettWindow& f) -> auto& { return f.cmdSpeed; }, {25, 554, 140, 38}, "スピード調整", 19, false,
                   "メイリオ"},
        ControlRow{"lblClickMouse", [](LunsettWindow& f) -> auto& { return f.lblClickMouse; }, {16, 603, 162, 77},
                   "どれかの分子をマウスでクリックして，橙色で表示できます。", 16, false, "メイリオ"}),
    [](const auto& info) { return std::string(info.param.name); });

class LunsettPanels : public LunsettWindowTest, public ::testing::WithParamInterface<PanelRow> {};

TEST_P(LunsettPanels, StandWhereTheyBelongWithTheirFont) {
  gas::testing::expectPanelPlacedAsDesigned(showOnDesktop(), *form, GetParam());
}

// Each interior is four pixels smaller than its panel in both directions, so 1008 by 177 gives
// 1004 by 173; the next values are the font sizes.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, LunsettPanels,
    ::testing::Values(PanelRow{"picA", [](LunsettWindow& f) -> auto& { return f.picA; }, {3, 4, 1008, 177}, {1004, 173}, 14.25, true},
                      PanelRow{"picMsg", [](LunsettWindow& f) -> auto& { return f.picMsg; }, {3, 184, 183, 201}, {179, 197}, 14.25,
                               false},
                      PanelRow{"picB", [](LunsettWindow& f) -> auto& { return f.picB; }, {193, 184, 822, 547}, {818, 543}, 20.25,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LunsettWindowTest, WindowHasItsClientAreaFontAndNoTitleOfItsOwn) {
  const gas::MainWindowWidget& view = showOnDesktop();
  EXPECT_EQ(view.size(), QSize(1016, 760));
  EXPECT_TRUE(view.windowTitle().isEmpty()) << "the platform shows the application's name";
  EXPECT_EQ(form->title(), "Lunsett — 気体の自由膨張");
  EXPECT_EQ(view.font().pixelSize(), 13);
  const auto* hsbN = qobject_cast<const QScrollBar*>(view.widgetFor(form->hsbN));
  EXPECT_EQ(hsbN->geometry(), QRect(72, 438, 110, 20));
  // The count bar's range of 5 to 200 matches the range a refused count announces.
  EXPECT_EQ(hsbN->minimum(), 5);
  EXPECT_EQ(hsbN->maximum(), 200);
  EXPECT_EQ(hsbN->value(), 10);
  EXPECT_EQ(view.widgetFor(form->lblClickMouse)->palette().color(QPalette::WindowText), QColor(192, 64, 0));
  EXPECT_FALSE(view.widgetFor(form->lblClickMouse)->isVisible());
  EXPECT_FALSE(shown(form->lblClickMouse));
}

TEST_F(LunsettWindowTest, TabGoesThroughTheFocusableControlsInTheWindowsDesignOrder) {
  // Focus moves in this order as Tab advances, starting at picB.
  gas::testing::expectTabOrder(showOnDesktop(), {&form->picB, &form->btnEnd, &form->btnStart, &form->btnBreak,
                                                 &form->btnRev, &form->lblN, &form->txtN, &form->picMsg, &form->picA,
                                                 &form->hsbN, &form->cmdSpeed, &form->lblClickMouse});
}

TEST_F(LunsettWindowTest, BoxIsFixedFromTheMoleculeBoxInterior) {
  EXPECT_EQ(form->moleculeBox().width, 818);
  EXPECT_EQ(form->moleculeBox().height, 543);
  // The engine's box follows from the 818 by 543 interior: LXW = 818 / 32 - 0.5 = 25.0625 and LY =
  // 543 / 16 - 1 = 32.9375, and the wall stands at 409 + 8 = 417.
  EXPECT_DOUBLE_EQ(form->gas().LXW, 818 / 32.0 - 0.5);
  EXPECT_DOUBLE_EQ(form->gas().LY, 543 / 16.0 - 1);
  EXPECT_EQ(form->wallPixel(), 818 / 2 + 8);
  EXPECT_EQ(form->gas().N, 10);
}

TEST_F(LunsettWindowTest, IntroductionNamesTheExperimentAndTheCount) {
  const gas::TextPanel& a = form->picAText;
  // The title sits at line -0.5, half a line above the first, and is drawn 1.2 times larger: 17.1
  // against 14.25.
  EXPECT_EQ(a.text(-0.5), std::string("            《 気体の自由膨張 》"));
  EXPECT_EQ(a.colour(-0.5), QColor(0, 0, 208));
  EXPECT_DOUBLE_EQ(a.fontSize(-0.5), 14.25 * 1.2);
  const char* const lines[] = {
      "左側の箱では，10 個の気体分子が運動しています。 右側の箱は，真空です。",
      "中央の壁を破って，気体を真空の箱の中へ自由膨張させましょう。",
      "このプログラムは，気体分子を剛体球と考えて，剛体球同士の衝突を",
      "力学により正確に取り扱うことにより，シミュレーションを実行します。",
  };
  for (int line = 1; line <= 4; ++line) {
    EXPECT_EQ(a.text(line), std::string(lines[line - 1]));
    EXPECT_EQ(a.colour(line), gas::buttonTextColour());
    EXPECT_DOUBLE_EQ(a.fontSize(line), 14.25);
  }
  // Pixel (2, 2) inside picA shows the button face colour as the panel's background.
  EXPECT_EQ(pixel(form->picA, 2, 2), gas::buttonFaceColour());

  // picMsg's scale spans -0.5 to 12.5 across and -0.8 to 5.5 down; picA's runs from -22 to 70
  // across.
  EXPECT_DOUBLE_EQ(form->picMsg.box().ScaleLeft(), -0.5);
  EXPECT_DOUBLE_EQ(form->picMsg.box().ScaleTop(), -0.8);
  EXPECT_DOUBLE_EQ(form->picMsg.box().ScaleWidth(), 13.0);
  EXPECT_DOUBLE_EQ(form->picMsg.box().ScaleHeight(), 6.3);
  EXPECT_DOUBLE_EQ(form->picA.box().ScaleLeft(), -22);
  EXPECT_DOUBLE_EQ(form->picA.box().ScaleWidth(), 92);
}

TEST_F(LunsettWindowTest, StartKeepsTheTitleAndAnnouncesTheGraph) {
  reach(Stage::Started);
  const gas::TextPanel& a = form->picAText;
  EXPECT_EQ(a.text(-0.5), std::string("            《 気体の自由膨張 》"));
  EXPECT_EQ(a.text(1), std::string("自由膨張が始まると，このパネルに"));
  EXPECT_EQ(a.text(2), std::string("左側部分にいる分子の割合が，時間の関数として"));
  EXPECT_EQ(a.text(3), std::string("グラフに表示されます。"));
  EXPECT_TRUE(a.text(4).empty());
  EXPECT_EQ(gas::pixelSizeAt96Dpi(form->btnBreak.font().points), 21);
  EXPECT_TRUE(form->btnBreak.hasFocus());
}

TEST_F(LunsettWindowTest, RightChamberIsLabelledVacuumBehindTheWall) {
  const gas::Colour buttonFace = gas::buttonFaceColour();
  // The standing wall's column is wallPixel + 2, in the button face colour over every row, the
  // column the dividing wall drawing tests place it in.
  for (int row = 0; row < form->moleculeBox().height; ++row) ASSERT_EQ(pixel(form->picB, form->wallPixel() + 2, row), buttonFace) << row;
  // The label stands in the right chamber, around 72 % across and half-way down, in cyan.
  int cyan = 0;
  // With the 818 by 543 box this scans x from 590 to 817 and y from 266 to 310; more than 50 cyan
  // pixels there count as the label.
  for (int y = form->moleculeBox().height / 2 - 5; y < form->moleculeBox().height / 2 + 40; ++y) {
    for (int x = static_cast<int>(0.722 * form->moleculeBox().width); x < form->moleculeBox().width; ++x) cyan += pixel(form->picB, x, y) == kCyan;
  }
  EXPECT_GT(cyan, 50);
}

}  // namespace
}  // namespace lunsett::testing
