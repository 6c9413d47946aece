/*
 * Builds the frame shared by the programs' main windows. The constructor creates the common
 * controls, reads the stored speed factor, wires the handlers and hooks the frame clock to the run
 * loop. The count box and scroll bar keep each other in step, with countFollowsText_ breaking the
 * echo between them. Keys pass through keyDown and character, which call the overridable previews
 * and report a discard. Both ways of ending, endProgram and closed, go through announceEnd, which
 * stops the clock and tells the host only once.
 */
#include "core/main_window.h"

#include <algorithm>
#include <string>

#include "core/count_text.h"
#include "core/key_codes.h"
#include "core/null_platform.h"
#include "core/speed_factor.h"
#include "core/window_layout.h"
#include "engine/rounding.h"

namespace gas {

namespace {

constexpr const char* kRestartCaption = "再実行";
constexpr const char* kSpeedCaption = "スピード調整";
// The count refused at start: lower limit, "～", upper limit, "に限ります。".
constexpr const char* kRangeTo = "～";
constexpr const char* kRangeLimited = "に限ります。";
constexpr Colour kRangeColour{0, 0, 255};

// The scroll bar runs over the allowed counts; an arrow steps it by one, a page by ten.
constexpr ScrollRange kCountRange{.minimum = kMinMolecules, .maximum = kMaxMolecules, .smallChange = 1, .largeChange = 10};
// The speed dialog opens at these shares of the main window's width and height.
constexpr double kSpeedDialogLeftShare = 0.2;
constexpr double kSpeedDialogTopShare = 0.1;

// During a real run these end the program only when the rules allow it.
bool endsProgram(int character) { return character == kCharCtrlZ || character == kCharEscape; }

}  // namespace

// The base Form is built before platform_, so it takes its text measure from its own defaulted
// platform. loop_ is handed gas_, which is declared before it and so is already built.
MainWindow::MainWindow(std::string formName, const ProgramVariant& v, const WindowRules& rules, Platform platform)
    : Form(std::move(formName), kClientWidth, kClientHeight, withDefaults(platform).textMeasure),
      txtN(addControl("txtN", ControlKind::TextBox)),
      hsbN(addControl("hsbN", ControlKind::ScrollBar)),
      btnStart(addControl("btnStart", ControlKind::Button)),
      btnEnd(addControl("btnEnd", ControlKind::Button)),
      cmdSpeed(addControl("cmdSpeed", ControlKind::Button)),
      platform_(withDefaults(std::move(platform))),
      sounds_(*platform_.sounds),
      speedDialog_(platform_.textMeasure),
      gas_(v),
      loop_(v, gas_),
      variant_(v),
      rules_(rules) {
  // A stored text that does not parse falls back to 1.0; with nothing stored, the member's 1.0
  // stands.
  if (const auto stored = platform_.settings->load()) speedFactor_ = parseSpeedFactor(*stored).value_or(1.0);
  btnEnd.setCaption(kRestartCaption);
  cmdSpeed.setCaption(kSpeedCaption);

  hsbN.setRange(kCountRange);
  // Set before the handlers below are attached, so these first values reach neither change
  // handler.
  hsbN.setValue(variant_.startCount);
  txtN.setCaption(std::to_string(variant_.startCount));

  txtN.onChange = [this] { onCountTextChanged(); };
  hsbN.onChange = [this] { onCountBarChanged(); };
  btnStart.onClick = [this] { onStartClicked(); };
  btnEnd.onClick = [this] { onEndClicked(); };
  cmdSpeed.onClick = [this] { onSpeedClicked(); };

  frameClock_.setWallClock(platform_.wallClock);
  // While the speed dialog is open the simulation waits, as under any modal dialog.
  frameClock_.setModalCheck([this] { return speedDialog_.isOpen(); });
  // Until the program window calls driveWith, a pass is the run loop's pass alone.
  frameClock_.setDriver({.pass = [this] { return loop_.pass(); }, .afterPass = {}, .paused = {}});
  frameClock_.onTicked([this] {
    // Several redraws within one tick cost one drawing; the flag is cleared before drawing.
    if (!moleculesDue_) return;
    moleculesDue_ = false;
    showMolecules();
  });
}

// The clock is stopped before the members it calls back into are destroyed.
MainWindow::~MainWindow() { frameClock_.stop(); }

void MainWindow::attachView(MainWindowView* view) {
  view_ = view;
  attach(view);
}

void MainWindow::setWallClock(std::function<double()> clock) {
  // Kept in platform_ too, so wallTime reads the same clock as the frame clock.
  platform_.wallClock = std::move(clock);
  frameClock_.setWallClock(platform_.wallClock);
}

void MainWindow::configureMoleculeBox(BoxPixels box, int count) {
  configureBox(gas_, variant_, box);
  // Only the count is set here; the molecules are placed at the next startNewRun.
  gas_.N = count;
}

void MainWindow::refuseCount(TextPanel& panel, double line) {
  PictureBox& box = panel.box();
  // Saved so that later lines print in the panel's own colour again.
  const Colour textColour = box.ForeColor();
  box.setForeColor(kRangeColour);
  panel.PrintLine(line, std::to_string(kMinMolecules) + kRangeTo + std::to_string(kMaxMolecules) + kRangeLimited);
  playSound(rules_.refusalSound);
  box.setForeColor(textColour);
}

std::optional<int> MainWindow::startCount() const {
  // Unlike readCount, the whole text must be a whole number in range.
  const std::optional<int> n = wholeNumber(txtN.caption());
  if (!n || *n < kMinMolecules || *n > kMaxMolecules) return std::nullopt;
  return n;
}

std::optional<int> MainWindow::readCount(const WindowRules& rules, std::string_view text) {
  // The rules choose between the number the text begins with and the whole text read as a number,
  // then round it to the rules' integer width.
  if (rules.countReading == CountReading::LeadingNumber) return roundedToInteger(leadingNumber(text), rules.countBits);
  const std::optional<double> number = wholeTextNumber(text);
  if (!number) return std::nullopt;
  return roundedToInteger(*number, rules.countBits);
}

std::optional<int> MainWindow::arrowCount() const {
  // The whole text is read here, whatever reading the rules give for typing.
  const std::optional<double> number = wholeTextNumber(txtN.caption());
  if (!number) return std::nullopt;
  return roundedToInteger(*number, rules_.countBits);
}

void MainWindow::onCountTextChanged() {
  if (rules_.countLockedDuringRealRun && realRunGoingOn()) {
    // While locked, any edit is undone by writing back the running count.
    txtN.setCaption(std::to_string(gas_.N));
    return;
  }
  const std::optional<int> n = readCount(rules_, txtN.caption());
  // Unreadable or out of range: the text stays and nothing else moves.
  if (!n || *n < kMinMolecules || *n > kMaxMolecules) return;
  // The text stays as typed: rewriting it here would move the caret under the user's fingers.
  countFollowsText_ = true;
  hsbN.setValue(*n);
  countFollowsText_ = false;
  // A count pasted into the box during a real run must not re-place the molecules under the running loop.
  if (!realRunGoingOn()) countProposed(*n);
}

void MainWindow::onCountBarChanged() {
  // Otherwise scrolling writes its value into txtN, which triggers onCountTextChanged and proposes
  // that count.
  if (countFollowsText_) return;
  txtN.setCaption(std::to_string(hsbN.value()));
}

// Only a flag; the program window's driver acts on it.
void MainWindow::onEndClicked() { restartRequested_ = true; }

void MainWindow::onSpeedClicked() {
  // The dialog's state opens even without a view; only its showing needs one.
  speedDialog_.open(speedFactor_);
  if (view_) {
    view_->openDialog(speedDialog_, {kSpeedDialogLeftShare, kSpeedDialogTopShare, rules_.speedDialogAnchor});
  }
}

void MainWindow::closeSpeedDialog() {
  const std::optional<double> chosen = speedDialog_.close();
  if (view_) view_->closeDialog(speedDialog_);
  // A dialog closed untouched leaves the factor and HD.spd as they were.
  if (!chosen) return;
  speedFactor_ = *chosen;
  platform_.settings->save(speedFactorText(speedFactor_));
}

void MainWindow::announceEnd() {
  frameClock_.stop();
  // Without this flag, closed, when it comes after endProgram, would close the dialog and tell the
  // host a second time.
  if (ended_) return;
  ended_ = true;
  if (speedDialog_.isOpen()) {
    speedDialog_.close();
    if (view_) view_->closeDialog(speedDialog_);
  }
  platform_.host->endProgram();
}

void MainWindow::endProgram() { announceEnd(); }

void MainWindow::closed() { announceEnd(); }

bool MainWindow::keyDown(int keyCode) {
  if (ended_) return true;
  previewKeyDown(keyCode);
  // A zero code means the preview discarded the key; ended_ covers a key that ended the program.
  return keyCode == 0 || ended_;
}

bool MainWindow::character(int ch) {
  if (ended_) return true;
  previewCharacter(ch);
  return ch == 0 || ended_;
}

void MainWindow::previewKeyDown(int& keyCode) {
  if (rules_.keysDiscardedDuringRealRun && realRunGoingOn()) {
    keyCode = 0;
    return;
  }
  const bool arrow = keyCode == kKeyCodeRight || keyCode == kKeyCodeLeft;
  // Arrows step the count only while the start button shows, and stop at the limits: text "200"
  // with Right changes nothing.
  if (arrow && btnStart.visible()) {
    if (const std::optional<int> count = arrowCount()) {
      if (keyCode == kKeyCodeRight && *count < kMaxMolecules) txtN.setCaption(std::to_string(*count + 1));
      if (keyCode == kKeyCodeLeft && *count > kMinMolecules) txtN.setCaption(std::to_string(*count - 1));
    }
    // The arrow has stepped the count already; the scroll bar must not step it a second time.
    if (hsbN.hasFocus()) keyCode = 0;
  }
  if (rules_.caretAfterEveryKey) txtN.setCaret(*rules_.caretAfterEveryKey);
}

void MainWindow::previewCharacter(int& ch) {
  const bool realRun = realRunGoingOn();
  // Outside a real run these always end the program.
  if (endsProgram(ch) && (rules_.escapeEndsDuringRealRun || !realRun)) {
    endProgram();
    return;
  }
  // Enter follows a focused link, in every state, as a link on any page does.
  Control* focused = this->focused();
  if (ch == kCharEnter && focused && focused->kind() == ControlKind::Label && focused->look().link &&
      focused->visible()) {
    focused->click();
    ch = 0;
    return;
  }
  if (realRun) {
    // Enter presses the focused button, as the platform does for a focused button.
    if (rules_.enterPressesFocusedButton && ch == kCharEnter && focused && focused->kind() == ControlKind::Button &&
        focused->enabled() && focused->visible()) {
      focused->click();
    }
    // Every other character is discarded during a real run, so the count box takes no typing.
    ch = 0;
    return;
  }
  // Enter starts a run and is still passed on to the focused control.
  if (rules_.enterStarts && ch == kCharEnter) onStartClicked();
}

}  // namespace gas
