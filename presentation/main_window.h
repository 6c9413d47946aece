#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "engine/gas_state.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"
#include "core/frame_clock.h"
#include "presentation/frame_timer.h"
#include "presentation/speed_setting.h"
#include "core/text_panel.h"
#include "core/window_rules.h"

class QKeyEvent;

namespace gas {

// The frame that the three programs' main windows build on: the engine state the window owns, the frame
// clock that drives its run loop, the speed factor, and the common controls — the molecule-count box
// `txtN` and scroll bar `hsbN` kept in step, the start, restart and speed buttons, and the key preview
// with the window's rules. The program window places the controls, gives them their fonts and captions,
// says whether a real run is going on, and handles the start button. The frame clock starts out driving
// the run loop alone; the window gives it its own driver (restart and pause checks, histogram steps).
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow(const ProgramVariant& v, const WindowRules& rules, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The count the start handler takes over: a whole number from 5 to 200 in txtN (fullwidth digits read
  // as digits), or nothing when the text is out of range or not a whole number.
  std::optional<int> startCount() const;

  // The count that a text of txtN proposes while typing, by the rules' reading; nothing when the text
  // does not read as a number.
  static std::optional<int> readCount(const WindowRules& rules, const QString& text);

  // Whether a real run is going on: the keys and the count box then follow the rules of a run.
  virtual bool realRunGoingOn() const = 0;

  // Ends the program at once: the clock stops, the window closes, nothing is saved.
  void endProgram();

  using Clock = std::function<double()>;  // seconds, from any origin

  // Wall time for the frame clock and the window's delayed notices; tests inject their own.
  void setWallClock(Clock clock);
  // The sound of a refused count; tests count it.
  void setBeep(std::function<void()> beep) { refusalSound_ = std::move(beep); }

  // Keeps the speed factor in this setting from now on, and takes the factor it holds.
  void useSpeedSetting(SpeedSetting setting);

  // The random numbers from here on follow the seed, so that a run can be repeated.
  void reseed(std::uint64_t seed) { random_.reseed(seed); }

  const ProgramVariant& variant() const { return variant_; }
  const GasState& gas() const { return gas_; }
  const RunLoop& loop() const { return loop_; }
  FrameClock& frameClock() { return frameClock_; }
  double speedFactor() const { return speedFactor_; }
  bool restartRequested() const { return restartRequested_; }

  QLineEdit* const txtN;
  QScrollBar* const hsbN;
  QPushButton* const btnStart;
  QPushButton* const btnEnd;
  QPushButton* const cmdSpeed;

 signals:
  void programEnded();

 protected:
  virtual void onStartClicked() = 0;
  virtual void onEndClicked();

  // Key preview: both see every key before the focused control and may discard it (set it to 0).
  virtual void previewKeyDown(int& keyCode);
  virtual void previewCharacter(int& character);

  // A valid count was typed or scrolled while no real run is going on.
  virtual void countProposed(int) {}

  // Draws the molecules where they are now.
  virtual void showMolecules() {}
  // The run loop redrew: the molecules are drawn once the frame clock's tick is over, for the last redraw of
  // the tick, since the screen shows only that one.
  void moleculesMoved() { moleculesDue_ = true; }

  double wallTime() const { return wallClock_(); }

  // The count refused at start: the range message in blue on the panel's line, the panel's text colour
  // restored, and the refusal sound.
  void refuseCount(TextPanel& panel, double line);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  GasState gas_;
  RandomSource random_;
  RunLoop loop_;
  FrameClock frameClock_;
  FrameTimer frameTimer_{frameClock_};
  bool restartRequested_ = false;

 private:
  void onCountTextChanged();
  void onCountBarChanged();
  void onSpeedClicked();
  QPoint speedDialogPosition() const;
  // The count that the arrow keys step from: the whole text as an integer of the rules' width.
  std::optional<int> arrowCount() const;
  bool insideThisWindow(const QObject* object) const;
  // Whether a key press is the one already previewed, passed on to a parent because the focused control
  // left it unused.
  bool alreadyPreviewed(const QObject* watched, const QEvent* event) const;
  bool previewKeyPress(QObject* watched, QKeyEvent* event);
  void announceEnd();

  const ProgramVariant& variant_;
  const WindowRules rules_;
  SpeedSetting speedSetting_;
  double speedFactor_ = 1.0;
  const QEvent* previewedEvent_ = nullptr;
  QPointer<QObject> previewedReceiver_;
  Clock wallClock_;
  std::function<void()> refusalSound_;
  bool moleculesDue_ = false;  // a redraw has happened since the molecules were last drawn
  bool countFollowsText_ = false;  // hsbN is moving to the typed count; its change must not rewrite txtN
  bool ended_ = false;
};

}  // namespace gas
