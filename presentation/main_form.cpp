/*
 * Runs the common main-window frame. The constructor wires the count box and scroll bar to each
 * other and the buttons to their handlers, gives the frame clock a driver that runs the loop's
 * pass, and installs an application-wide event filter. Each key press inside the window goes
 * through previewKeyPress, which hands a key code to Form_KeyDown and a character to
 * Form_KeyPress; either may zero its value to discard the key. txtN_Change and hsbN_Change keep
 * the two count controls in step, and announceEnd stops the clock and emits programEnded at most
 * once.
 */
#include "presentation/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <cmath>

#include "presentation/count_text.h"
#include "presentation/key_codes.h"
#include "presentation/speed_dialog.h"

namespace gas {

namespace {

const QString kRealRunCaptionBrisken = QStringLiteral("終了");
const QString kRealRunCaptionOthers = QStringLiteral("終 了");
const QString kRestartCaption = QStringLiteral("再実行");
const QString kSpeedCaption = QStringLiteral("スピード調整");

constexpr int kCountSmallChange = 1;
constexpr int kCountLargeChange = 10;
// Brisken keeps txtN's caret after the third character whatever key was pressed.
constexpr int kBriskenCaretPosition = 3;
// The speed dialog opens at these fractions of the main window's width and height.
constexpr double kSpeedDialogLeftFraction = 0.2;
constexpr double kSpeedDialogTopFraction = 0.1;

// The bit width each program's counts are rounded to: 32 for Brisken, 16 for the others, used both
// while typing and for the arrow keys.
int countWidthInBits(Program program) { return program == Program::Brisken ? 32 : 16; }

bool endsProgram(int character) { return character == kCharCtrlZ || character == kCharEscape; }

}  // namespace

MainForm::MainForm(const ProgramVariant& v, int clientWidth, int clientHeight, QWidget* parent)
    : QWidget(parent),
      variant(v),
      gas(v),
      loop(v, gas),
      speedFactor(speedSetting.load()),
      txtN(new QLineEdit(this)),
      hsbN(new QScrollBar(Qt::Horizontal, this)),
      btnStart(new QPushButton(this)),
      btnEnd(new QPushButton(kRestartCaption, this)),
      cmdSpeed(new QPushButton(kSpeedCaption, this)) {
  setFixedSize(clientWidth, clientHeight);
  configureBox(gas, variant, variant.box.width, variant.box.height);

  hsbN->setRange(kMinMolecules, kMaxMolecules);
  hsbN->setSingleStep(kCountSmallChange);
  hsbN->setPageStep(kCountLargeChange);
  hsbN->setValue(variant.startCount);
  txtN->setText(QString::number(variant.startCount));

  connect(txtN, &QLineEdit::textChanged, this, [this] { txtN_Change(); });
  connect(hsbN, &QScrollBar::valueChanged, this, [this] { hsbN_Change(); });
  connect(btnStart, &QPushButton::clicked, this, [this] { btnStart_Click(); });
  connect(btnEnd, &QPushButton::clicked, this, [this] { btnEnd_Click(); });
  connect(cmdSpeed, &QPushButton::clicked, this, [this] { cmdSpeed_Click(); });

  // Until the program window replaces the driver, each tick runs the loop's pass with no
  // after-pass step and no pause check.
  frameClock.setDriver({.pass = [this] { return loop.pass(); }, .afterPass = {}, .paused = {}});
  // Filtering at the application level lets eventFilter see key events before any focused control;
  // insideThisWindow narrows them to this window, and the destructor removes the filter again.
  qApp->installEventFilter(this);
}

MainForm::~MainForm() {
  if (qApp) qApp->removeEventFilter(this);
  frameClock.stop();
}

std::optional<int> MainForm::startCount() const {
  const std::optional<int> n = wholeNumber(txtN->text());
  if (!n || *n < kMinMolecules || *n > kMaxMolecules) return std::nullopt;
  return n;
}

std::optional<int> MainForm::readCount(Program program, const QString& text) {
  // Brisken always takes whatever leadingNumber reads from the text; the other programs give
  // nothing unless wholeTextNumber reads the whole text as a number.
  if (program == Program::Brisken) return roundedToInteger(leadingNumber(text), countWidthInBits(program));
  const std::optional<double> number = wholeTextNumber(text);
  if (!number) return std::nullopt;
  return roundedToInteger(*number, countWidthInBits(program));
}

std::optional<int> MainForm::arrowCount() const {
  const std::optional<double> number = wholeTextNumber(txtN->text());
  if (!number) return std::nullopt;
  return roundedToInteger(*number, countWidthInBits(variant.program));
}

bool MainForm::realRunGoingOn() const {
  // The caption the program window sets must match its program's constant exactly, or every
  // real-run rule below stays off.
  const QString& caption = variant.program == Program::Brisken ? kRealRunCaptionBrisken : kRealRunCaptionOthers;
  return btnStart->text() == caption;
}

void MainForm::txtN_Change() {
  if (countLocked()) {
    const QString lockedText = QString::number(gas.N);
    // setText re-enters this handler through textChanged; the comparison keeps that second pass
    // from setting the text again.
    if (txtN->text() != lockedText) txtN->setText(lockedText);
    return;
  }
  const std::optional<int> n = readCount(variant.program, txtN->text());
  // A count out of range leaves the bar and the molecules as they are, so typing "2" on the way to
  // "20" changes nothing until the count is in range.
  if (!n || *n < kMinMolecules || *n > kMaxMolecules) return;
  // The text stays as typed: rewriting it here would move the caret under the user's fingers.
  countFollowsText_ = true;
  // setValue calls hsbN_Change directly through valueChanged, where the flag makes it return
  // without rewriting txtN.
  hsbN->setValue(*n);
  countFollowsText_ = false;
  // A count pasted into the box during a real run must not re-place the molecules under the running loop.
  if (!realRunGoingOn()) countProposed(*n);
}

void MainForm::hsbN_Change() {
  if (countFollowsText_) return;
  txtN->setText(QString::number(hsbN->value()));
}

void MainForm::btnEnd_Click() { restart_req = true; }

QPoint MainForm::speedDialogPosition() const {
  const QRect frame = frameGeometry();
  // Example: a frame 640 by 480 gives (128, 48), used as screen coordinates as it stands except
  // for Lunsett.
  QPoint position(static_cast<int>(std::nearbyint(kSpeedDialogLeftFraction * frame.width())),
                  static_cast<int>(std::nearbyint(kSpeedDialogTopFraction * frame.height())));
  // Lunsett keeps the dialog at the same place relative to its window.
  if (variant.program == Program::Lunsett) position += frame.topLeft();
  return position;
}

void MainForm::cmdSpeed_Click() {
  // If the window is deleted while showSpeedDialog runs, self turns null and the handler returns
  // without touching members.
  const QPointer<MainForm> self(this);
  const std::optional<double> chosen = showSpeedDialog(this, speedDialogPosition(), speedFactor);
  // A dialog closed untouched leaves the factor and HD.spd as they were.
  if (!self || !chosen) return;
  speedFactor = *chosen;
  speedSetting.save(speedFactor);
}

void MainForm::announceEnd() {
  // The clock stops on every call, but programEnded is emitted once, since endProgram's close()
  // also reaches closeEvent.
  frameClock.stop();
  if (ended_) return;
  ended_ = true;
  emit programEnded();
}

void MainForm::endProgram() {
  announceEnd();
  close();
}

void MainForm::closeEvent(QCloseEvent* event) {
  announceEnd();
  event->accept();
}

void MainForm::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
  if (variant.program != Program::Brisken && realRunGoingOn()) {
    keyCode = 0;
    return;
  }
  const bool arrow = keyCode == kKeyCodeRight || keyCode == kKeyCodeLeft;
  // Arrows step the count through txtN, whose change handler moves the bar; "50" with Right
  // becomes "51", and Right at the upper limit leaves the text alone.
  if (arrow && btnStart->isVisibleTo(this)) {
    if (const std::optional<int> count = arrowCount()) {
      if (keyCode == kKeyCodeRight && *count < kMaxMolecules) txtN->setText(QString::number(*count + 1));
      if (keyCode == kKeyCodeLeft && *count > kMinMolecules) txtN->setText(QString::number(*count - 1));
    }
    // The arrow has stepped the count already; the scroll bar must not step it a second time.
    if (focusWidget() == hsbN) keyCode = 0;
  }
  if (variant.program == Program::Brisken)
    txtN->setCursorPosition(std::min<int>(kBriskenCaretPosition, static_cast<int>(txtN->text().size())));
}

void MainForm::Form_KeyPress(int& character) {
  switch (variant.program) {
    case Program::Brisken:
      if (realRunGoingOn()) {
        // Enter still presses the focused button (the distribution button during the run), as the
        // platform does for a focused button.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        if (character == kCharEnter && button && button->isEnabled() && button->isVisibleTo(this)) button->click();
        character = 0;
        return;
      }
      // Outside a real run the character is left as it is, so Enter both starts the run and still
      // reaches the focused control.
      if (character == kCharEnter) {
        btnStart_Click();
      } else if (endsProgram(character)) {
        endProgram();
      }
      return;
    case Program::Corvale:
      if (realRunGoingOn()) {
        character = 0;
        return;
      }
      if (endsProgram(character)) endProgram();
      return;
    case Program::Lunsett:
      // Lunsett ends on Escape or Ctrl+Z even during a real run; other characters are then
      // discarded.
      if (endsProgram(character)) {
        endProgram();
        return;
      }
      if (realRunGoingOn()) character = 0;
      return;
  }
}

bool MainForm::insideThisWindow(const QObject* object) const {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget && (widget == this || isAncestorOf(widget));
}

bool MainForm::alreadyPreviewed(const QObject* watched, const QEvent* event) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  const auto* receiver = qobject_cast<const QWidget*>(previewedReceiver_.data());
  // Qt hands a press that the focused control left unused on to its parent, and the application
  // filter sees it again; the same event, a living first receiver and a watched ancestor of it
  // mark that repeat, which passes untouched.
  return event == previewedEvent_ && receiver && widget && widget != receiver && widget->isAncestorOf(receiver);
}

bool MainForm::previewKeyPress(QObject* watched, QKeyEvent* event) {
  if (alreadyPreviewed(watched, event)) return false;
  previewedEvent_ = event;
  previewedReceiver_ = watched;

  int keyCode = platformKeyCode(*event);
  Form_KeyDown(keyCode, event->modifiers());
  bool discarded = keyCode == 0;
  // When the key ended the program the window is closing; swallowing the press keeps any control
  // from acting on it.
  if (ended_) return true;

  if (int character = platformCharacter(*event); character != 0) {
    Form_KeyPress(character);
    discarded = discarded || character == 0;
    if (ended_) return true;
  }
  // Accepting and returning true stops the press at the filter; a key neither handler zeroed goes
  // on to the control unchanged.
  if (discarded) event->accept();
  return discarded;
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (insideThisWindow(watched)) return previewKeyPress(watched, static_cast<QKeyEvent*>(event));
      break;
    case QEvent::KeyRelease:
      // A release ends the key's delivery; the next press may reuse the same event address.
      if (insideThisWindow(watched)) previewedEvent_ = nullptr;
      break;
    case QEvent::InputMethod:
      // Text committed by an input method is typing too, and is discarded during a real run.
      if (insideThisWindow(watched) && realRunGoingOn() &&
          !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
        return true;
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace gas
