#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <optional>

#include "presentation/frame_clock.h"
#include "engine/gas_state.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"
#include "presentation/speed_setting.h"

class QKeyEvent;

namespace gas {

// The frame that the three programs' main windows build on: the engine state the window owns, the frame
// clock that drives its run loop, the speed factor, and the common controls — the molecule-count box
// `txtN` and scroll bar `hsbN` kept in step, the start, restart and speed buttons, and the key preview
// with each program's rules. The program window places the controls, gives them their fonts and captions,
// and supplies its start handler. The frame clock starts out driving loop.pass() alone; the window gives it
// its own driver (restart and pause checks, histogram steps) and repaints on FrameClock::ticked.
class MainForm : public QWidget {
  Q_OBJECT

 public:
  MainForm(const ProgramVariant& v, int clientWidth, int clientHeight, QWidget* parent = nullptr);
  ~MainForm() override;

  // The count the start handler takes over: a whole number from 5 to 200 in txtN (fullwidth digits read
  // as digits), or nothing when the text is out of range or not a whole number.
  std::optional<int> startCount() const;

  // The count that a text of txtN proposes while typing, by the program's reading rules; nothing when
  // the text does not read as a number.
  static std::optional<int> readCount(Program program, const QString& text);

  // Whether the start button's caption says a real run is going on ("終了" or "終 了").
  bool realRunGoingOn() const;

  // Ends the program at once: the clock stops, the window closes, nothing is saved.
  void endProgram();

  const ProgramVariant& variant;
  GasState gas;
  RandomSource random;
  RunLoop loop;
  FrameClock frameClock;
  SpeedSetting speedSetting;
  double speedFactor = 1.0;
  bool restart_req = false;

  QLineEdit* txtN;
  QScrollBar* hsbN;
  QPushButton* btnStart;
  QPushButton* btnEnd;
  QPushButton* cmdSpeed;

  void txtN_Change();
  void hsbN_Change();
  virtual void btnStart_Click() = 0;
  virtual void btnEnd_Click();
  void cmdSpeed_Click();

 signals:
  void programEnded();

 protected:
  // Key preview: both see every key before the focused control and may discard it (set it to 0).
  virtual void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers modifiers);
  virtual void Form_KeyPress(int& character);

  // A valid count was typed or scrolled (Corvale places the molecules anew).
  virtual void countProposed(int) {}
  // While true, any change of txtN is set back to N (Brisken's real run).
  virtual bool countLocked() const { return false; }
  // Where the speed dialog opens, in screen coordinates.
  virtual QPoint speedDialogPosition() const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The count that the arrow keys step from: the whole text as an integer of the program's width.
  std::optional<int> arrowCount() const;
  bool insideThisWindow(const QObject* object) const;
  // Whether a key press is the one already previewed, passed on to a parent because the focused control
  // left it unused.
  bool alreadyPreviewed(const QObject* watched, const QEvent* event) const;
  bool previewKeyPress(QObject* watched, QKeyEvent* event);
  void announceEnd();

  const QEvent* previewedEvent_ = nullptr;
  QPointer<QObject> previewedReceiver_;
  bool countFollowsText_ = false;  // hsbN is moving to the typed count; its change must not rewrite txtN
  bool ended_ = false;
};

}  // namespace gas
