/*
 * Puts a core MainWindow on the desktop as a Qt widget. It registers itself as the window's view,
 * turns dialog, message and close requests into Qt dialogs and events, and scales the form either
 * to fit the screen's available area or to fill the screen in full-screen mode. An
 * application-wide event filter sees every key press before its target. Presses inside this window
 * or its speed dialog first go through the window's own F11 and Esc toggle; presses inside this
 * window are then previewed by the core window, which may discard them. previewedEvent_ and
 * previewedReceiver_ keep one press from being previewed twice as Qt passes an unused key up the
 * parent chain.
 */
#include "presentation/main_window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include "engine/rounding.h"
#include "presentation/key_codes.h"
#include "presentation/qt_text.h"
#include "presentation/screen_fit.h"
#include "presentation/speed_dialog_widget.h"

namespace gas {

MainWindowWidget::MainWindowWidget(MainWindow& window, QWidget* parent)
    : FormWidget(window, parent), window_(window), frameTimer_(window.frameClock()) {
  window_.attachView(this);
  setWindowTitle(QString());
  // The filter sits on the application rather than on the window, so it sees each key before the
  // focused control does.
  qApp->installEventFilter(this);
}

MainWindowWidget::~MainWindowWidget() {
  // Guarded because the application object may already be gone when this runs.
  if (qApp) qApp->removeEventFilter(this);
  // Clears the view that the constructor registered with the core window.
  window_.attachView(nullptr);
  delete speedDialog_;
}

namespace {

// Widths of the window manager's frame on each side, found by comparing the client geometry with
// the frame geometry.
QMargins frameMarginsOf(const QWidget& window) {
  const QRect inner = window.geometry(), outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

void MainWindowWidget::fitToScreen() {
  fitsScreen_ = true;
  showWindowed();
  centreOnScreen();
}

void MainWindowWidget::showWindowed() {
  double scale = 1.0;
  // The margins measured now are kept, so that event() can tell when the window manager has framed
  // the window differently and refit it.
  fittedFrame_ = frameMarginsOf(*this);
  if (fitsScreen_ && screen()) {
    const QRect available = screen()->availableGeometry() - fittedFrame_;
    scale = fittingScale({window_.clientWidth(), window_.clientHeight()}, {available.width(), available.height()});
  }
  showAtWindowScale(scale, {});
  // The fixed size keeps the user from resizing the scaled form.
  setFixedSize(scaledClientSize());
}

void MainWindowWidget::centreOnScreen() {
  if (!window_.centredOnScreen() || !screen()) return;
  // Centres the frame, not only the client area, in the available area. Nothing moves unless the
  // core window asks to be centred.
  move(screen()->availableGeometry().center() - QRect(QPoint(), frameGeometry().size()).center());
}

void MainWindowWidget::showAtWindowScale(double scale, QPoint origin) {
  showAtScale(scale, origin);
  // An open speed dialog follows the window's scale.
  if (speedDialog_) speedDialog_->showAtScale(scale);
}

void MainWindowWidget::toggleFullScreen() {
  fullScreen_ = !fullScreen_;
  // Leaving full screen restores the windowed scale and fixed size, then the position saved on
  // entering.
  if (!fullScreen_) {
    showNormal();
    showWindowed();
    move(windowedPosition_);
    return;
  }
  windowedPosition_ = pos();
  // The fixed size set by showWindowed is lifted first; otherwise the window could not take the
  // screen's size.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  showFullScreen();
  // Where no window manager gives the window the whole screen (a bare X server), it takes it itself.
  if (screen()) setGeometry(screen()->geometry());
}

void MainWindowWidget::resizeEvent(QResizeEvent* event) {
  FormWidget::resizeEvent(event);
  // Outside full screen showWindowed fixes the size, so only full screen rescales here.
  if (!fullScreen_) return;
  const double scale = fillingScale({window_.clientWidth(), window_.clientHeight()}, {width(), height()});
  const QSize shown(scaledLength(window_.clientWidth(), scale), scaledLength(window_.clientHeight(), scale));
  // The form is centred in what is left over. For example, a screen 1920 wide with the form shown
  // 1600 wide gives an x origin of 160.
  showAtWindowScale(scale, QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2));
}

bool MainWindowWidget::event(QEvent* event) {
  // The window manager frames the window after it shows, and the window may move to another screen: it is
  // fitted again to what is left.
  const bool refit = fitsScreen_ && !fullScreen_ &&
                     ((event->type() == QEvent::Move && frameMarginsOf(*this) != fittedFrame_) ||
                      event->type() == QEvent::ScreenChangeInternal);
  // The decision to refit is read from the event before the base class handles it, and acted on
  // after.
  const bool handled = FormWidget::event(event);
  if (refit) {
    showWindowed();
    centreOnScreen();
  }
  return handled;
}

void MainWindowWidget::openDialog(Form& dialog, const DialogPlacement& placement) {
  // Only the core window's speed dialog has a widget here; any other form is ignored.
  if (&dialog != &window_.speedDialog()) return;
  const QRect frame = frameGeometry();
  // Placement shares are fractions of the frame's size: leftShare 0.25 of an 800-pixel frame gives
  // 200. A Window anchor makes the point relative to the frame's top-left corner.
  QPoint position(nearest(placement.leftShare * frame.width()), nearest(placement.topShare * frame.height()));
  if (placement.anchor == DialogAnchor::Window) position += frame.topLeft();
  // A dialog still open is replaced by the new one.
  delete speedDialog_;
  speedDialog_ = new SpeedDialogWidget(window_.speedDialog(), this);
  speedDialog_->showAtScale(scale());
  speedDialog_->move(position);
  // However the dialog finishes, the core window is told it has closed.
  connect(speedDialog_, &QDialog::finished, this, [this] { window_.closeSpeedDialog(); });
  speedDialog_->open();
}

void MainWindowWidget::closeDialog(Form& dialog) {
  if (&dialog != &window_.speedDialog() || !speedDialog_) return;
  // The pointer is cleared and the dialog disconnected before close(), so the finished signal that
  // close raises does not call closeSpeedDialog again. deleteLater lets the dialog finish its
  // current event first.
  SpeedDialogWidget* closing = speedDialog_;
  speedDialog_ = nullptr;
  closing->disconnect(this);
  closing->close();
  closing->deleteLater();
}

void MainWindowWidget::showMessage(std::string_view text) {
  auto* box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(), qtText(text),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open(), not exec(): the box waits for the user without a loop of its own that would hold the window.
  box->open();
}

void MainWindowWidget::closeEvent(QCloseEvent* event) {
  window_.closed();
  event->accept();
}

bool MainWindowWidget::insideThisWindow(const QObject* object) const {
  const auto* widget = qobject_cast<const QWidget*>(object);
  // Non-widget objects and widgets of other top-level windows count as outside.
  return widget && (widget == this || isAncestorOf(widget));
}

bool MainWindowWidget::alreadyPreviewed(const QObject* watched, const QEvent* event) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  const auto* receiver = qobject_cast<const QWidget*>(previewedReceiver_.data());
  // True only for the same event arriving at an ancestor of the widget that first received it,
  // which is how Qt hands an ignored key to parents.
  return event == previewedEvent_ && receiver && widget && widget != receiver && widget->isAncestorOf(receiver);
}

bool MainWindowWidget::insideSpeedDialog(const QObject* object) const {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget && speedDialog_ && (widget == speedDialog_ || speedDialog_->isAncestorOf(widget));
}

bool MainWindowWidget::windowKeyPress(QKeyEvent* event) {
  // Escape toggles only when leaving full screen; in a window it goes on to the program.
  const bool toggles = event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && fullScreen_);
  if (!toggles) return false;
  // A held key toggles once.
  if (!event->isAutoRepeat()) toggleFullScreen();
  // Auto-repeats are accepted too, so a held key never reaches the program.
  event->accept();
  return true;
}

bool MainWindowWidget::previewKeyPress(QObject* watched, QKeyEvent* event) {
  // A repeat delivery to a parent passes through unfiltered.
  if (alreadyPreviewed(watched, event)) return false;
  previewedEvent_ = event;
  previewedReceiver_ = watched;
  // The window's own focus, whether or not it is the active window: what a key is for.
  if (Control* focused = controlOf(focusWidget())) window_.focusMoved(focused);

  // If the core window ends the program while handling the key code or the character, the event is
  // swallowed and nothing more is done.
  bool discarded = window_.keyDown(platformKeyCode(*event));
  if (window_.ended()) return true;
  if (const int character = platformCharacter(*event); character != 0) {
    // The character is sent even when the key code was already discarded, because the discard flag
    // comes second in the test.
    discarded = window_.character(character) || discarded;
    if (window_.ended()) return true;
  }
  // A discarded key is accepted and filtered out; returning false lets the control receive it.
  if (discarded) event->accept();
  return discarded;
}

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if ((insideThisWindow(watched) || insideSpeedDialog(watched)) && windowKeyPress(static_cast<QKeyEvent*>(event)))
        return true;
      if (insideThisWindow(watched)) return previewKeyPress(watched, static_cast<QKeyEvent*>(event));
      break;
    case QEvent::KeyRelease:
      // A release ends the key's delivery; the next press may reuse the same event address.
      if (insideThisWindow(watched)) previewedEvent_ = nullptr;
      break;
    case QEvent::InputMethod:
      // Text committed by an input method is typing too, and is discarded during a real run.
      if (insideThisWindow(watched) && window_.discardsTyping() &&
          !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
        return true;
      break;
    default:
      break;
  }
  return FormWidget::eventFilter(watched, event);
}

}  // namespace gas
