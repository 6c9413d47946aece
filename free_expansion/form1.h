#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>

#include "free_expansion/fraction_graph.h"
#include "presentation/main_form.h"
#include "presentation/molecule_display.h"
#include "presentation/picture_box.h"
#include "free_expansion/text_panel.h"

namespace lunsett {

// Lunsett's main window: the free expansion of a gas. N molecules move in the left chamber of a box divided
// by a wall; the user starts the run, breaks the wall, watches the fraction of molecules still on the left
// in the upper panel, may reverse every velocity at once, and restarts. Before the start the molecules
// move as a demonstration under the introduction.
//
// The run loop is paced by the frame clock: a start, a wall break, a reversal or a restart only change the
// state that the next pass reads. A start during the demonstration prepares the loop anew (a new time step,
// the dividing wall back in place) and keeps the same simulation going, re-placed when N changed.
class Form1 : public gas::MainForm {
  Q_OBJECT

 public:
  using Clock = std::function<double()>;  // seconds, from any origin

  // run_state values.
  static constexpr int kIdle = 0;
  static constexpr int kDemonstration = 1;
  static constexpr int kStarted = -2;
  static constexpr int kWallBroken = -3;  // +3 when broken from a positive state

  // The hint label appears this long (wall time) after the wall is broken.
  static constexpr double kHintDelaySeconds = 10.0;

  explicit Form1(QWidget* parent = nullptr);

  // Once: reads the settings, fixes the box from picB's interior, shows the window and starts the
  // demonstration.
  void Form_Load();

  // Back to the idle state with the current N, then the demonstration run.
  void MainProc();
  void DrawDemo();
  void ShowSynopsis();
  void btnStart_Click() override;
  void btnBreak_Click();
  void btnRev_click();
  void restart_msg();
  void picMsg_Click();
  void picB_MouseDown(double X, double Y);
  void show_Molecules();
  void DrawWall();
  void BreakWall();

  // Wall time for the frame clock and the delayed hint; tests inject their own.
  void setWallClock(Clock clock);
  // The refused-count beep; tests count it.
  void setBeep(std::function<void()> beep);

  gas::PictureBox* const picA;
  gas::PictureBox* const picMsg;
  gas::PictureBox* const picB;
  QLabel* const lblN;
  QPushButton* const btnBreak;
  QPushButton* const btnRev;
  QLabel* const lblClickMouse;

  // What the two text panels show.
  TextPanel picAText{*picA};
  TextPanel picMsgText{*picMsg};

  int run_state = kIdle;
  bool needs_init = true;
  bool wall_broken = false;
  bool paused = false;
  std::optional<double> t_break;  // wall time of the break while the hint is pending

  // picB's interior in pixels and the dividing wall's reference column.
  int W = 0;
  int H = 0;
  int wall_px = 0;

  // The main window's persistent-drawing flag: off, so that every molecule is erased and drawn in one
  // pass, magenta in the idle demonstration run.
  static constexpr bool kAutoRedraw = false;

  gas::MoleculeDisplayState display;
  FractionGraph graph{picAText, random};

 private:
  // The run: prepares the loop and keeps the frame clock going.
  void run();
  // A valid start during the demonstration, with the count the box proposes.
  void startRealRun(int count);
  void refuseCount();
  // Start of every pass: the hint label once the wall has been broken long enough ago.
  void showHintWhenDue();
  void placeControls();
  QColor buttonFace() const;
  QColor buttonText() const;

  Clock wallClock_;
  bool moleculesDue_ = false;  // a redraw has happened since the molecules were last drawn
  std::function<void()> beep_;
};

}  // namespace lunsett
