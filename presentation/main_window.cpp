/*
 * Runs a main window whose behaviour is set by WindowRules rather than by the program. The rules
 * choose how the count text is read and its bit width, whether the count locks or keys are dropped
 * during a real run, where the caret goes, what Enter, Escape and Ctrl+Z do, and where the speed
 * dialog opens. An application-wide event filter previews each key press, two handlers keep txtN
 * and hsbN in step, and announceEnd emits programEnded at most once. The frame clock reads time
 * through a replaceable wall clock and draws the molecules on a tick only when they are due.
 */
#include "presentation/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "engine/rounding.h"
#include "core/count_text.h"
#include "presentation/qt_text.h"
#include "presentation/window_kit.h"
#include "presentation/key_codes.h"
#include "presentation/speed_dialog.h"
#include "core/window_layout.h"

namespace gas {

namespace {

const QString kRestartCaption = QStringLiteral("再実行");
const QString kSpeedCaption = QStringLiteral("スピード調整");
// The count refused at start: lower limit, "～", upper limit, "に限ります。".
const QString kRangeTo = QStringLiteral("～");
const QString kRangeLimited = QStringLiteral("に限ります。");
// Colour of the refusal message only; refuseCount puts the box's own text colour back after
// printing.
constexpr Colour kRangeColour{0, 0, 255};

constexpr int kCountSmallChange = 1;
constexpr int kCountLargeChange = 10;
// The speed dialog opens at these fractions of the main window's width and height.
constexpr double kSpeedDialogLeftFraction = 0.2;
constexpr double kSpeedDialogTopFraction = 0.1;

bool endsProgram(int character) { return character == kCharCtrlZ || character == kCharEscape; }

}  // namespace

MainWindow::MainWindow(const ProgramVariant& v, const WindowRules& rules, QWidget* parent)
    : QWidget(parent),
      txtN(new QLineEdit(this)),
      hsbN(new QScrollBar(Qt::Horizontal, this)),
      btnStart(new QPushButton(this)),
      btnEnd(new QPushButton(kRestartCaption, this)),
      cmdSpeed(new QPushButton(kSpeedCaption, this)),
      gas_(v),
      loop_(v, gas_),
      variant_(v),
      rules_(rules),
      speedFactor_(speedSetting_.load()),
      wallClock_(FrameClock::steadySeconds),
      refusalSound_(rules.refusalSound) {
  setFixedSize(kClientWidth, kClientHeight);

  hsbN->setRange(kMinMolecules, kMaxMolecules);
  hsbN->setSingleStep(kCountSmallChange);
  hsbN->setPageStep(kCountLargeChange);
  hsbN->setValue(variant_.startCount);
  txtN->setText(QString::number(variant_.startCount));

  connect(txtN, &QLineEdit::textChanged, this, &MainWindow::onCountTextChanged);
  connect(hsbN, &QScrollBar::valueChanged, this, &MainWindow::onCountBarChanged);
  connect(btnStart, &QPushButton::clicked, this, [this] { onStartClicked(); });
  connect(btnEnd, &QPushButton::clicked, this, [this] { onEndClicked(); });
  connect(cmdSpeed, &QPushButton::clicked, this, &MainWindow::onSpeedClicked);

  // The frame clock is handed wallClock_ here and again by setWallClock, so a clock set later
  // reaches it too.
  frameClock_.setWallClock(wallClock_);
  frameClock_.setDriver({.pass = [this] { return loop_.pass(); }, .afterPass = {}, .paused = {}});
  frameClock_.onTicked([this] {
    // Drawing happens on a tick only when something has set moleculesDue_; clearing it first means
    // one request draws once.
    if (!moleculesDue_) return;
    moleculesDue_ = false;
    showMolecules();
  });
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  if (qApp) qApp->removeEventFilter(this);
  frameClock_.stop();
}

void MainWindow::setWallClock(Clock clock) {
  wallClock_ = std::move(clock);
  frameClock_.setWallClock(wallClock_);
}

void MainWindow::refuseCount(TextPanel& panel, double line) {
  // Prints the limits and the closing words on the given line in kRangeColour, sounds the refusal
  // if the rules gave one, then restores the fore colour so later lines print as before.
  PictureBox& box = panel.box();
  const Colour textColour = box.ForeColor();
  box.setForeColor(kRangeColour);
  panel.PrintLine(line, coreText(QString::number(kMinMolecules) + kRangeTo + QString::number(kMaxMolecules) + kRangeLimited));
  if (refusalSound_) refusalSound_();
  box.setForeColor(textColour);
}

void MainWindow::useSpeedSetting(SpeedSetting setting) {
  speedSetting_ = std::move(setting);
  // The factor is reloaded from the new setting at once, so the next speed dialog opens at its
  // stored value.
  speedFactor_ = speedSetting_.load();
}

std::optional<int> MainWindow::startCount() const {
  const std::optional<int> n = wholeNumber(coreText(txtN->text()));
  if (!n || *n < kMinMolecules || *n > kMaxMolecules) return std::nullopt;
  return n;
}

std::optional<int> MainWindow::readCount(const WindowRules& rules, const QString& text) {
  // With the LeadingNumber rule, whatever leadingNumber reads is taken as it is; otherwise nothing
  // comes back unless wholeTextNumber reads the whole text as a number.
  if (rules.countReading == CountReading::LeadingNumber) return roundedToInteger(leadingNumber(coreText(text)), rules.countBits);
  const std::optional<double> number = wholeTextNumber(coreText(text));
  if (!number) return std::nullopt;
  return roundedToInteger(*number, rules.countBits);
}

std::optional<int> MainWindow::arrowCount() const {
  const std::optional<double> number = wholeTextNumber(coreText(txtN->text()));
  if (!number) return std::nullopt;
  // The arrows read the whole text regardless of the count-reading rule, rounded to the rules' bit
  // width.
  return roundedToInteger(*number, rules_.countBits);
}

void MainWindow::onCountTextChanged() {
  // When the rules lock the count, any edit during a real run is replaced by N; the comparison
  // stops the re-entered handler from setting the text again.
  if (rules_.countLockedDuringRealRun && realRunGoingOn()) {
    const QString lockedText = QString::number(gas_.N);
    if (txtN->text() != lockedText) txtN->setText(lockedText);
    return;
  }
  const std::optional<int> n = readCount(rules_, txtN->text());
  // Out-of-range text leaves the bar and the molecules untouched, so "2" typed on the way to "20"
  // changes nothing yet.
  if (!n || *n < kMinMolecules || *n > kMaxMolecules) return;
  // The text stays as typed: rewriting it here would move the caret under the user's fingers.
  countFollowsText_ = true;
  // setValue reaches onCountBarChanged directly through valueChanged, where the flag makes it
  // return.
  hsbN->setValue(*n);
  countFollowsText_ = false;
  // A count pasted into the box during a real run must not re-place the molecules under the running loop.
  if (!realRunGoingOn()) countProposed(*n);
}

void MainWindow::onCountBarChanged() {
  if (countFollowsText_) return;
  txtN->setText(QString::number(hsbN->value()));
}

// Only raises the request; whatever driver is installed on the frame clock has to act on it.
void MainWindow::onEndClicked() { restartRequested_ = true; }

QPoint MainWindow::speedDialogPosition() const {
  const QRect frame = frameGeometry();
  // Example: a 640 by 480 frame gives (128, 48); with a Window anchor the frame's top-left is
  // added, otherwise the point is used as it stands.
  QPoint position(nearest(kSpeedDialogLeftFraction * frame.width()), nearest(kSpeedDialogTopFraction * frame.height()));
  if (rules_.speedDialogAnchor == DialogAnchor::Window) position += frame.topLeft();
  return position;
}

void MainWindow::onSpeedClicked() {
  const QPointer<MainWindow> self(this);
  // Should the window be deleted while the dialog runs, self becomes null and the handler stops
  // before touching members.
  const std::optional<double> chosen = showSpeedDialog(this, speedDialogPosition(), speedFactor_);
  // A dialog closed untouched leaves the factor and HD.spd as they were.
  if (!self || !chosen) return;
  speedFactor_ = *chosen;
  speedSetting_.save(speedFactor_);
}

void MainWindow::announceEnd() {
  // The clock stops on every call, but programEnded is emitted once, since close() in endProgram
  // also reaches closeEvent.
  frameClock_.stop();
  if (ended_) return;
  ended_ = true;
  emit programEnded();
}

void MainWindow::endProgram() {
  announceEnd();
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  announceEnd();
  event->accept();
}

void MainWindow::previewKeyDown(int& keyCode) {
  if (rules_.keysDiscardedDuringRealRun && realRunGoingOn()) {
    keyCode = 0;
    return;
  }
  const bool arrow = keyCode == kKeyCodeRight || keyCode == kKeyCodeLeft;
  // Arrows step the count only while the start button is visible to the window, by rewriting txtN;
  // "50" with Right becomes "51", and Right at the upper limit does nothing.
  if (arrow && btnStart->isVisibleTo(this)) {
    if (const std::optional<int> count = arrowCount()) {
      if (keyCode == kKeyCodeRight && *count < kMaxMolecules) txtN->setText(QString::number(*count + 1));
      if (keyCode == kKeyCodeLeft && *count > kMinMolecules) txtN->setText(QString::number(*count - 1));
    }
    // The arrow has stepped the count already; the scroll bar must not step it a second time.
    if (focusWidget() == hsbN) keyCode = 0;
  }
  if (rules_.caretAfterEveryKey) {
    // Example: a rule position of 3 with the text "7" puts the caret at 1, the end of the text.
    txtN->setCursorPosition(std::min<int>(*rules_.caretAfterEveryKey, static_cast<int>(txtN->text().size())));
  }
}

void MainWindow::previewCharacter(int& character) {
  const bool realRun = realRunGoingOn();
  // Outside a real run Escape or Ctrl+Z always ends the program; during one it does so only if the
  // rules allow, and otherwise falls into the branch below and is dropped.
  if (endsProgram(character) && (rules_.escapeEndsDuringRealRun || !realRun)) {
    endProgram();
    return;
  }
  if (realRun) {
    // Enter presses the focused button, as the platform does for a focused button.
    auto* button = qobject_cast<QAbstractButton*>(focusWidget());
    if (rules_.enterPressesFocusedButton && character == kCharEnter && button && button->isEnabled() &&
        button->isVisibleTo(this)) {
      button->click();
    }
    character = 0;
    return;
  }
  // The character is left as it is, so Enter both starts a run and still reaches the focused
  // control.
  if (rules_.enterStarts && character == kCharEnter) onStartClicked();
}

bool MainWindow::insideThisWindow(const QObject* object) const {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget && (widget == this || isAncestorOf(widget));
}

bool MainWindow::alreadyPreviewed(const QObject* watched, const QEvent* event) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  const auto* receiver = qobject_cast<const QWidget*>(previewedReceiver_.data());
  // A press that the focused control leaves unused is passed by Qt to its parent and seen by the
  // filter again; that repeat is the same event, with the watched widget an ancestor of a
  // still-living first receiver, and passes untouched.
  return event == previewedEvent_ && receiver && widget && widget != receiver && widget->isAncestorOf(receiver);
}

bool MainWindow::previewKeyPress(QObject* watched, QKeyEvent* event) {
  if (alreadyPreviewed(watched, event)) return false;
  previewedEvent_ = event;
  previewedReceiver_ = watched;

  int keyCode = platformKeyCode(*event);
  previewKeyDown(keyCode);
  bool discarded = keyCode == 0;
  // If the key ended the program the window is closing, so the press is swallowed.
  if (ended_) return true;

  if (int character = platformCharacter(*event); character != 0) {
    previewCharacter(character);
    discarded = discarded || character == 0;
    if (ended_) return true;
  }
  // Accepting and returning true stops the press here; keys that neither step zeroed reach the
  // control unchanged.
  if (discarded) event->accept();
  return discarded;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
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
