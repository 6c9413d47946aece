#pragma once

#include <optional>

#include "core/main_window.h"
#include "core/text_panel.h"
#include "free_expansion/fraction_graph.h"
#include "free_expansion/lunsett_molecules.h"

namespace lunsett {

// Where a Lunsett run stands.
enum class RunState {
  Idle,           // prepared; the demonstration starts at once
  Demonstration,  // the molecules move under the introduction until the start button is pressed
  Started,        // the real run, with the dividing wall standing
  WallBroken,     // the real run after the wall was broken
};

// Lunsett's main window: the free expansion of a gas. N molecules move in the left chamber of a box divided
// by a wall; the user starts the run, breaks the wall, watches the fraction of molecules still on the left
// in the upper panel, may reverse every velocity at once, and restarts. Before the start the molecules
// move as a demonstration under the introduction.
//
// The run loop is paced by the frame clock: a start, a wall break, a reversal or a restart only change the
// state that the next pass reads. A start during the demonstration prepares the loop anew (a new time step,
// the dividing wall back in place) and keeps the same simulation going, re-placed when N changed.
class LunsettWindow final : public gas::MainWindow {
 public:
  // The hint label appears this long (wall time) after the wall is broken.
  static constexpr double kHintDelaySeconds = 10.0;

  explicit LunsettWindow(gas::Platform platform = {});

  // Once: fixes the box from picB's interior and starts the demonstration.
  void load() override;

  bool realRunGoingOn() const override;
  RunState runState() const { return runState_; }
  bool paused() const { return paused_; }
  bool wallBroken() const { return runState_ == RunState::WallBroken; }
  // The hint label is still to come after the wall break.
  bool hintPending() const { return breakTime_.has_value(); }
  const MoleculeDisplayState& display() const { return display_; }
  const FractionGraph& graph() const { return graph_; }
  // picB's interior in pixels and the dividing wall's reference column.
  gas::BoxPixels moleculeBox() const { return box_; }
  int wallPixel() const { return wall_px_; }

  gas::PictureBoxControl& picA;
  gas::PictureBoxControl& picMsg;
  gas::PictureBoxControl& picB;
  gas::Control& lblN;
  gas::Control& btnBreak;
  gas::Control& btnRev;
  gas::Control& lblClickMouse;

  // What the two text panels show.
  gas::TextPanel picAText{picA.box()};
  gas::TextPanel picMsgText{picMsg.box()};

  // The main window's persistent-drawing flag: off, so that every molecule is drawn in the same redraw
  // mode, magenta in the idle demonstration run.
  static constexpr bool kAutoRedraw = false;

 protected:
  void onStartClicked() override;

 private:
  void placeControls();
  // Back to the idle state with the current N, then the demonstration run.
  void prepareRun();
  void showDemonstrationScreen();
  void showSynopsis();
  // The run: prepares the loop and keeps the frame clock going.
  void run();
  // A valid start during the demonstration, with the count the box proposes.
  void startRealRun(int count);
  void onBreakClicked();
  void onReverseClicked();
  void showRestartHint();
  void onMessagePanelClicked();
  void onMoleculeBoxPressed(double X, double Y);
  void showMolecules() override;
  void drawDividingWall();
  void breakDividingWall();
  // Start of every pass: the hint label once the wall has been broken long enough ago.
  void showHintWhenDue();

  RunState runState_ = RunState::Idle;
  bool needsPlacement_ = true;  // the molecules must be placed before the next run
  bool paused_ = false;
  std::optional<double> breakTime_;  // wall time of the break while the hint is pending
  gas::BoxPixels box_{};
  int wall_px_ = 0;
  MoleculeDisplayState display_;
  FractionGraph graph_{picAText, random()};
};

}  // namespace lunsett
