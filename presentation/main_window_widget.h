#pragma once

#include <QMargins>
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
  // From now on the window fits the screen it is on: scaled down with its proportions kept wherever the
  // screen's available area, less the window's frame, is smaller than the window. The programs ask for it; a
  // window made without asking, as the tests make theirs, keeps its own size whatever screen the platform
  // reports (Qt's offscreen platform reports a small one).
  void fitToScreen();
  // Full screen, the window scaled to fill the screen and centred on it; and back. The F11 key does it in
  // any state of the program, and Esc leaves full screen, before the program sees either key.
  void toggleFullScreen();
  bool fullScreen() const { return fullScreen_; }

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
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool insideThisWindow(const QObject* object) const;
  // Whether a key press is the one already previewed, passed on to a parent because the focused control
  // left it unused.
  bool alreadyPreviewed(const QObject* watched, const QEvent* event) const;
  bool previewKeyPress(QObject* watched, QKeyEvent* event);
  bool insideSpeedDialog(const QObject* object) const;
  // The keys of the window itself (full screen), answered before the program's; whether the key was one.
  bool windowKeyPress(QKeyEvent* event);
  // The window's scale outside full screen: 1, or what fits the screen when it fits the screen.
  void showWindowed();
  void centreOnScreen();
  void showAtWindowScale(double scale, QPoint origin);

  MainWindow& window_;
  FrameTimer frameTimer_;
  QPointer<SpeedDialogWidget> speedDialog_;
  const QEvent* previewedEvent_ = nullptr;
  QPointer<QObject> previewedReceiver_;
  bool fitsScreen_ = false;
  // Full screen as the user asked for it: without a window manager the platform's window state never says so.
  bool fullScreen_ = false;
  // Where the window was before full screen, and goes back to.
  QPoint windowedPosition_;
  // The frame the window was last fitted with; the window manager adds it after the window shows.
  QMargins fittedFrame_;
};

}  // namespace gas
