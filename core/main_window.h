#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/form.h"
#include "core/frame_clock.h"
#include "core/platform.h"
#include "core/sound_board.h"
#include "core/speed_dialog.h"
#include "core/text_panel.h"
#include "core/window_rules.h"
#include "engine/gas_state.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"

namespace gas {

// Where the speed dialog opens: at shares of the main window's outer width and height, from the screen's
// corner or the window's.
struct DialogPlacement {
  double leftShare;
  double topShare;
  DialogAnchor anchor;
};

// What shows a main window beyond its controls: its dialogs.
class MainWindowView : public FormView {
 public:
  // The dialog opens, modal, at its place; the front end calls SpeedDialog::close through
  // MainWindow::closeSpeedDialog when the user closes it.
  virtual void openDialog(Form& dialog, const DialogPlacement& placement) = 0;
  virtual void closeDialog(Form& dialog) = 0;
  // A notice for the user that asks nothing, shown without holding up the window; a front end that tells
  // the user in its own way (a browser shows a blocked address in the page) may leave it.
  virtual void showMessage(std::string_view /*text*/) {}
};

// The frame that the three programs' main windows build on: the engine state the window owns, the frame
// clock that drives its run loop, the speed factor, and the common controls — the molecule-count box
// `txtN` and scroll bar `hsbN` kept in step, the start, restart and speed buttons, and the key preview
// with the window's rules. The program window places the controls, gives them their fonts and captions,
// says whether a real run is going on, and handles the start button. The frame clock starts out driving
// the run loop alone; the window gives it its own driver (restart and pause checks, histogram steps).
class MainWindow : public Form {
 public:
  MainWindow(std::string formName, const ProgramVariant& variant, const WindowRules& rules, Platform platform);
  ~MainWindow() override;

  // Once: fixes the box, shows the window's first state and starts whatever runs at start.
  virtual void load() = 0;

  // The count the start handler takes over: a whole number from 5 to 200 in txtN (fullwidth digits read
  // as digits), or nothing when the text is out of range or not a whole number.
  std::optional<int> startCount() const;

  // The count that a text of txtN proposes while typing, by the rules' reading; nothing when the text
  // does not read as a number.
  static std::optional<int> readCount(const WindowRules& rules, std::string_view text);

  // Whether a real run is going on: the keys and the count box then follow the rules of a run.
  virtual bool realRunGoingOn() const = 0;

  // Ends the program at once: the clock stops, the front end closes the window, nothing is saved.
  void endProgram();
  bool ended() const { return ended_; }

  // The keyboard, previewed before the focused control sees it. Each returns whether the key is discarded:
  // the focused control must not see it.
  bool keyDown(int keyCode);
  bool character(int character);
  // Whether text that an input method commits is discarded (it is typing, and a real run takes none).
  bool discardsTyping() const { return realRunGoingOn(); }
  // The user closed the window.
  void closed();

  // The user closed the speed dialog: its factor, when it has one, is used and kept.
  void closeSpeedDialog();
  SpeedDialog& speedDialog() { return speedDialog_; }

  // Wall time for the frame clock and the window's delayed notices; tests inject their own.
  void setWallClock(std::function<double()> clock);
  // The random numbers from here on follow the seed, so that a run can be repeated.
  void reseed(std::uint64_t seed) { random_.reseed(seed); }
  // The front end that shows the window; none: nothing is shown.
  void attachView(MainWindowView* view);

  const ProgramVariant& variant() const { return variant_; }
  const WindowRules& rules() const { return rules_; }
  const GasState& gas() const { return gas_; }
  const RunLoop& loop() const { return loop_; }
  FrameClock& frameClock() { return frameClock_; }
  double speedFactor() const { return speedFactor_; }
  bool restartRequested() const { return restartRequested_; }

  Control& txtN;
  Control& hsbN;
  Control& btnStart;
  Control& btnEnd;
  Control& cmdSpeed;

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

  double wallTime() const { return platform_.wallClock(); }
  void playSound(Sound sound) { sounds_.play(sound); }
  void openAddress(std::string_view address, std::function<void()> failed) {
    platform_.opener->open(address, std::move(failed));
  }
  // Shows the user a notice through the front end; without one, nothing is shown.
  void showMessage(std::string_view text) {
    if (view_) view_->showMessage(text);
  }

  // The count refused at start: the range message in blue on the panel's line, the panel's text colour
  // restored, and the refusal sound.
  void refuseCount(TextPanel& panel, double line);

  // The engine as the window drives it.
  RunLoop& runLoop() { return loop_; }
  RandomSource& random() { return random_; }
  // The box from the molecule box's interior in pixels, with `count` molecules to come.
  void configureMoleculeBox(BoxPixels box, int count);
  // A new run: `count` molecules placed anew in the box, the loop prepared at the current speed factor.
  void startNewRun(BoxPixels box, int count) { loop_.startNewRun(box, count, random_, speedFactor_); }
  // The frame clock drives the loop with the window's own driver.
  void driveWith(FrameClock::Driver driver) { frameClock_.setDriver(std::move(driver)); }
  void clearRestartRequest() { restartRequested_ = false; }
  // A new count of molecules in the box, for what follows (placement at the next start).
  void setMoleculeCount(int count) { gas_.N = count; }

 private:
  void onCountTextChanged();
  void onCountBarChanged();
  void onSpeedClicked();
  // The count that the arrow keys step from: the whole text as an integer of the rules' width.
  std::optional<int> arrowCount() const;
  void announceEnd();

  Platform platform_;
  SoundBoard sounds_;
  SpeedDialog speedDialog_;
  GasState gas_;
  RandomSource random_;
  RunLoop loop_;
  FrameClock frameClock_;
  const ProgramVariant& variant_;
  const WindowRules rules_;
  double speedFactor_ = 1.0;
  MainWindowView* view_ = nullptr;
  bool restartRequested_ = false;
  bool moleculesDue_ = false;      // a redraw has happened since the molecules were last drawn
  bool countFollowsText_ = false;  // hsbN is moving to the typed count; its change must not rewrite txtN
  bool ended_ = false;
};

}  // namespace gas
