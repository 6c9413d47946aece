/*
 * Checks Brisken's main window against its design. It covers each control's and panel's place,
 * font and caption, the window's size, name, title and count scroll bar, its colours and tab
 * order, and the molecule box's size in model units. It also checks the introduction and start
 * prompts and the caption strip. Controls and panels are table-driven through the shared layout
 * checks, with one row each. The other tests inspect the widget view that showOnDesktop returns,
 * or the form's own panels.
 */
#include <QApplication>
#include <QScrollBar>
#include <QFontInfo>
#include <functional>

#include "presentation/fonts.h"
#include "tests/support/layout_checks.h"
#include "tests/adiabatic/brisken_fixture.h"

namespace brisken::testing {
namespace {

using gas::testing::countPixels;
using gas::testing::pixelAt;

using ControlRow = gas::testing::ControlRow<BriskenWindow>;
using PanelRow = gas::testing::PanelRow<BriskenWindow>;

// btnDsp's caption is too long for one line of its button and wraps at the blank, as buttons wrap.
class BriskenControls : public BriskenWindowTest, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(BriskenControls, StandWhereTheyBelongWithTheirFontAndCaption) {
  // The row holds the control's rectangle, caption, font face and the further font figures that
  // the shared check compares.
  gas::testing::expectPlacedAsDesigned(showOnDesktop(), *form, GetParam());
}

// btnDsp's expected caption already carries the line break that wrapping puts in, and lblMsg
// starts with an empty caption.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, BriskenControls,
    ::testing::Values(
        ControlRow{"txtN", [](BriskenWindow& f) -> auto& { return f.txtN; }, {25, 512, 45, 32}, "150", 21, true, "Courier New"},
        ControlRow{"lblN", [](BriskenWindow& f) -> auto& { return f.lblN; }, {81, 520, 112, 24}, "気体分子の個数", 16, false, "メイリオ"},
        ControlRow{"btnDsp", [](BriskenWindow& f) -> auto& { return f.btnDsp; }, {18, 552, 173, 52}, "現在の速度分布を表示\n(Enter)", 16,
                   false, "メイリオ"},
        ControlRow{"btnStart", [](BriskenWindow& f) -> auto& { return f.btnStart; }, {1, 611, 58, 33}, "開始", 19, true, "メイリオ"},
        ControlRow{"btnPause", [](BriskenWindow& f) -> auto& { return f.btnPause; }, {64, 611, 90, 33}, "圧縮/膨張", 16, false, "メイリオ"},
        ControlRow{"btnEnd", [](BriskenWindow& f) -> auto& { return f.btnEnd; }, {158, 611, 69, 33}, "再実行", 16, false, "メイリオ"},
        ControlRow{"cmdSpeed", [](BriskenWindow& f) -> auto& { return f.cmdSpeed; }, {1, 657, 106, 41}, "スピード調整", 15, false,
                   "メイリオ"},
        ControlRow{"GetSource", [](BriskenWindow& f) -> auto& { return f.GetSource; }, {15, 705, 205, 51},
                   " このソフトウェアのソース   ファイルを取得する", 16, false, "メイリオ"},
        ControlRow{"lblMsg", [](BriskenWindow& f) -> auto& { return f.lblMsg; }, {471, 182, 237, 27}, "", 19, true, "メイリオ"},
        ControlRow{"lblPercent", [](BriskenWindow& f) -> auto& { return f.lblPercent; }, {717, 190, 58, 24}, "100 %", 16, false,
                   "メイリオ"}),
    [](const auto& info) { return std::string(info.param.name); });

class BriskenPanels : public BriskenWindowTest, public ::testing::WithParamInterface<PanelRow> {};

// Each row gives the outer rectangle, then the inner size. picH2's 228 by 219 less 224 by 215
// leaves a 2-pixel frame on each side, while picL's two sizes are equal.
TEST_P(BriskenPanels, StandWhereTheyBelongWithTheirFont) {
  gas::testing::expectPanelPlacedAsDesigned(showOnDesktop(), *form, GetParam());
}

// picH(1) shows its prompts at 14 points from the start; picL has no frame.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, BriskenPanels,
    ::testing::Values(PanelRow{"picH2", [](BriskenWindow& f) -> auto& { return f.picH2; }, {3, 3, 228, 219}, {224, 215}, 9.75, true},
                      PanelRow{"picL", [](BriskenWindow& f) -> auto& { return f.picL; }, {3, 223, 227, 32}, {227, 32}, 12, true},
                      PanelRow{"picH1", [](BriskenWindow& f) -> auto& { return f.picH1; }, {2, 254, 234, 219}, {230, 215}, 14, true},
                      PanelRow{"picC", [](BriskenWindow& f) -> auto& { return f.picC; }, {230, 0, 786, 220}, {782, 216}, 14.25, true},
                      PanelRow{"picB", [](BriskenWindow& f) -> auto& { return f.picB; }, {232, 223, 784, 524}, {780, 520}, 14.25, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BriskenWindowTest, WindowHasItsNameClientAreaFontAndCountBar) {
  const gas::MainWindowWidget& view = showOnDesktop();
  EXPECT_EQ(view.objectName(), "Form1");
  // The client area is 1016 by 760, which holds picB's right edge at 232 + 784.
  EXPECT_EQ(view.size(), QSize(1016, 760));
  EXPECT_EQ(view.font().pixelSize(), 16);
  EXPECT_EQ(form->title(), "Brisken — 気体の断熱圧縮/断熱膨張");
  // The count bar runs from 5 to 200 in steps of 1, or 10 a page; it starts at 150, the same count
  // the gas holds.
  const auto* hsbN = qobject_cast<const QScrollBar*>(view.widgetFor(form->hsbN));
  EXPECT_EQ(hsbN->geometry(), QRect(18, 485, 194, 19));
  EXPECT_EQ(hsbN->minimum(), 5);
  EXPECT_EQ(hsbN->maximum(), 200);
  EXPECT_EQ(hsbN->singleStep(), 1);
  EXPECT_EQ(hsbN->pageStep(), 10);
  EXPECT_EQ(hsbN->value(), 150);
  EXPECT_EQ(form->gas().N, 150);
}

TEST_F(BriskenWindowTest, ColoursOfTheButtonsLabelsAndMoleculeBox) {
  const gas::MainWindowWidget& view = showOnDesktop();
  // The lavender face is set on btnPause and btnDsp alone; GetSource keeps the application's own
  // palette.
  const QColor lavender(192, 192, 255);
  EXPECT_EQ(view.widgetFor(form->btnPause)->palette().color(QPalette::Button), lavender);
  EXPECT_EQ(view.widgetFor(form->btnDsp)->palette().color(QPalette::Button), lavender);
  EXPECT_EQ(view.widgetFor(form->lblMsg)->palette().color(QPalette::WindowText), kDarkBlue);
  EXPECT_EQ(view.widgetFor(form->GetSource)->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Window));
  EXPECT_EQ(view.widgetFor(form->GetSource)->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::WindowText));
  EXPECT_EQ(form->picB.box().BackColor(), QColor(96, 96, 96));
}

TEST_F(BriskenWindowTest, TabGoesThroughTheFocusableControlsInTheWindowsDesignOrder) {
  // Tab follows the design order, not the controls' order on screen.
  gas::testing::expectTabOrder(showOnDesktop(), {&form->picB, &form->btnEnd, &form->btnStart, &form->btnPause,
                                                 &form->lblN, &form->txtN, &form->picH1, &form->picC, &form->picH2,
                                                 &form->btnDsp, &form->hsbN, &form->cmdSpeed, &form->picL,
                                                 &form->lblMsg, &form->lblPercent, &form->GetSource});
}

TEST_F(BriskenWindowTest, BoxIsFixedFromTheMoleculeBoxInterior) {
  EXPECT_EQ(form->moleculeBox().width, 780);
  EXPECT_EQ(form->moleculeBox().height, 520);
  // Worked: 780 / 16 - 1 = 47.75 units wide and 520 / 16 - 1 = 31.5 units high.
  EXPECT_DOUBLE_EQ(form->gas().LX, 780 / 16.0 - 1);
  EXPECT_DOUBLE_EQ(form->gas().LY0, 520 / 16.0 - 1);
  EXPECT_DOUBLE_EQ(form->gas().LY, form->gas().LY0);
  // With the piston's top speed a two-hundredth of LY0, a stroke of 0.7 of the height lasts 140
  // time units, under the fixture's limit of 200.
  EXPECT_DOUBLE_EQ(form->gas().vpmax, form->gas().LY0 / 200);
  // With the piston at the top, the gas fills the full 520 rows.
  EXPECT_EQ(form->currentHeight(), 520);
}

TEST_F(BriskenWindowTest, IntroductionNamesTheExperimentAndPromptsForTheCount) {
  const gas::TextPanel& c = form->picCText;
  // The heading sits at y -0.5 in 1.2 times the body size, so 14.25 * 1.2 = 17.1 points.
  EXPECT_EQ(c.text(-0.5), std::string("      《 気体の断熱圧縮/断熱膨張 》"));
  EXPECT_EQ(c.colour(-0.5), kDarkBlue);
  EXPECT_DOUBLE_EQ(c.fontSize(-0.5), 14.25 * 1.2);
  const char* const lines[] = {
      "気体を断熱圧縮 (あるいは) 断熱膨張すると，",
      "気体分子の振舞いはどう変わるでしょうか ? ",
      " ･･･ その様子をシミュレーションにより観察しましょう。",
      "このプログラムは，気体分子を剛体球と考えて，",
      "弾性衝突を正確に取扱うことにより，",
      "シミュレーションを実行します。",
  };
  // The body lines are addressed by their y, from 1 to 6, not by index.
  for (int line = 1; line <= 6; ++line) {
    EXPECT_EQ(c.text(line), std::string(lines[line - 1]));
    EXPECT_EQ(c.colour(line), gas::buttonTextColour());
    EXPECT_DOUBLE_EQ(c.fontSize(line), 14.25);
  }
  // picC's scale runs from -1 to 7.2 downward, which holds the heading at -0.5 and the lines down
  // to 6.
  EXPECT_DOUBLE_EQ(form->picC.box().ScaleLeft(), -3);
  EXPECT_DOUBLE_EQ(form->picC.box().ScaleTop(), -1);
  EXPECT_DOUBLE_EQ(form->picC.box().ScaleWidth(), 63);
  EXPECT_DOUBLE_EQ(form->picC.box().ScaleHeight(), 8.2);

  const gas::TextPanel& h1 = form->picH1Text;
  const char* const prompts[] = {"気体分子の個数を", "指定して，", "開始ボタンを", "押して下さい。"};
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(h1.text(line), std::string(prompts[line]));
    EXPECT_DOUBLE_EQ(h1.fontSize(line), 14);
  }
  // Inside the frame both histogram panels show the system button face, not a fixed colour.
  EXPECT_EQ(pixelAt(form->picH1, 2, 200), gas::buttonFaceColour());
  EXPECT_EQ(pixelAt(form->picH2, 2, 200), gas::buttonFaceColour());
  EXPECT_DOUBLE_EQ(form->picH1.box().ScaleLeft(), -0.5);
  EXPECT_DOUBLE_EQ(form->picH1.box().ScaleWidth(), 13);
  EXPECT_DOUBLE_EQ(form->picH1.box().ScaleHeight(), 6.3);
}

TEST_F(BriskenWindowTest, CaptionStripNamesTheVelocityComponentsInDarkBlue) {
  reach(Stage::RealRun);
  // More than 100 dark-blue pixels in the strip show that its caption was drawn in the real run.
  ASSERT_TRUE(shown(form->picL));
  EXPECT_GT(countPixels(form->picL, kDarkBlue), 100);
}

}  // namespace
}  // namespace brisken::testing
