#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "adiabatic/brisken_molecules.h"
#include "adiabatic/progress_messages.h"
#include "core/histogram_panel.h"
#include "core/main_window.h"
#include "core/text_panel.h"

namespace brisken {

// Where a Brisken run stands.
enum class RunState {
  Idle,           // prepared; the demonstration starts at once
  Demonstration,  // the molecules move under the introduction until the start button is pressed
  RealRun,        // the real run: the piston compresses and expands the gas on command
};

// Brisken's main window: the adiabatic compression and expansion of a gas. The top wall of the molecule
// box is a piston that the compress/expand button sets moving down or up, reverses in mid-travel, and that
// stops at 30 % and at 100 % of its height; the volume is shown in percent, three messages explain the
// compression as it goes on, and the speed distributions at the start and now are shown side by side.
// Before the start the molecules move as a demonstration under the introduction.
//
// The run loop is paced by the frame clock: a start, a piston command, a display request or a restart only
// change the state that the next pass reads. A start with the demonstration's count lets the demonstration
// simply go on as the real run; another count places the molecules anew and prepares the loop afresh.
class BriskenWindow final : public gas::MainWindow {
 public:
  explicit BriskenWindow(gas::Platform platform = {});

  // Once: fixes the box from picB's interior and starts the demonstration.
  void load() override;

  // The address that GetSource opens: the one configured for the build, or else where the platform keeps
  // the project's sources.
  std::string sourceAddress() const;

  bool realRunGoingOn() const override;
  RunState runState() const { return runState_; }
  // No piston command has been given yet in this run: displays go to picH(1) until the first one.
  bool firstCommandPending() const { return firstCommand_; }
  bool currentDistributionShown() const { return currentDistributionShown_; }
  const gas::HistogramPanel& histogram() const { return histogram_; }
  const ProgressMessages& progressMessages() const { return progress_; }
  const MoleculeDisplayState& display() const { return display_; }
  // picB's interior in pixels, and the height of the gas region under the piston.
  gas::BoxPixels moleculeBox() const { return box_; }
  int currentHeight() const { return currentHeight_; }

  // Called at every redraw of the run loop, when the engine's state is the one a picture would show.
  std::function<void()> onRedrawn;

  gas::PictureBoxControl& picH2;  // the current distribution
  gas::PictureBoxControl& picL;   // the caption strip
  gas::PictureBoxControl& picH1;  // prompts, then the start distribution
  gas::Control& lblN;
  gas::Control& btnDsp;
  gas::Control& btnPause;
  gas::Control& GetSource;
  gas::PictureBoxControl& picC;  // the introduction, with the status and the volume
  gas::Control& lblMsg;
  gas::Control& lblPercent;
  gas::PictureBoxControl& picB;

  // What the text panels show.
  gas::TextPanel picCText{picC.box()};
  gas::TextPanel picH1Text{picH1.box()};
  gas::TextPanel picH2Text{picH2.box()};

 protected:
  void onStartClicked() override;

 private:
  void placeControls();
  // Back to the idle state with the current N, the piston at the top, then the demonstration run.
  void prepareRun();
  void showIntroduction();
  void showCountPrompt();
  // A valid start during the demonstration, with the count the box proposes.
  void startRealRun(int count);
  void onPistonClicked();
  void onDistributionClicked();
  void onHistogramPanelClicked();
  void onSourceClicked();
  // The notice shown when the sources' address could not be opened: the folder's path, or the web address.
  static std::string whereTheSourcesAre(std::string_view address);
  void onMoleculeBoxPressed(double X, double Y);
  void onPistonStopped();
  // Every pass after the piston has moved: the gas region's height, the volume and the progress messages.
  void onPistonMoved();
  void showPercentage();
  void showMolecules() override;
  // A step of a display under way: of the start distribution in picH(1) until the first piston command, of
  // the current one in picH(2) afterwards.
  void stepHistogram();
  // When a display of the start distribution is labelled, picH(2) says what it is for.
  void preparePanelForCurrentDistribution();
  gas::HistogramInput histogramInput() const;

  RunState runState_ = RunState::Idle;
  bool firstCommand_ = true;
  // A display of the current distribution has started in picH(2) in this run: the closing message then
  // names the bicycle pump instead of inviting a look. The display of the start distribution that the first
  // piston command draws does not count, or the invitation could never be read.
  bool currentDistributionShown_ = false;
  bool stoppedThisPass_ = false;  // the piston stopped at an end in the current pass
  std::string sourcesAddress_;
  gas::BoxPixels box_{};
  int currentHeight_ = 0;
  MoleculeDisplayState display_;
  ProgressMessages progress_{picB.box()};
  gas::HistogramPanel histogram_;
};

}  // namespace brisken
