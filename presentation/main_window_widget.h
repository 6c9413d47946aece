#pragma once

#include <QPointer>
#include <memory>

#include "core/main_window.h"
#include "presentation/form_widget.h"
#include "presentation/frame_timer.h"
#include "presentation/speed_dialog_widget.h"

class QKeyEvent;

namespace gas {

// A program's main window on the desktop: the core window's form, its frame clock paced by the screen's
// refresh, the keyboard previewed by the core before the focused control sees it, its dialogs, and its
// closing. It decides nothing.
class MainWindowWidget : public FormWidget, public MainWindowView {
  Q_OBJECT

 public:
  explicit MainWindowWidget(MainWindow& window, QWidget* parent = nullptr);
  ~MainWindowWidget() override;

  MainWindow& window() const { return window_; }
  // The speed dialog while it is open; none otherwise.
  SpeedDialogWidget* speedDialog() const { return speedDialog_; }

  void controlChanged(Control& control, ControlChange what) override { FormWidget::controlChanged(control, what); }
  void focusRequested(Control& control) override { FormWidget::focusRequested(control); }
  void openDialog(Form& dialog, const DialogPlacement& placement) override;
  void closeDialog(Form& dialog) override;
  // A message box over the window that the user closes; the window goes on meanwhile.
  void showMessage(std::string_view text) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool insideThisWindow(const QObject* object) const;
  // Whether a key press is the one already previewed, passed on to a parent because the focused control
  // left it unused.
  bool alreadyPreviewed(const QObject* watched, const QEvent* event) const;
  bool previewKeyPress(QObject* watched, QKeyEvent* event);

  MainWindow& window_;
  FrameTimer frameTimer_;
  QPointer<SpeedDialogWidget> speedDialog_;
  const QEvent* previewedEvent_ = nullptr;
  QPointer<QObject> previewedReceiver_;
};

}  // namespace gas
