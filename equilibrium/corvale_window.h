#pragma once

#include <optional>

#include "core/histogram_panel.h"
#include "core/main_window.h"
#include "core/text_panel.h"
#include "equilibrium/corvale_molecules.h"

namespace corvale {

// Where a Corvale run stands.
enum class RunState {
  Loaded,    // the window as designed, before the first run is prepared
  Prepared,  // the molecules stand still until the start button is pressed
  Running,   // the real run, paused or not
};

// Corvale's main window: the approach of a gas to equilibrium. All molecules start with the same speed,
// moving right; the histogram shows their velocity components relaxing towards the Maxwell distribution,
// on request or automatically, with the mean number of collisions per molecule.
//
// The frame clock drives the run loop; between passes the window draws one step of a histogram display in
// progress, starts the automatic display when it is due, and prepares a new run after a restart. While the
// run is paused a display still builds up, one step at every redraw slot (240 a second).
class CorvaleWindow final : public gas::MainWindow {
 public:
  // The automatic display: the first this long after the start, then at this interval.
  static constexpr double kFirstDisplayDelay = 6.0;
  static constexpr double kDisplayInterval = 2.0;

  // picB's persistent drawing is on: every redraw clears the box and draws the molecules afresh.
  static constexpr bool kAutoRedraw = true;

  explicit CorvaleWindow(gas::Platform platform = {});

  // Once: fixes the box from picB's interior and prepares the first run.
  void load() override;

  bool realRunGoingOn() const override { return runState_ == RunState::Running; }
  RunState runState() const { return runState_; }
  bool paused() const { return paused_; }
  // When the next automatic display is due, in the window's wall time; none without one.
  std::optional<double> nextDisplayTime() const { return nextDisplayTime_; }
  const MoleculeDisplayState& display() const { return display_; }
  const gas::HistogramPanel& histogram() const { return histogram_; }

  gas::PictureBoxControl& picH;
  gas::PictureBoxControl& picC;
  gas::PictureBoxControl& picB;
  gas::PictureBoxControl& picM;
  gas::Control& btnDsp;
  gas::Control& lblN;
  gas::Control& btnPause;
  gas::Control& Auto;
  gas::Control& optOn;
  gas::Control& optOff;

  gas::TextPanel picCText{picC.box()};
  gas::TextPanel picHText{picH.box()};

 protected:
  void onStartClicked() override;
  void onEndClicked() override;
  void countProposed(int n) override;

 private:
  void placeControls();
  void prepareRun();
  void showSynopsis();
  void showInstructions();
  void enterRunLoop();
  // Between two passes: a histogram step, the automatic display when due, a restart.
  void afterPass();
  void onHistogramPanelClicked();
  void onMoleculeBoxPressed(double X, double Y);
  void showMolecules() override;
  // Molecules placed anew for a count chosen before the run.
  void placeMolecules(int count);
  std::string countLine() const;
  gas::HistogramInput histogramInput() const;

  RunState runState_ = RunState::Loaded;
  bool paused_ = false;
  std::optional<double> nextDisplayTime_;
  MoleculeDisplayState display_;
  gas::HistogramPanel histogram_;
  gas::BoxPixels box_{};
};

}  // namespace corvale
