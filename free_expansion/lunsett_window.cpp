/*
 * Builds Lunsett's window and moves it through its run states. The constructor adds the controls
 * and sets their fonts and layout. It also hooks the run loop: each redraw draws the molecules and
 * adds a graph segment, each pass first checks whether the hint is due, and a pending restart is
 * handled after the pass. load fixes picB's pixel box and wall column once, then prepareRun shows
 * the introduction and starts the demonstration through onStartClicked. The start, break, reverse
 * and panel clicks move runState_ through Idle, Demonstration, Started and WallBroken, changing
 * only what the next pass reads.
 */
#include "free_expansion/lunsett_window.h"

#include <string>

#include "core/form_building.h"
#include "engine/rounding.h"
#include "free_expansion/dividing_wall.h"
#include "free_expansion/lunsett_colours.h"
#include "free_expansion/lunsett_layout.h"
#include "free_expansion/lunsett_rules.h"
#include "free_expansion/lunsett_texts.h"
#include "free_expansion/lunsett_variant.h"
#include "free_expansion/vacuum_label.h"

namespace lunsett {

namespace {

gas::Font controlFont() { return gas::meiryo(points::control); }

// The lines under the title that the real run's announcement replaces.
constexpr double kFirstSynopsisLine = 1;
// The range message goes on the line below the instructions.
constexpr double kRangeLine = 4;
constexpr double kTitleLine = -0.5;

}  // namespace

// picAText and picMsgText are declared after the control references, so their member initialisers
// read boxes that are already bound.
LunsettWindow::LunsettWindow(gas::Platform platform)
    : MainWindow("Form1", kVariant, kWindowRules, std::move(platform)),
      picA(addPictureBox("picA")),
      picMsg(addPictureBox("picMsg")),
      picB(addPictureBox("picB")),
      lblN(gas::addLabel(*this, "lblN", texts::kCountLabel, layout::lblN, controlFont())),
      btnBreak(gas::addButton(*this, "btnBreak", texts::kBreakWall, layout::btnBreak, controlFont())),
      btnRev(gas::addButton(*this, "btnRev", texts::kReverse, layout::btnRev, controlFont())),
      lblClickMouse(gas::addLabel(*this, "lblClickMouse", texts::kClickMouse, layout::lblClickMouse,
                                  gas::meiryo(points::hint))) {
  setFont(gas::meiryo(points::form));
  setTitle(texts::kWindowTitle);
  setCentredOnScreen(true);
  placeControls();

  // The graph gets a segment at every redraw; the molecules are drawn once a tick, for the last redraw of
  // the tick, since the screen shows only that one: the redraws in between would be erased unseen.
  runLoop().hooks.redraw = [this](double elapsed) {
    moleculesMoved();
    graph_.showFraction(gas(), wallBroken(), elapsed);
  };
  driveWith({
      .pass =
          [this] {
            showHintWhenDue();
            return runLoop().pass();
          },
      .afterPass =
          [this] {
            // A restart requested during a pass waits until the pass ends, then returns to the
            // idle screen and a new demonstration.
            if (restartRequested()) prepareRun();
          },
      .paused = [this] { return paused_; },
  });

  btnBreak.onClick = [this] { onBreakClicked(); };
  btnRev.onClick = [this] { onReverseClicked(); };
  picMsg.onClick = [this] { onMessagePanelClicked(); };
  picB.onMouseDown = [this](double x, double y) { onMoleculeBoxPressed(x, y); };
}

void LunsettWindow::placeControls() {
  gas::placePanel(picA, layout::picA, points::control, true);
  gas::placePanel(picMsg, layout::picMsg, points::control, false);
  gas::placePanel(picB, layout::picB, points::moleculeBox, true, colours::moleculeBoxBack, colours::moleculeBoxFore);

  txtN.setFont({gas::kCourierNew, points::countBox, true, false});
  txtN.place(layout::txtN);
  hsbN.place(layout::hsbN);

  btnStart.setCaption(texts::kStart);
  btnStart.setFont(controlFont());
  btnStart.place(layout::btnStart);

  // btnRev appears only after the wall break.
  btnRev.hide();

  btnEnd.setCaption(texts::kRestart);
  btnEnd.setFont(controlFont());
  btnEnd.place(layout::btnEnd);

  cmdSpeed.setCaption(texts::kSpeed);
  cmdSpeed.setFont(controlFont());
  cmdSpeed.place(layout::cmdSpeed);

  lblClickMouse.setLook(gas::ControlLook().inColour(colours::hint).wrapped().fromTop());
  // showHintWhenDue shows it once the delay after the break has passed.
  lblClickMouse.hide();

  setTabOrder({&picB, &btnEnd, &btnStart, &btnBreak, &btnRev, &lblN, &txtN, &picMsg, &picA, &hsbN, &cmdSpeed,
               &lblClickMouse});
}

bool LunsettWindow::realRunGoingOn() const {
  // Idle and Demonstration are not real runs, so the start button there does not end the program.
  return runState_ == RunState::Started || runState_ == RunState::WallBroken;
}

void LunsettWindow::load() {
  // The speed factor, the count box and the scroll bar are set up by the common frame.
  display_.col_back = picB.box().BackColor();
  graph_.col_back = display_.col_back;

  picB.box().ScalePixels();
  // After ScalePixels the scale width and height are pixel counts; rounding them fixes box_, e.g.
  // 814.0 by 539.0 gives {814, 539}.
  box_ = {gas::nearest(picB.box().ScaleWidth()), gas::nearest(picB.box().ScaleHeight())};
  configureMoleculeBox(box_, variant().startCount);
  // The box is configured before the wall column is taken from gas().LXW.
  wall_px_ = dividingWallPixel(gas().LXW);

  prepareRun();
}

void LunsettWindow::prepareRun() {
  showDemonstrationScreen();
  btnStart.setFocus();
  clearRestartRequest();
  // With runState_ reset to Idle, this call starts the demonstration and not a real run.
  onStartClicked();
}

void LunsettWindow::showDemonstrationScreen() {
  showSynopsis();
  btnRev.hide();
  btnBreak.hide();
  btnEnd.hide();
  display_.sel_mol = 0;
  // The next run() places the molecules afresh.
  needsPlacement_ = true;
  runState_ = RunState::Idle;

  picB.box().Cls();
  // Cls erased the label, so it is printed again.
  printVacuumLabel(picB.box());

  hsbN.show();
  btnStart.show();
  btnStart.setCaption(texts::kStart);

  picMsgText.Cls();
  picMsg.show();
  gas::setScale(picMsg.box(), kMessageScale);
  picMsgText.PrintLines(0, texts::kChooseCount);
}

void LunsettWindow::showSynopsis() {
  gas::PictureBox& box = picA.box();
  box.setBackColor(gas::buttonFaceColour());
  picAText.Cls();
  gas::setScale(box, kSynopsisScale);

  // The title prints at titleGrowth times the box's size, e.g. 14.25 × 1.2 = 17.1, then the size
  // and colour return to normal for the body lines.
  const double size = box.FontSize();
  box.setForeColor(colours::title);
  box.setFontSize(size * points::titleGrowth);
  double x = 0;
  picAText.PrintText(x, kTitleLine, std::string(texts::kTitleIndent, ' ') + std::string(texts::kTitle));
  box.setFontSize(size);
  box.setForeColor(gas::buttonTextColour());

  picAText.PrintLine(1, std::string(texts::kSynopsisCountBefore) + std::to_string(gas().N) +
                            std::string(texts::kSynopsisCountAfter));
  picAText.PrintLines(2, texts::kSynopsisRest);
}

void LunsettWindow::onStartClicked() {
  // Idle starts the demonstration; during a real run the button ends the program; otherwise, in
  // the demonstration, the count is read and a valid one starts the real run.
  if (runState_ == RunState::Idle) {
    runState_ = RunState::Demonstration;
    run();
    return;
  }
  if (realRunGoingOn()) {
    endProgram();
    return;
  }
  const std::optional<int> count = startCount();
  if (!count) {
    // A refused count leaves the demonstration running and prints the range message on picMsg's
    // line kRangeLine.
    refuseCount(picMsgText, kRangeLine);
    return;
  }
  startRealRun(*count);
}

void LunsettWindow::startRealRun(int count) {
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kBreakToExpand);

  // Wipes the lines under the title and keeps the title.
  picAText.FillBox(0, kFirstSynopsisLine, picA.box().ScaleWidth(), picA.box().ScaleHeight(), gas::buttonFaceColour());
  picAText.PrintLines(kFirstSynopsisLine, texts::kGraphAnnouncement);

  btnBreak.setFont(gas::meiryo(points::wallButton));
  btnBreak.setCaption(texts::kBreakWall);
  btnBreak.show();
  btnBreak.setFocus();

  display_.drawn.no_erase = false;
  // The left chamber is cleared to the background, then the wall is drawn back over it.
  wipeLeftChamber(picB.box(), wall_px_, display_.col_back);
  drawDividingWall();

  btnStart.setCaption(texts::kEnd);
  runState_ = RunState::Started;
  // Hiding the scroll bar keeps the count fixed for the real run.
  hsbN.hide();

  // With the same count the demonstration's molecules go on from where they are.
  if (count != gas().N) {
    setMoleculeCount(count);
    needsPlacement_ = true;
  }
  // The graph starts over with the real run.
  graph_.graph_reset = true;
  run();
}

void LunsettWindow::run() {
  btnRev.hide();
  // startNewRun places gas().N molecules, no_erase is set and the wall is drawn; otherwise the
  // loop is only prepared again with the current speed factor, and the molecules go on from where
  // they are.
  if (needsPlacement_) {
    startNewRun(box_, gas().N);
    display_.drawn.no_erase = true;
    drawDividingWall();
    needsPlacement_ = false;
  } else {
    runLoop().prepare(speedFactor());
  }
  paused_ = false;
  // The clock is started once and left running for later runs.
  if (!frameClock().isRunning()) frameClock().start();
}

void LunsettWindow::showHintWhenDue() {
  // breakTime_ is cleared when the label shows, so the hint fires once per break.
  if (breakTime_ && wallTime() > *breakTime_ + kHintDelaySeconds) {
    lblClickMouse.show();
    breakTime_.reset();
  }
}

void LunsettWindow::onBreakClicked() {
  if (wallBroken()) {
    // After the break, the same button toggles the pause.
    paused_ = !paused_;
    return;
  }
  breakTime_ = wallTime();
  runState_ = RunState::WallBroken;
  playSound(gas::Sound::Tada);
  // The run loop's wall is removed before the picture's; the graph turns gold for the expansion.
  runLoop().breakDividingWall();
  graph_.col_graph = colours::gold;
  breakDividingWall();

  btnEnd.show();
  btnBreak.setFont(gas::meiryo(points::wallButton));
  btnBreak.setCaption(texts::kPause);
  btnRev.show();

  picMsg.box().setFontSize(points::messageAfterBreak);
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kReverseExplained);
}

void LunsettWindow::onReverseClicked() {
  playSound(gas::Sound::Chimes);
  // A reversal also ends a pause.
  paused_ = false;
  // Each reversal swaps the graph between gold and green, so the segments before and after it
  // differ.
  graph_.col_graph = graph_.col_graph == colours::gold ? colours::green : colours::gold;
  showRestartHint();
  runLoop().reverseVelocities();
}

void LunsettWindow::showRestartHint() {
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kRestartHint);
}

void LunsettWindow::onMessagePanelClicked() {
  // A click on the message panel acts as the button its text names: start during the
  // demonstration, break while the wall stands; other states ignore it.
  switch (runState_) {
    case RunState::Demonstration: onStartClicked(); break;
    case RunState::Started: onBreakClicked(); break;
    case RunState::Idle:
    case RunState::WallBroken: break;
  }
}

void LunsettWindow::onMoleculeBoxPressed(double X, double Y) {
  const int hit = moleculeUnderClick(gas(), variant().r, X, Y);
  // 0 means the click hit no molecule, and the selection stays as it was.
  if (hit == 0) return;
  display_.sel_mol = hit;
  // Focus moves to btnRev only once it is visible, after the break.
  if (btnRev.visible()) btnRev.setFocus();
}

void LunsettWindow::showMolecules() {
  std::function<void()> drawWall;
  // The wall is redrawn with the molecules only while it stands.
  if (!wallBroken()) drawWall = [this] { drawDividingWall(); };
  lunsett::showMolecules(picB.box(), gas(), display_, kAutoRedraw, runState_ == RunState::Demonstration, drawWall);
}

void LunsettWindow::drawDividingWall() { lunsett::drawDividingWall(picB.box(), wall_px_, gas::buttonFaceColour()); }

void LunsettWindow::breakDividingWall() {
  lunsett::breakDividingWall(picB.box(), wall_px_, display_.col_back);
  wipeVacuumLabel(picB.box(), display_.col_back);
}

}  // namespace lunsett
