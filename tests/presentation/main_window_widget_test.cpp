/*
 * Tests drive the desktop main window widget under three programs' window rules (brisken, corvale,
 * lunsett) through a minimal MainWindow subclass. They use QTest to send keystrokes, input-method
 * commits, mouse clicks and scroll bar moves, and check the count box, the scroll bar, the
 * proposed counts, ending, restart, the frame clock, the speed dialog and the stored speed files.
 * ProgramCore records what the frame asks of it and ClosingHost closes the widget when the program
 * ends. ProgramWindow builds platform, host, core and widget in that order and looks up the Qt
 * widget behind each common control. Parameterized suites repeat checks across the rule sets, and
 * the remaining tests pin behaviour that differs between programs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "adiabatic/brisken_rules.h"
#include "core/main_window.h"
#include "equilibrium/corvale_rules.h"
#include "free_expansion/lunsett_rules.h"
#include "presentation/main_window_widget.h"
#include "presentation/qt_text.h"
#include "presentation/speed_dialog_widget.h"
#include "presentation/speed_setting.h"
#include "tests/presentation/unreadable_file.h"
#include "tests/support/programs.h"
#include "tests/support/recording_platform.h"

namespace gas {
namespace {

using testing::RecordingPlatform;

const QString kStartCaption = QStringLiteral("開 始");
const QString kRealRunCaption = QStringLiteral("終 了");
const QString kBriskenStartCaption = QStringLiteral("開始");
const QString kBriskenRealRunCaption = QStringLiteral("終了");

// The common controls under each program's rules.
struct ProgramRules {
  std::string name;
  WindowRules rules;
  // When true, showRealRun hides btnStart, and a hidden start button makes arrow keys idle.
  bool startHiddenDuringRealRun;
};

// Of the three rule sets, only brisken's hides the start button during a real run.
const ProgramRules kBrisken{"brisken", brisken::kWindowRules, true};
const ProgramRules kCorvale{"corvale", corvale::kWindowRules, false};
const ProgramRules kLunsett{"lunsett", lunsett::kWindowRules, false};

// The smallest program window: it lays the common controls out and records what the frame asks of it.
class ProgramCore : public MainWindow {
 public:
  // Places the common controls at fixed rectangles and sets the scroll bar to 50, then clears
  // proposed so tests see only counts proposed by their own input; btnDsp already exists here
  // because default member initializers run before the constructor body.
  ProgramCore(const ProgramRules& program, Platform platform)
      : MainWindow("Form1", gas::variant(Program::Lunsett), program.rules, std::move(platform)), program(program) {
    txtN.place({10, 10, 60, 30});
    hsbN.place({80, 15, 150, 20});
    btnStart.place({10, 50, 80, 30});
    btnEnd.place({100, 50, 80, 30});
    cmdSpeed.place({190, 50, 120, 30});
    btnDsp.place({10, 90, 80, 30});
    // Starting at 50 is why typing "1" in the first test leaves the scroll bar at 50: a count
    // below 5 moves nothing.
    hsbN.setValue(50);
    proposed.clear();
  }

  void load() override {}
  // Reports the flag that only showRealRun sets, so a test decides when the frame sees a real run.
  bool realRunGoingOn() const override { return realRun; }
  void onStartClicked() override { ++starts; }
  void countProposed(int n) override { proposed.push_back(n); }

  // Stands in for the program entering a real run: the flag flips and, under rules that ask for
  // it, the start button goes.
  void showRealRun() {
    realRun = true;
    if (program.startHiddenDuringRealRun) btnStart.hide();
  }
  // Exposes setMoleculeCount so brisken's locked-box test can give the running count the box
  // returns to.
  void setCount(int n) { setMoleculeCount(n); }

  const ProgramRules program;
  bool realRun = false;
  int starts = 0;
  std::vector<int> proposed;
  // A button of the program's own, as Brisken's btnDsp.
  Control& btnDsp = addControl("btnDsp", ControlKind::Button);
};

// Ends the program as the desktop does: the window closes.
class ClosingHost final : public ProgramHost {
 public:
  // Counts each end and closes the widget once one is attached, so end-key tests can check
  // visibility and the frame clock.
  void endProgram() override {
    ++ends;
    if (window) window->close();
  }
  // Null until ProgramWindow's constructor attaches the widget, which exists only after core.
  QWidget* window = nullptr;
  int ends = 0;
};

// The program's core on the desktop, with the common controls' widgets at hand.
class ProgramWindow {
 public:
  // Member order matters: platform and host are built before core because platformWith reads both,
  // and widget needs core, so reordering the fields would use them before construction.
  explicit ProgramWindow(const ProgramRules& program, SettingsStore* settings = nullptr)
      : core(program, platformWith(settings)), widget(core) {
    host.window = &widget;
  }

  void show() { widget.show(); }
  void showRealRun() { core.showRealRun(); }
  void setCount(int n) { core.setCount(n); }
  // Empty unless the box holds a whole number from 5 to 200, as the start-count table checks.
  std::optional<int> startCount() const { return core.startCount(); }
  double speedFactor() const { return core.speedFactor(); }
  bool restartRequested() const { return core.restartRequested(); }
  FrameClock& frameClock() { return core.frameClock(); }
  QWidget* focusWidget() const { return widget.focusWidget(); }
  bool isVisible() const { return widget.isVisible(); }
  SpeedDialogWidget* speedDialog() const { return widget.speedDialog(); }

  RecordingPlatform platform;
  ClosingHost host;
  ProgramCore core;
  MainWindowWidget widget;
  // Each common control's Qt widget, looked up after widget is built; qobject_cast gives null if
  // the control maps to another widget class.
  QLineEdit* const txtN = qobject_cast<QLineEdit*>(widget.widgetFor(core.txtN));
  QScrollBar* const hsbN = qobject_cast<QScrollBar*>(widget.widgetFor(core.hsbN));
  QPushButton* const btnStart = qobject_cast<QPushButton*>(widget.widgetFor(core.btnStart));
  QPushButton* const btnEnd = qobject_cast<QPushButton*>(widget.widgetFor(core.btnEnd));
  QPushButton* const cmdSpeed = qobject_cast<QPushButton*>(widget.widgetFor(core.cmdSpeed));
  QPushButton* const btnDsp = qobject_cast<QPushButton*>(widget.widgetFor(core.btnDsp));
  // References into core so tests read the recorded starts and proposals directly.
  std::vector<int>& proposed = core.proposed;
  int& starts = core.starts;

 private:
  // Keeps the recording platform's services but routes ending to ClosingHost, and swaps in a
  // settings store only when one is given.
  Platform platformWith(SettingsStore* settings) {
    Platform p = platform.platform();
    p.host = &host;
    if (settings) p.settings = settings;
    return p;
  }
};

class MainWindowTest : public ::testing::TestWithParam<ProgramRules> {
 protected:
  // Waits for the window to be exposed and activates it before focusing the box, so key clicks
  // reach a focused widget as a user's would.
  void SetUp() override {
    window = std::make_unique<ProgramWindow>(GetParam());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->widget));
    window->widget.activateWindow();
    window->txtN->setFocus();
  }

  // Sends the key to whatever holds the focus, falling back to the window itself when nothing
  // does.
  void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = window->focusWidget() ? window->focusWidget() : &window->widget;
    QTest::keyClick(focus, key, modifiers);
  }

  std::unique_ptr<ProgramWindow> window;
};

INSTANTIATE_TEST_SUITE_P(Programs, MainWindowTest,
                         ::testing::Values(kBrisken, kCorvale, kLunsett),
                         [](const auto& info) { return info.param.name; });

// Trace: "1" is below 5 so the bar stays at 50 and nothing is proposed; "15" and "150" move it;
// "1", "" and "2" leave it at 15; "201" is above 200 so it stays at 20. Every valid text is
// proposed again, even "20" after backspace when the bar did not move.
TEST_P(MainWindowTest, TypedCountsMoveTheScrollBarOnlyWhenValid) {
  window->txtN->clear();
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

// Fullwidth digits committed by an input method count as 150, while the box keeps the fullwidth
// text as committed.
TEST_P(MainWindowTest, FullwidthDigitsFromAnInputMethodReadAsDigits) {
  window->txtN->clear();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("１５０"));
  QApplication::sendEvent(window->txtN, &commit);
  EXPECT_EQ(window->txtN->text(), QStringLiteral("１５０"));
  EXPECT_EQ(window->hsbN->value(), 150);
  EXPECT_EQ(window->startCount(), 150);
}

// Each value is written as plain decimal; from 200 a page step down shows 190, a page step of 10.
TEST_P(MainWindowTest, ScrollBarWritesItsValueIntoTheBox) {
  for (int value = 5; value <= 200; ++value) {
    window->hsbN->setValue(value);
    ASSERT_EQ(window->txtN->text(), QString::number(value));
  }
  window->hsbN->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(window->txtN->text(), QStringLiteral("190"));
}

// Arrows step the box text within 5 to 200: "300" steps down to 299, text that is not a number or
// is empty stays, and fullwidth "１０" steps to "11" in plain digits.
TEST_P(MainWindowTest, ArrowKeysStepTheCountWithinItsRange) {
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
TEST_P(MainWindowTest, AnArrowStepsTheCountOnceWhateverHasTheFocus) {
  // Each pass starts from 150 so any extra or missing step shows as a value other than 151.
  for (QWidget* focus : std::initializer_list<QWidget*>{window->btnStart, window->hsbN, window->cmdSpeed}) {
    window->hsbN->setValue(150);
    focus->setFocus();
    pressOnFocus(Qt::Key_Right);
    EXPECT_EQ(window->txtN->text(), QStringLiteral("151")) << focus->metaObject()->className();
    EXPECT_EQ(window->hsbN->value(), 151);
  }
}

// Hiding the start button, as brisken does during a real run, makes arrows leave the count alone.
TEST_P(MainWindowTest, ArrowKeysAreIdleWhileTheStartButtonIsHidden) {
  window->txtN->setText(QStringLiteral("150"));
  window->core.btnStart.hide();
  pressOnFocus(Qt::Key_Right);
  EXPECT_EQ(window->txtN->text(), QStringLiteral("150"));
}

// Typed characters, backspace, arrows and input-method commits are all dropped while a real run
// goes on.
TEST_P(MainWindowTest, KeysAreDiscardedDuringARealRun) {
  window->txtN->setText(QStringLiteral("150"));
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

// Text set by the program rather than typed during a real run is not proposed.
TEST_P(MainWindowTest, ACountPastedDuringARealRunIsNotProposed) {
  window->showRealRun();
  window->txtN->setText(QStringLiteral("77"));
  EXPECT_TRUE(window->proposed.empty());
}

TEST_P(MainWindowTest, TypingReachesTheBoxOutsideARealRun) {
  window->txtN->setText(QStringLiteral("15"));
  window->txtN->setCursorPosition(2);
  QTest::keyClicks(window->txtN, QStringLiteral("0"));
  EXPECT_EQ(window->txtN->text(), QStringLiteral("150"));
}

// Closing the window stops a running frame clock and ends the program exactly once.
TEST_P(MainWindowTest, ClosingTheWindowMidRunStopsTheClock) {
  window->frameClock().start();
  window->widget.close();
  EXPECT_FALSE(window->frameClock().isRunning());
  EXPECT_EQ(window->host.ends, 1);
}

TEST_P(MainWindowTest, RestartButtonRequestsARestart) {
  QTest::mouseClick(window->btnEnd, Qt::LeftButton);
  EXPECT_TRUE(window->restartRequested());
}

// A single temporary folder serves as both the program folder and the configuration folder,
// holding 0.3333.
TEST_P(MainWindowTest, SpeedDialogOpensAtItsPlaceAndTheChosenFactorIsKept) {
  const QTemporaryDir folder;
  QFile stored(folder.filePath(QStringLiteral("HD.spd")));
  ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
  stored.write("0.3333\r\n");
  stored.close();
  SpeedSetting setting(folder.path(), folder.path());
  ProgramWindow window(GetParam(), &setting);
  window.show();
  window.widget.move(100, 60);
  const QRect frame = window.widget.frameGeometry();
  // The dialog opens at a fifth of the frame's width and a tenth of its height, e.g. x 200 for a
  // frame 1000 wide, offset by the frame's top-left only when the rules anchor it to the window.
  QPoint expected(qRound(0.2 * frame.width()), qRound(0.1 * frame.height()));
  if (GetParam().rules.speedDialogAnchor == DialogAnchor::Window) expected += frame.topLeft();

  QTest::mouseClick(window.cmdSpeed, Qt::LeftButton);
  SpeedDialogWidget* dialog = window.speedDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->pos(), expected);
  // 0.3333 puts the thumb at 0.33; one step on shows 0.34.
  QTest::keyClick(dialog->speedBar(), Qt::Key_Right);
  dialog->close();
  // Closing clears the window's dialog pointer, and the new factor is both kept and written, so a
  // fresh SpeedSetting reads 0.34.
  EXPECT_EQ(window.speedDialog(), nullptr);
  EXPECT_DOUBLE_EQ(window.speedFactor(), 0.34);
  EXPECT_DOUBLE_EQ(SpeedSetting(folder.path(), folder.path()).loadFactor(), 0.34);
}

// Minimum equal to maximum size means the window cannot be resized.
TEST_P(MainWindowTest, WindowHasTheProgramsClientSize) {
  EXPECT_EQ(window->widget.size(), QSize(1016, 760));
  EXPECT_EQ(window->widget.minimumSize(), window->widget.maximumSize());
}

struct EndKeyCase {
  ProgramRules program;
  bool realRun;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool ends;
};

class EndKeys : public ::testing::TestWithParam<EndKeyCase> {};

// The start button has the focus and the frame clock runs; an end must call the host once, hide
// the window and stop the clock, and otherwise all three stay as they were.
TEST_P(EndKeys, EndTheProgramByEachProgramsRule) {
  const EndKeyCase& c = GetParam();
  ProgramWindow window(c.program);
  window.show();
  window.btnStart->setFocus();
  if (c.realRun) window.showRealRun();
  window.frameClock().start();
  QTest::keyClick(window.focusWidget(), c.key, c.modifiers);
  EXPECT_EQ(window.host.ends, c.ends ? 1 : 0);
  EXPECT_EQ(window.isVisible(), !c.ends);
  EXPECT_EQ(window.frameClock().isRunning(), !c.ends);
}

// Brisken and corvale end on Esc or Ctrl+Z only outside a real run, lunsett's cases end during a
// real run too, and a plain Z ends nothing.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, EndKeys,
    ::testing::Values(EndKeyCase{kBrisken, false, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{kBrisken, false, Qt::Key_Z, Qt::ControlModifier, true},
                      EndKeyCase{kBrisken, true, Qt::Key_Escape, Qt::NoModifier, false},
                      EndKeyCase{kBrisken, true, Qt::Key_Z, Qt::ControlModifier, false},
                      EndKeyCase{kCorvale, false, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{kCorvale, false, Qt::Key_Z, Qt::ControlModifier, true},
                      EndKeyCase{kCorvale, true, Qt::Key_Escape, Qt::NoModifier, false},
                      EndKeyCase{kCorvale, true, Qt::Key_Z, Qt::ControlModifier, false},
                      EndKeyCase{kLunsett, false, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{kLunsett, true, Qt::Key_Escape, Qt::NoModifier, true},
                      EndKeyCase{kLunsett, true, Qt::Key_Z, Qt::ControlModifier, true},
                      EndKeyCase{kLunsett, false, Qt::Key_Z, Qt::NoModifier, false},
                      EndKeyCase{kCorvale, false, Qt::Key_Z, Qt::NoModifier, false}),
    [](const auto& info) {
      // Builds names such as "corvaleRealRunCtrlZ" from program, run state, modifier and key.
      const EndKeyCase& c = info.param;
      return c.program.name + (c.realRun ? "RealRun" : "Prepared") + (c.modifiers == Qt::ControlModifier ? "Ctrl" : "") +
             (c.key == Qt::Key_Escape ? "Esc" : "Z");
    });

// Return in the count box starts the run under brisken's rules only; the others record no start.
TEST(MainWindowKeys, EnterStartsOnlyBriskensRun) {
  for (const ProgramRules& program : {kBrisken, kCorvale, kLunsett}) {
    ProgramWindow window(program);
    window.show();
    window.txtN->setFocus();
    QTest::keyClick(window.txtN, Qt::Key_Return);
    EXPECT_EQ(window.starts, program.name == "brisken" ? 1 : 0) << program.name;
  }
}

// During brisken's real run Return clicks the focused btnDsp once and does not start.
TEST(MainWindowKeys, EnterDuringBriskensRealRunPressesTheFocusedButtonOnly) {
  ProgramWindow window(kBrisken);
  int pressed = 0;
  window.core.btnDsp.onClick = [&pressed] { ++pressed; };
  window.show();
  window.showRealRun();
  window.btnDsp->setFocus();
  QTest::keyClick(window.btnDsp, Qt::Key_Return);
  EXPECT_EQ(window.starts, 0);
  EXPECT_EQ(pressed, 1);
}

// Brisken moves the caret after the third character before the box takes the key: "12345" with the
// caret at 0 plus "9" gives "123945". "15" is shorter, so the caret goes to its end, and Home must
// still reach 0.
TEST(MainWindowKeys, BriskenPutsTheCaretAfterTheThirdCharacterBeforeTheBoxSeesTheKey) {
  ProgramWindow window(kBrisken);
  window.show();
  window.txtN->setFocus();
  window.txtN->setText(QStringLiteral("12345"));
  window.txtN->setCursorPosition(0);
  QTest::keyClicks(window.txtN, QStringLiteral("9"));
  EXPECT_EQ(window.txtN->text(), QStringLiteral("123945"));
  window.txtN->setText(QStringLiteral("15"));
  window.txtN->setCursorPosition(0);
  QTest::keyClick(window.txtN, Qt::Key_Home);
  EXPECT_EQ(window.txtN->cursorPosition(), 0) << "Home moves the caret after it was put at the end";
}

// During brisken's real run the box reverts to the running count 150 whatever is set, and the
// scroll bar keeps its 50.
TEST(MainWindowKeys, BriskensLockedBoxReturnsToTheRunningCount) {
  ProgramWindow window(kBrisken);
  window.setCount(150);
  window.showRealRun();
  window.txtN->setText(QStringLiteral("99"));
  EXPECT_EQ(window.txtN->text(), QStringLiteral("150"));
  EXPECT_EQ(window.hsbN->value(), 50);
}

// Keys sent to another top-level window neither end the program nor get swallowed.
TEST(MainWindowKeys, KeysOfOtherWindowsAreLeftAlone) {
  ProgramWindow window(kLunsett);
  window.show();
  QLineEdit elsewhere;
  elsewhere.show();
  QTest::keyClick(&elsewhere, Qt::Key_Escape);
  QTest::keyClicks(&elsewhere, QStringLiteral("12"));
  EXPECT_EQ(window.host.ends, 0);
  EXPECT_EQ(elsewhere.text(), QStringLiteral("12"));
}

// Brisken reads leniently: surrounding spaces go, reading stops at junk ("7a" is 7, "12e" is 12,
// "abc" and "" are 0) and inner spaces vanish ("1 5" is 15). The others reject such text. Both
// round halves to even (12.5 to 12, 13.5 to 14), accept exponents and fullwidth digits, and give
// nothing for "99999999999" or "1e400".
TEST(MainWindowCount, ReadingATypedCountByEachProgramsRule) {
  const std::optional<int> none;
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
    EXPECT_EQ(MainWindow::readCount(kBrisken.rules, coreText(text)), row.brisken) << row.text;
    EXPECT_EQ(MainWindow::readCount(kCorvale.rules, coreText(text)), row.others) << row.text;
    EXPECT_EQ(MainWindow::readCount(kLunsett.rules, coreText(text)), row.others) << row.text;
  }
}

// Start is stricter than readCount: "12.5" is refused although read as 12, and only 5 to 200 pass.
TEST(MainWindowCount, StartTakesOnlyAWholeNumberFrom5To200) {
  const struct {
    const char* text;
    std::optional<int> count;
  } table[] = {{"4", std::nullopt},   {"5", 5},          {"200", 200},           {"201", std::nullopt},
               {"", std::nullopt},    {"abc", std::nullopt}, {"12.5", std::nullopt}, {"１０", 10},
               {" 7 ", 7},            {"-7", std::nullopt},  {"7a", std::nullopt},   {"99999999999", std::nullopt}};
  for (const ProgramRules& program : {kBrisken, kCorvale, kLunsett}) {
    ProgramWindow window(program);
    for (const auto& row : table) {
      window.txtN->setText(QString::fromUtf8(row.text));
      EXPECT_EQ(window.startCount(), row.count) << program.name << " " << row.text;
    }
  }
}

// What the speed setting files hold when the window loads.
struct StoredSpeed {
  const char* name;
  std::optional<QByteArray> besideTheProgram;  // nothing: no file
  std::optional<QByteArray> inTheConfigurationFolder;
  bool unreadableNewerBesideTheProgram;  // and then HD.spd beside the program is newer and cannot be read
  // The factor the window must hold after loading these files.
  double factor;
};

// A way of closing the dialog that leaves the factor where it was.
struct UntouchedClosing {
  const char* name;
  std::function<void(SpeedDialogWidget&)> close;
};

class SpeedDialogClosedUntouched
    : public ::testing::TestWithParam<std::tuple<StoredSpeed, UntouchedClosing>> {};

// Each opening shows the factor rounded to the dialog's scroll positions (2.5 as 2.51, 4 as 3.98, 7 as
// 7.08); closing it without a change must not store that rounded value, nor the default.
TEST_P(SpeedDialogClosedUntouched, LeavesTheFactorAndTheFilesExactlyAsTheyWere) {
  // Both HD.spd files are captured as modification time to the millisecond plus contents, and
  // compared after each of three openings.
  const StoredSpeed& stored = std::get<StoredSpeed>(GetParam());
  const UntouchedClosing& closing = std::get<UntouchedClosing>(GetParam());
  const test::UnreadableFiles unreadableFiles;
  const QTemporaryDir root;
  const QString program = root.filePath(QStringLiteral("program"));
  const QString config = root.filePath(QStringLiteral("config"));
  const auto place = [](const QString& folder) { return QDir(folder).filePath(QStringLiteral("HD.spd")); };
  // Written an hour ago, unless it is the newer file that cannot be read.
  const auto store = [&](const QString& folder, const std::optional<QByteArray>& contents, bool newer) {
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!contents) return;
    QFile file(place(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*contents);
    if (!newer) file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
  };
  store(config, stored.inTheConfigurationFolder, false);
  // The unreadable file beside the program is newer than the configuration folder's 4, and the
  // expected factor of 4 shows it is passed over.
  if (stored.unreadableNewerBesideTheProgram) {
    store(program, QByteArray("2.5\r\n"), true);
    ASSERT_TRUE(test::UnreadableFiles::make(place(program)));
  } else {
    store(program, stored.besideTheProgram, false);
  }
  const auto files = [&] {
    QStringList state;
    for (const QString& folder : {program, config}) {
      const QFileInfo info(place(folder));
      QFile file(place(folder));
      // A missing file records "none", and an unopenable one records "-" as its contents.
      state << (info.exists() ? info.lastModified().toString(Qt::ISODateWithMs) : QStringLiteral("none"))
            << (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("-"));
    }
    return state;
  };
  const QStringList filesBefore = files();

  SpeedSetting setting(program, config);
  ProgramWindow window(kLunsett, &setting);
  // The factor is checked before the window is shown, so it comes from loading alone.
  EXPECT_EQ(window.speedFactor(), stored.factor);
  window.show();
  // Three openings in a row catch drift, where each rounded display would be taken as the new
  // factor.
  for (int opening = 1; opening <= 3; ++opening) {
    QTest::mouseClick(window.cmdSpeed, Qt::LeftButton);
    ASSERT_NE(window.speedDialog(), nullptr);
    closing.close(*window.speedDialog());
    EXPECT_EQ(window.speedDialog(), nullptr);
    EXPECT_EQ(window.speedFactor(), stored.factor) << "opening " << opening;
    EXPECT_EQ(files(), filesBefore) << "opening " << opening;
  }
}

// A stored 0 and no file both give the default factor 1.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, SpeedDialogClosedUntouched,
    ::testing::Combine(
        ::testing::Values(StoredSpeed{"factor2_5", "2.5\r\n", std::nullopt, false, 2.5},
                          StoredSpeed{"factor4", "4\r\n", std::nullopt, false, 4},
                          StoredSpeed{"factor7", "7\r\n", std::nullopt, false, 7},
                          StoredSpeed{"moreDecimals", "0.3333\r\n", std::nullopt, false, 0.3333},
                          StoredSpeed{"inTheConfigurationFolder", std::nullopt, "4\r\n", false, 4},
                          StoredSpeed{"zeroForNoSetting", "0\r\n", std::nullopt, false, 1},
                          StoredSpeed{"noFile", std::nullopt, std::nullopt, false, 1},
                          StoredSpeed{"unreadableNewerBesideTheProgram", std::nullopt, "4\r\n", true, 4}),
        ::testing::Values(UntouchedClosing{"closeControl", [](SpeedDialogWidget& d) { d.close(); }},
                          UntouchedClosing{"escape",
                                           [](SpeedDialogWidget& d) { QTest::keyClick(d.speedBar(), Qt::Key_Escape); }},
                          UntouchedClosing{"movedAndBack",
                                           [](SpeedDialogWidget& d) {
                                             // One step right and back returns to the starting
                                             // thumb, so this closing must still leave the factor
                                             // and files untouched.
                                             QTest::keyClick(d.speedBar(), Qt::Key_Right);
                                             QTest::keyClick(d.speedBar(), Qt::Key_Left);
                                             d.close();
                                           }})),
    [](const auto& info) {
      // Names each case as stored state and closing, e.g. "factor4_escape".
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace gas
