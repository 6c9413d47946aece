#include "presentation/main_window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include "engine/rounding.h"
#include "presentation/key_codes.h"
#include "presentation/qt_text.h"
#include "presentation/speed_dialog_widget.h"

namespace gas {

MainWindowWidget::MainWindowWidget(MainWindow& window, QWidget* parent)
    : FormWidget(window, parent), window_(window), frameTimer_(window.frameClock()) {
  window_.attachView(this);
  setWindowTitle(QString());
  qApp->installEventFilter(this);
}

MainWindowWidget::~MainWindowWidget() {
  if (qApp) qApp->removeEventFilter(this);
  window_.attachView(nullptr);
  delete speedDialog_;
}

void MainWindowWidget::openDialog(Form& dialog, const DialogPlacement& placement) {
  if (&dialog != &window_.speedDialog()) return;
  const QRect frame = frameGeometry();
  QPoint position(nearest(placement.leftShare * frame.width()), nearest(placement.topShare * frame.height()));
  if (placement.anchor == DialogAnchor::Window) position += frame.topLeft();
  delete speedDialog_;
  speedDialog_ = new SpeedDialogWidget(window_.speedDialog(), this);
  speedDialog_->move(position);
  connect(speedDialog_, &QDialog::finished, this, [this] { window_.closeSpeedDialog(); });
  speedDialog_->open();
}

void MainWindowWidget::closeDialog(Form& dialog) {
  if (&dialog != &window_.speedDialog() || !speedDialog_) return;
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
  return widget && (widget == this || isAncestorOf(widget));
}

bool MainWindowWidget::alreadyPreviewed(const QObject* watched, const QEvent* event) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  const auto* receiver = qobject_cast<const QWidget*>(previewedReceiver_.data());
  return event == previewedEvent_ && receiver && widget && widget != receiver && widget->isAncestorOf(receiver);
}

bool MainWindowWidget::previewKeyPress(QObject* watched, QKeyEvent* event) {
  if (alreadyPreviewed(watched, event)) return false;
  previewedEvent_ = event;
  previewedReceiver_ = watched;
  // The window's own focus, whether or not it is the active window: what a key is for.
  if (Control* focused = controlOf(focusWidget())) window_.focusMoved(focused);

  bool discarded = window_.keyDown(platformKeyCode(*event));
  if (window_.ended()) return true;
  if (const int character = platformCharacter(*event); character != 0) {
    discarded = window_.character(character) || discarded;
    if (window_.ended()) return true;
  }
  if (discarded) event->accept();
  return discarded;
}

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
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
