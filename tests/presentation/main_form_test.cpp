/*
 * Drives MainForm through ProgramWindow, a minimal subclass for each of the three programs. It
 * places the count box, scroll bar and buttons and records start clicks and proposed counts. Tests
 * send keystrokes, input method commits and mouse clicks, then read back the box text, the bar
 * value, the proposed counts and the programEnded signal. The rules checked differ by program:
 * which keys end the program, whether Enter starts a run, how a typed count is read and where the
 * speed dialog opens. Because construction clears proposed, every test sees only the counts its
 * own actions cause.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "presentation/main_form.h"

namespace gas {
namespace {

// Captions set on the start button; Brisken uses the forms without the space, before and during a
// real run.
const QString kStartCaption = QStringLiteral("開 始");
const QString kRealRunCaption = QStringLiteral("終 了");
const QString kBriskenStartCaption = QStringLiteral("開始");
const QString kBriskenRealRunCaption = QStringLiteral("終了");

// The smallest program window: it lays the common controls out and records what the frame asks of it.
class ProgramWindow : public MainForm {
 public:
  // proposed is cleared after setValue(50), so any count proposed while the window is set up is
  // not recorded.
  explicit ProgramWindow(Program program) : MainForm(gas::variant(program), 320, 120) {
    txtN->setGeometry(10, 10, 60, 30);
    hsbN->setGeometry(80, 15, 150, 20);
    btnStart->setGeometry(10, 50, 80, 30);
    btnEnd->setGeometry(100, 50, 80, 30);
    cmdSpeed->setGeometry(190, 50, 120, 30);
    btnStart->setText(program == Program::Brisken ? kBriskenStartCaption : kStartCaption);
    hsbN->setValue(50);
    proposed.clear();
  }

  // Start is replaced by a counter, so tests can see whether Enter or a click would have started a
  // run.
  void btnStart_Click() override { ++starts; }
  void countProposed(int n) override { proposed.push_back(n); }
  // Tests set locked to mimic a run that holds the count, which makes the form put the running
  // count back into the box.
  bool countLocked() const override { return locked; }

  // Brisken hides its start button for the whole real run.
  void showRealRun() {
    const bool brisken = variant.program == Program::Brisken;
    btnStart->setText(brisken ? kBriskenRealRunCaption : kRealRunCaption);
    if (brisken) btnStart->hide();
  }

  int starts = 0;
  std::vector<int> proposed;
  bool locked = false;
};

std::string programName(Program program) { return std::string(variant(program).name); }

class MainFormTest : public ::testing::TestWithParam<Program> {
 protected:
  // Keys go to the focused widget, so the window must be shown, exposed and active before any key
  // click; focus starts in the count box.
  void SetUp() override {
    window = std::make_unique<ProgramWindow>(GetParam());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    window->txtN->setFocus();
  }

  // Falls back to the window itself when nothing inside it has focus, so the key still reaches the
  // form's own key handling.
  void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window.get();
    QTest::keyClick(focus, key, modifiers);
  }

  std::unique_ptr<ProgramWindow> window;
};

INSTANTIATE_TEST_SUITE_P(Programs, MainFormTest,
                         ::testing::Values(Program::Brisken, Program::Corvale, Program::Lunsett),
                         [](const auto& info) { return programName(info.param); });

TEST_P(MainFormTest, TypedCountsMoveTheScrollBarOnlyWhenValid) {
  window->txtN->clear();
  // Each row gives the key, the text after it and the bar value after it. Text outside 5 to 200
  // leaves the bar alone: 1 keeps 50, backspacing to 1 or empty keeps 15, and 201 keeps 20. Every
  // valid change is proposed, so backspacing 150 to 15 proposes 15 again and backspacing 201 to 20
  // proposes 20 again.
  const struct {
    Qt::Key key;
    const char* text;
    int scrollBar;
  } keystrokes[] = {{Qt::Key_1, "1", 50},          {Qt::Key_5, "15", 15},         {Qt::Key_0, "150", 150},
                    {Qt::Key_Backspace, "15", 15}, {Qt::Key_Backspace, "1", 15},  {Qt::Key_Backspace, "", 15},
                    {Qt::Key_2, "2", 15},          {Qt::Key_0, "20", 20},         {Qt::Key_1, "201", 20},
                    {Qt::Key_Backspace, "20", 20}, {Qt::Key_0, "200", 200}};
  for (const auto& k : keystrokes) {
    QTest::keyClick(window->txtN, k.key);
    EXPECT_EQ(window->txtN->text(), QString::fromLatin1(k.text)) << "the text stays as typed";
    EXPECT_EQ(window->hsbN->value(), k.scrollBar) << k.text;
  }
  EXPECT_EQ(window->proposed, (std::vector<int>{15, 150, 15, 20, 20, 200}));
}

TEST_P(MainFormTest, FullwidthDigitsFromAnInputMethodReadAsDigits) {
  window->txtN->clear();
  QInputMethodEvent commit;
  // Fullwidth digits stay in the box as committed but read as 150 for both the bar and startCount.
  commit.setCommitString(QStringLiteral("１５０"));
  QApplication::sendEvent(window->txtN, &commit);
  EXPECT_EQ(window->txtN->text(), QStringLiteral("１５０"));
  EXPECT_EQ(window->hsbN->value(), 150);
  EXPECT_EQ(window->startCount(), 150);
}

TEST_P(MainFormTest, ScrollBarWritesItsValueIntoTheBox) {
  for (int value = 5; value <= 200; ++value) {
    window->hsbN->setValue(value);
    ASSERT_EQ(window->txtN->text(), QString::number(value));
  }
  // A page step down from 200 gives 190, so the box also follows slider actions, not just
  // setValue.
  window->hsbN->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(window->txtN->text(), QStringLiteral("190"));
}

TEST_P(MainFormTest, ArrowKeysStepTheCountWithinItsRange) {
  // Left and Right move by one within 5 to 200 only when the text reads as a number. So 5 stays 5
  // and 200 stays 200, while 300 steps to 299 from outside the range. Empty or non-numeric text is
  // left untouched, and fullwidth 10 is read and rewritten in plain digits as 11.
  const struct {
    const char* text;
    Qt::Key key;
    const char* after;
  } table[] = {{"5", Qt::Key_Left, "5"},       {"6", Qt::Key_Left, "5"},     {"199", Qt::Key_Right, "200"},
               {"200", Qt::Key_Right, "200"},  {"150", Qt::Key_Left, "149"}, {"300", Qt::Key_Left, "299"},
               {"abc", Qt::Key_Right, "abc"},  {"7a", Qt::Key_Right, "7a"},  {"１０", Qt::Key_Right, "11"},
               {"", Qt::Key_Right, ""}};
  for (const auto& row : table) {
    window->txtN->setText(QString::fromUtf8(row.text));
    pressOnFocus(row.key);
    EXPECT_EQ(window->txtN->text(), QString::fromUtf8(row.after)) << row.text;
  }
}

// A focused button or scroll bar may pass the arrow on to the window, or act on it itself: either way the
// count moves by exactly one step.
TEST_P(MainFormTest, AnArrowStepsTheCountOnceWhateverHasTheFocus) {
  // The bar is reset to 150 for each focus, so every case expects 151.
  for (QWidget* focus : std::initializer_list<QWidget*>{window->btnStart, window->hsbN, window->cmdSpeed}) {
    window->hsbN->setValue(150);
    focus->setFocus();
    pressOnFocus(Qt::Key_Right);
    EXPECT_EQ(window->txtN->text(), QStringLiteral("151")) << focus->metaObject()->className();
    EXPECT_EQ(window->hsbN->value(), 151);
  }
}

TEST_P(MainFormTest, ArrowKeysAreIdleWhileTheStartButtonIsHidden) {
  window->txtN->setText(QStringLiteral("150"));
  // Hiding the start button alone disables stepping, with no real run shown.
  window->btnStart->hide();
  pressOnFocus(Qt::Key_Right);
  EXPECT_EQ(window->txtN->text(), QStringLiteral("150"));
}

TEST_P(MainFormTest, KeysAreDiscardedDuringARealRun) {
  window->txtN->setText(QStringLiteral("150"));
  // For every program the caption changes, and for Brisken the button is also hidden. Typed text,
  // Backspace, arrows and an input method commit must then all leave box and bar unchanged.
  window->showRealRun();
  QTest::keyClicks(window->txtN, QStringLiteral("9x"));
  pressOnFocus(Qt::Key_Backspace);
  pressOnFocus(Qt::Key_Left);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("７"));
  QApplication::sendEvent(window->txtN, &commit);
  EXPECT_EQ(window->txtN->text(), QStringLiteral("150"));
  EXPECT_EQ(window->hsbN->value(), 150);
}

TEST_P(MainFormTest, ACountPastedDuringARealRunIsNotProposed) {
  window->showRealRun();
  // setText sends no key events, so this checks that a text change alone proposes nothing during a
  // run.
  window->txtN->setText(QStringLiteral("77"));
  EXPECT_TRUE(window->proposed.empty());
}

TEST_P(MainFormTest, TypingReachesTheBoxOutsideARealRun) {
  window->txtN->setText(QStringLiteral("15"));
  // With only two characters, Brisken's move of the caret after the third character still leaves
  // it at the end, so every program gives 150.
  window->txtN->setCursorPosition(2);
  QTest::keyClicks(window->txtN, QStringLiteral("0"));
  EXPECT_EQ(window->txtN->text(), QStringLiteral("150"));
}

TEST_P(MainFormTest, ClosingTheWindowMidRunStopsTheClock) {
  // Closing while frameClock runs must stop it and emit programEnded exactly once.
  QSignalSpy ended(window.get(), &MainForm::programEnded);
  window->frameClock.start();
  window->close();
  EXPECT_FALSE(window->frameClock.isRunning());
  EXPECT_EQ(ended.count(), 1);
}

TEST_P(MainFormTest, RestartButtonRequestsARestart) {
  QTest::mouseClick(window->btnEnd, Qt::LeftButton);
  EXPECT_TRUE(window->restart_req);
}

TEST_P(MainFormTest, SpeedDialogOpensAtItsPlaceAndItsFactorIsKept) {
  const QTemporaryDir folder;
  // Both SpeedSetting folders are a fresh temporary folder, so the factor saved by the dialog is
  // read back from there.
  window->speedSetting = SpeedSetting(folder.path(), folder.path());
  window->move(100, 60);
  const QRect frame = window->frameGeometry();
  // The dialog opens at 20% of the frame's width and 10% of its height; only for Lunsett is that
  // offset added to the frame's top-left corner.
  QPoint expected(qRound(0.2 * frame.width()), qRound(0.1 * frame.height()));
  if (GetParam() == Program::Lunsett) expected += frame.topLeft();

  QPoint shownAt;
  // The dialog is modal, so mouseClick does not return until it closes; the zero-delay timer runs
  // inside its event loop to record its position and close it.
  QTimer::singleShot(0, [&shownAt] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    shownAt = dialog->pos();
    dialog->close();
  });
  // A factor of 0.3333 must come back as 0.33, both in the window and in the saved setting.
  window->speedFactor = 0.3333;
  QTest::mouseClick(window->cmdSpeed, Qt::LeftButton);
  EXPECT_EQ(shownAt, expected);
  EXPECT_DOUBLE_EQ(window->speedFactor, 0.33);
  EXPECT_DOUBLE_EQ(window->speedSetting.load(), 0.33);
}

TEST_P(MainFormTest, WindowHasTheProgramsClientSize) {
  EXPECT_EQ(window->size(), QSize(320, 120));
  // Equal minimum and maximum sizes keep the window at the program's fixed client size.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

struct EndKeyCase {
  Program program;
  bool realRun;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // Whether the key must emit programEnded, hide the window and stop the clock.
  bool ends;
};

class EndKeys : public ::testing::TestWithParam<EndKeyCase> {};

TEST_P(EndKeys, EndTheProgramByEachProgramsRule) {
  const EndKeyCase& c = GetParam();
  ProgramWindow window(c.program);
  window.show();
  window.btnStart->setFocus();
  if (c.realRun) window.showRealRun();
  // The clock is started so that a stop caused by the key can be seen.
  window.frameClock.start();
  QSignalSpy ended(&window, &MainForm::programEnded);
  QTest::keyClick(window.focusWidget(), c.key, c.modifiers);
  EXPECT_EQ(ended.count(), c.ends ? 1 : 0);
  EXPECT_EQ(window.isVisible(), !c.ends);
  EXPECT_EQ(window.frameClock.isRunning(), !c.ends);
}

// Brisken and Corvale end on Escape or Ctrl+Z only outside a real run, whereas Lunsett ends on
// them during a run too. A plain Z ends nothing. Cases are named by their index.
INSTANTIATE_TEST_SUITE_P(
    MainForm, EndKeys,
    ::testing::Values(EndKeyCase{Program::Brisken, false, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{Program::Brisken, false, Qt::Key_Z, Qt::ControlModifier, true},
                      EndKeyCase{Program::Brisken, true, Qt::Key_Escape, Qt::NoModifier, false},
                      EndKeyCase{Program::Brisken, true, Qt::Key_Z, Qt::ControlModifier, false},
                      EndKeyCase{Program::Corvale, false, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{Program::Corvale, false, Qt::Key_Z, Qt::ControlModifier, true},
                      EndKeyCase{Program::Corvale, true, Qt::Key_Escape, Qt::NoModifier, false},
                      EndKeyCase{Program::Corvale, true, Qt::Key_Z, Qt::ControlModifier, false},
                      EndKeyCase{Program::Lunsett, false, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{Program::Lunsett, true, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{Program::Lunsett, true, Qt::Key_Z, Qt::ControlModifier, true},
                      EndKeyCase{Program::Lunsett, false, Qt::Key_Z, Qt::NoModifier, false},
                      EndKeyCase{Program::Corvale, false, Qt::Key_Z, Qt::NoModifier, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(MainFormKeys, EnterStartsOnlyBriskensRun) {
  for (Program program : {Program::Brisken, Program::Corvale, Program::Lunsett}) {
    ProgramWindow window(program);
    window.show();
    window.txtN->setFocus();
    QTest::keyClick(window.txtN, Qt::Key_Return);
    EXPECT_EQ(window.starts, program == Program::Brisken ? 1 : 0) << programName(program);
  }
}

TEST(MainFormKeys, EnterDuringBriskensRealRunPressesTheFocusedButtonOnly) {
  ProgramWindow window(Program::Brisken);
  // The extra button stands for another button focused during the run: Enter must click it and
  // must not start a run.
  auto* btnDsp = new QPushButton(&window);
  QSignalSpy pressed(btnDsp, &QPushButton::clicked);
  window.show();
  window.showRealRun();
  btnDsp->setFocus();
  QTest::keyClick(btnDsp, Qt::Key_Return);
  EXPECT_EQ(window.starts, 0);
  EXPECT_EQ(pressed.count(), 1);
}

TEST(MainFormKeys, BriskenPutsTheCaretAfterTheThirdCharacterBeforeTheBoxSeesTheKey) {
  ProgramWindow window(Program::Brisken);
  window.show();
  window.txtN->setFocus();
  window.txtN->setText(QStringLiteral("12345"));
  window.txtN->setCursorPosition(0);
  // With the caret at 0, Brisken moves it after the third character before the key lands, so 9
  // goes between 3 and 4.
  QTest::keyClicks(window.txtN, QStringLiteral("9"));
  EXPECT_EQ(window.txtN->text(), QStringLiteral("123945"));
  window.txtN->setText(QStringLiteral("15"));
  window.txtN->setCursorPosition(0);
  QTest::keyClick(window.txtN, Qt::Key_Home);
  EXPECT_EQ(window.txtN->cursorPosition(), 0) << "Home moves the caret after it was put at the end";
}

TEST(MainFormKeys, BriskensLockedBoxReturnsToTheRunningCount) {
  ProgramWindow window(Program::Brisken);
  // While locked, any text put into the box is replaced by gas.N, and the bar keeps the 50 set at
  // construction.
  window.gas.N = 150;
  window.locked = true;
  window.txtN->setText(QStringLiteral("99"));
  EXPECT_EQ(window.txtN->text(), QStringLiteral("150"));
  EXPECT_EQ(window.hsbN->value(), 50);
}

// Keys sent to a separate top-level widget must not reach the form: Escape ends nothing and the
// typed digits stay in that widget.
TEST(MainFormKeys, KeysOfOtherWindowsAreLeftAlone) {
  ProgramWindow window(Program::Lunsett);
  window.show();
  QLineEdit elsewhere;
  elsewhere.show();
  QSignalSpy ended(&window, &MainForm::programEnded);
  QTest::keyClick(&elsewhere, Qt::Key_Escape);
  QTest::keyClicks(&elsewhere, QStringLiteral("12"));
  EXPECT_EQ(ended.count(), 0);
  EXPECT_EQ(elsewhere.text(), QStringLiteral("12"));
}

TEST(MainFormCount, ReadingATypedCountByEachProgramsRule) {
  const std::optional<int> none;
  // Brisken reads a leading number and gives 0 when there is none, so 7a reads 7 and abc reads 0;
  // the others reject trailing text. In these rows 12.5 reads 12 and 13.5 reads 14, so halves go
  // to the even neighbour. 40000 is accepted only by Brisken, and larger values are refused by all
  // programs.
  const struct {
    const char* text;
    std::optional<int> brisken;
    std::optional<int> others;
  } table[] = {
      {"150", 150, 150},   {" 7", 7, 7},          {"7 ", 7, 7},      {"7a", 7, none},       {"abc", 0, none},
      {"", 0, none},       {"12.5", 12, 12},      {"13.5", 14, 14},  {"１５０", 150, 150}, {"1e2", 100, 100},
      {"1 5", 15, none},   {"-3", -3, -3},        {"40000", 40000, none},                  {"99999999999", none, none},
      {"1e400", none, none}, {"12e", 12, none},   {".5", 0, 0},      {"　８", 8, 8},
  };
  for (const auto& row : table) {
    const QString text = QString::fromUtf8(row.text);
    EXPECT_EQ(MainForm::readCount(Program::Brisken, text), row.brisken) << row.text;
    EXPECT_EQ(MainForm::readCount(Program::Corvale, text), row.others) << row.text;
    EXPECT_EQ(MainForm::readCount(Program::Lunsett, text), row.others) << row.text;
  }
}

TEST(MainFormCount, StartTakesOnlyAWholeNumberFrom5To200) {
  // startCount is stricter than readCount: every program refuses 12.5 and -7 and anything outside
  // 5 to 200, even where readCount gives a number.
  const struct {
    const char* text;
    std::optional<int> count;
  } table[] = {{"4", std::nullopt},   {"5", 5},          {"200", 200},           {"201", std::nullopt},
               {"", std::nullopt},    {"abc", std::nullopt}, {"12.5", std::nullopt}, {"１０", 10},
               {" 7 ", 7},            {"-7", std::nullopt},  {"7a", std::nullopt},   {"99999999999", std::nullopt}};
  for (Program program : {Program::Brisken, Program::Corvale, Program::Lunsett}) {
    ProgramWindow window(program);
    for (const auto& row : table) {
      window.txtN->setText(QString::fromUtf8(row.text));
      EXPECT_EQ(window.startCount(), row.count) << programName(program) << " " << row.text;
    }
  }
}

}  // namespace
}  // namespace gas
