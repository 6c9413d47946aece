/*
 * Builds Corvale's main window and drives one run at a time through the shared run loop. The
 * constructor creates the controls, hooks the loop's redraw to moleculesMoved, and gives the
 * driver the pass, the per-pass follow-up and the pause flag. load sizes the box in pixels and
 * calls prepareRun, which places molecules and shows the instructions in the Prepared state.
 * onStartClicked checks the count, swaps the visible controls, prepares the loop, draws the
 * initial distribution and starts the frame clock. afterPass then advances the histogram panel and
 * handles restart requests.
 */
#include "equilibrium/corvale_window.h"

#include <string>

#include "core/form_building.h"
#include "engine/rounding.h"
#include "equilibrium/corvale_histogram.h"
#include "equilibrium/corvale_layout.h"
#include "equilibrium/corvale_rules.h"
#include "equilibrium/corvale_texts.h"
#include "equilibrium/corvale_variant.h"
#include "equilibrium/histogram_labels.h"
#include "equilibrium/legend.h"

namespace corvale {

namespace {

// Also given to the histogram panel. load reads it back from picB as the colour used to erase
// molecules.
constexpr gas::Colour kMoleculeBoxBack{96, 96, 96};
constexpr gas::Colour kMoleculeBoxFore{0, 255, 255};
constexpr gas::Colour kTitleColour{0, 0, 221};
constexpr gas::Colour kMessageColour{0, 0, 255};
constexpr gas::Colour kBlack{0, 0, 0};

// The range message goes on the line below the instructions.
constexpr double kRangeLine = 4;
// The synopsis line that names the molecule count.
constexpr double kCountLine = 1;

// Shared by picM's neighbours: btnDsp, btnEnd, Auto and cmdSpeed.
gas::Font controlFont() { return gas::meiryo(points::control); }

}  // namespace

// optOn and optOff are added with Auto as their container, so Auto has to be created before them.
CorvaleWindow::CorvaleWindow(gas::Platform platform)
    : MainWindow("frmMaxwell", kVariant, kWindowRules, std::move(platform)),
      picH(addPictureBox("picH")),
      picC(addPictureBox("picC")),
      picB(addPictureBox("picB")),
      picM(addPictureBox("picM")),
      btnDsp(gas::addButton(*this, "btnDsp", texts::kShowDistribution, layout::btnDsp, controlFont())),
      lblN(gas::addLabel(*this, "lblN", texts::kCountLabel, layout::lblN, gas::meiryo(points::large))),
      btnPause(gas::addButton(*this, "btnPause", texts::kPause, layout::btnPause, controlFont())),
      Auto(addControl("Auto", gas::ControlKind::Frame)),
      optOn(addControl("optOn", gas::ControlKind::OptionButton, &Auto)),
      optOff(addControl("optOff", gas::ControlKind::OptionButton, &Auto)),
      histogram_(kHistogram, {.initial = picH.box(), .current = picH.box()}, kMoleculeBoxBack,
                 {.labelLines =
                      [this](gas::Distribution shown) {
                        // The label is built when the panel draws, from the loop's pair-collision
                        // count and N at that moment.
                        return histogramLabel(shown, loop().pairCollisions(), gas().N);
                      }}) {
  setFont(gas::meiryo(points::form));
  setTitle(texts::kWindowTitle);
  setCentredOnScreen(true);
  Auto.setCaption(texts::kAutomaticDisplay);
  optOn.setCaption(texts::kOn);
  optOff.setCaption(texts::kOff);
  placeControls();

  // The molecules are drawn once a tick, for the last redraw of the tick: the screen shows only that one.
  runLoop().hooks.redraw = [this](double) { moleculesMoved(); };
  // The driver runs a pass and then afterPass, and consults paused_, which btnPause toggles.
  driveWith({
      .pass = [this] { return runLoop().pass(); },
      .afterPass = [this] { afterPass(); },
      .paused = [this] { return paused_; },
  });

  btnPause.onClick = [this] { paused_ = !paused_; };
  // The request is carried out step by step in afterPass while the panel is not idle.
  btnDsp.onClick = [this] { histogram_.request(); };
  picH.onClick = [this] { onHistogramPanelClicked(); };
  picB.onMouseDown = [this](double x, double y) { onMoleculeBoxPressed(x, y); };
}

void CorvaleWindow::placeControls() {
  // picB alone gets the molecule box's own background and foreground colours.
  gas::placePanel(picH, layout::picH, points::form, false);
  gas::placePanel(picC, layout::picC, points::synopsis, true);
  gas::placePanel(picB, layout::picB, points::moleculeBox, true, kMoleculeBoxBack, kMoleculeBoxFore);
  gas::placePanel(picM, layout::picM, points::control, false);
  drawLegend(picM.box());

  hsbN.place(layout::hsbN);
  txtN.setFont({gas::kCourierNew, points::countBox, true, false});
  txtN.place(layout::txtN);

  btnStart.setCaption(texts::kStart);
  btnStart.setFont(gas::meiryo(points::large));
  btnStart.place(layout::btnStart);

  btnEnd.setCaption(texts::kRestart);
  btnEnd.setFont(controlFont());
  btnEnd.place(layout::btnEnd);

  Auto.setFont(controlFont());
  Auto.place(layout::Auto);
  const gas::Font optionFont{gas::kArialNarrow, points::options, false, false};
  optOn.setFont(optionFont);
  optOn.place(layout::optOn);
  optOff.setFont(optionFont);
  optOff.place(layout::optOff);
  // Automatic display is off by default. onStartClicked reads optOn to decide whether to schedule
  // it.
  optOff.setChecked(true);

  cmdSpeed.setCaption(texts::kSpeed);
  cmdSpeed.setFont(controlFont());
  cmdSpeed.place(layout::cmdSpeed);
  // Shown only once a start is clicked, and hidden again by onEndClicked and load.
  cmdSpeed.hide();

  setTabOrder({&picB, &btnEnd, &btnStart, &btnPause, &lblN, &txtN, &picC, &picH, &btnDsp, &hsbN, &cmdSpeed, &picM,
               &Auto, &optOn, &optOff});
}

// The background is recorded before any drawing, so erased circles are painted in the box's own
// colour.
void CorvaleWindow::load() {
  display_.col_back = picB.box().BackColor();
  picB.box().ScalePixels();
  // After ScalePixels the scale is in pixels. Rounding gives the whole-pixel box size that
  // placement uses.
  box_ = {gas::nearest(picB.box().ScaleWidth()), gas::nearest(picB.box().ScaleHeight())};
  configureMoleculeBox(box_, variant().startCount);
  cmdSpeed.hide();
  prepareRun();
}

void CorvaleWindow::placeMolecules(int count) {
  // Taken before startNewRun, since that call sets N to count.
  const bool countChanges = count != gas().N;
  startNewRun(box_, count);
  // The circles recorded as drawn belong to the old placement, so they are forgotten rather than
  // erased.
  display_.drawn.forget();
  // The synopsis names the molecules actually in the box.
  if (countChanges) picCText.ReplaceLine(kCountLine, countLine());
}

// For N = 150 this is kCountBefore, then "150", then kCountAfter.
std::string CorvaleWindow::countLine() const {
  return std::string(texts::kCountBefore) + std::to_string(gas().N) + std::string(texts::kCountAfter);
}

// Returns the window to the Prepared state. Any pending restart is cleared, the histogram and the
// automatic-display schedule are reset, and the run controls are hidden.
void CorvaleWindow::prepareRun() {
  clearRestartRequest();
  histogram_.reset();
  nextDisplayTime_.reset();
  paused_ = false;
  Auto.show();
  runState_ = RunState::Prepared;
  showSynopsis();

  display_.sel_mol = 0;
  // The molecules are placed anew with the same count, so the count line that showSynopsis just
  // printed stays as it is.
  placeMolecules(gas().N);
  showMolecules();

  showInstructions();
  picM.hide();
  hsbN.show();
  btnStart.setCaption(texts::kStart);
  btnStart.show();
  btnStart.setFocus();
  btnEnd.hide();
  btnPause.hide();
  btnDsp.hide();
}

// The title is printed at 1.2 times the panel's font size, and the size is then restored. x
// carries each piece on from where the previous one ended and is set back to 0 for each new line.
void CorvaleWindow::showSynopsis() {
  gas::PictureBox& box = picC.box();
  picCText.Cls();
  gas::setScale(box, kSynopsisScale);
  const double size = box.FontSize();
  box.setForeColor(kTitleColour);
  box.setFontSize(size * points::titleGrowth);
  double x = kTitleX;
  picCText.PrintText(x, kTitleY, texts::kTitle);
  box.setFontSize(size);
  box.setForeColor(gas::buttonTextColour());

  picCText.PrintLine(kCountLine, countLine());

  x = 0;
  picCText.PrintText(x, 2, texts::kSameSpeed);
  box.setForeColor(kMessageColour);
  picCText.PrintText(x, 2, texts::kArrow);
  box.setForeColor(kBlack);
  picCText.PrintText(x, 2, texts::kToTheRight);

  x = 0;
  picCText.PrintText(x, 3, texts::kAsTimePasses);
  box.setForeColor(kTitleColour);
  picCText.PrintText(x, 3, texts::kMaxwell);
  box.setForeColor(gas::buttonTextColour());
  picCText.PrintText(x, 3, texts::kWillItApproach);

  picCText.PrintLines(4, texts::kSynopsisRest);
}

void CorvaleWindow::showInstructions() {
  gas::PictureBox& box = picH.box();
  box.setBackColor(gas::buttonFaceColour());
  box.setForeColor(gas::buttonTextColour());
  box.setFontSize(points::instructions);
  gas::setScale(box, kInstructionScale);
  picHText.Cls();
  picHText.PrintLines(0, texts::kChooseCount);
}

void CorvaleWindow::countProposed(int n) {
  // Outside the Prepared state the proposed count is ignored. During a run the count also stays
  // locked by the window rules.
  if (runState_ != RunState::Prepared) return;
  placeMolecules(n);
  showMolecules();
}

void CorvaleWindow::onStartClicked() {
  // During a real run this button is captioned End, so a click ends the program.
  if (realRunGoingOn()) {
    endProgram();
    return;
  }
  // Shown before the count check, so it stays visible even when the count is refused.
  cmdSpeed.show();
  const std::optional<int> count = startCount();
  if (!count) {
    // A refused count leaves the state Prepared and the controls as they were.
    refuseCount(picHText, kRangeLine);
    return;
  }
  // The same count keeps the placement already on screen.
  if (*count != gas().N) {
    picB.box().Cls();
    placeMolecules(*count);
  }
  display_.sel_mol = 0;
  picM.show();
  hsbN.hide();
  btnPause.show();
  btnEnd.show();
  btnDsp.show();
  btnDsp.setFocus();
  btnStart.setCaption(texts::kEnd);
  runState_ = RunState::Running;
  // The first automatic display comes kFirstDisplayDelay of wall time after the start.
  if (optOn.checked()) nextDisplayTime_ = wallTime() + kFirstDisplayDelay;
  Auto.hide();
  enterRunLoop();
}

void CorvaleWindow::enterRunLoop() {
  paused_ = false;
  // prepare stores the current velocities in snapshot slot 1, which the initial distribution is
  // drawn from on the next line.
  runLoop().prepare(speedFactor());
  histogram_.drawInitialAtOnce(histogramInput(), kInitialCurveDot);
  // The clock may still be running when entering again; a restart stops it first in afterPass.
  if (!frameClock().isRunning()) frameClock().start();
}

gas::HistogramInput CorvaleWindow::histogramInput() const {
  return {.gas = gas(), .snapshots = loop().snapshots(), .runCounter = loop().pairCollisions(), .v0 = variant().v0};
}

void CorvaleWindow::afterPass() {
  // While the panel is mid-draw it advances one step per pass, and any due automatic display waits
  // until it is idle.
  if (histogram_.state() != gas::HistogramPanel::State::Idle) {
    histogram_.step(gas::Distribution::Current, histogramInput());
  } else if (nextDisplayTime_ && wallTime() > *nextDisplayTime_) {
    playSound(gas::Sound::Ding);
    histogram_.request();
    *nextDisplayTime_ += kDisplayInterval;
    histogram_.step(gas::Distribution::Current, histogramInput());
  }
  if (restartRequested()) {
    // The clock stops before prepareRun, so no pass runs against a half-prepared run.
    frameClock().stop();
    prepareRun();
  }
}

void CorvaleWindow::onEndClicked() {
  // Beyond the shared handling, this window shows lblN again and hides the speed button.
  MainWindow::onEndClicked();
  lblN.show();
  cmdSpeed.hide();
}

void CorvaleWindow::onHistogramPanelClicked() {
  // Before the run a click on the panel starts it, and a click during the run (that one included) asks for
  // the current distribution.
  if (runState_ == RunState::Prepared) onStartClicked();
  // If onStartClicked refused the count, the state is still Prepared and nothing is requested.
  if (runState_ == RunState::Running) {
    histogram_.request();
    btnDsp.setFocus();
  }
}

void CorvaleWindow::onMoleculeBoxPressed(double X, double Y) {
  // btnEnd is visible only during a run: onStartClicked shows it and prepareRun hides it.
  if (!btnEnd.visible()) return;
  const int hit = moleculeUnderClick(gas(), variant().r, X, Y);
  // A click on empty space keeps the current selection.
  if (hit == 0) return;
  display_.sel_mol = hit;
  btnDsp.setFocus();
}

// kAutoRedraw chooses between clearing the box and erasing the recorded circles.
void CorvaleWindow::showMolecules() { corvale::showMolecules(picB.box(), gas(), display_, kAutoRedraw); }

}  // namespace corvale
