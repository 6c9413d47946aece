/*
 * Builds and runs Brisken's main window for the adiabatic compression and expansion of a gas. The
 * constructor adds the controls, connects the run loop's redraw and piston hooks and the click
 * handlers, and drives each frame pass, after which a display step runs and a requested restart
 * prepares a new run. load fixes the box once and calls prepareRun, which resets all per-run state
 * and ends by calling onStartClicked, so the Idle state passes straight into the demonstration. A
 * second start reads the count and begins the real run. From then on, btnPause sends piston
 * commands, and the first command also draws the start distribution into picH(1); later displays
 * show the current one in picH(2).
 */
#include "adiabatic/brisken_window.h"

#include <array>
#include <string>
#include <string_view>

#include "adiabatic/brisken_colours.h"
#include "adiabatic/brisken_histogram.h"
#include "adiabatic/brisken_layout.h"
#include "adiabatic/brisken_rules.h"
#include "adiabatic/brisken_texts.h"
#include "adiabatic/brisken_variant.h"
#include "adiabatic/caption_strip.h"
#include "adiabatic/volume_percentage.h"
#include "core/form_building.h"
#include "engine/piston.h"
#include "engine/rounding.h"

namespace brisken {

namespace {

gas::Font controlFont() { return gas::meiryo(points::control); }

// The title sits half a line above the introduction's first line.
constexpr double kTitleLine = -0.5;
constexpr double kFirstIntroductionLine = 1;
// The range message goes on the line below the prompts.
constexpr double kRangeLine = 4;
// The prompts at the start of the real run and in picH(2) stand 0.8 of a line apart.
constexpr std::array<double, 6> kSpacedLines{0, 0.8, 1.6, 2.4, 3.2, 4};
// Where the sources can be had, as set when the program was built; empty: where the platform keeps them.
constexpr std::string_view kConfiguredSourceAddress = BRISKEN_SOURCE_ADDRESS;

// A label inside a picture box stands where the layout says, measured from the box's interior.
gas::ControlRect insideFrame(const gas::ControlRect& at) {
  // Only the origin moves, by the picture box's border, so a layout position measured from the
  // outer frame lands at the same spot inside the interior; width and height stay as designed.
  return {at.left + gas::kPictureBoxBorder, at.top + gas::kPictureBoxBorder, at.width, at.height};
}

template <std::size_t n>
void printSpacedLines(gas::TextPanel& panel, const std::array<std::string_view, n>& lines) {
  // Checked at compile time: a text array can be no longer than kSpacedLines, so the six lines of
  // kDistributionHere fill positions 0 to 4 and a seventh line would not compile.
  static_assert(n <= kSpacedLines.size());
  for (std::size_t i = 0; i < n; ++i) panel.PrintLine(kSpacedLines[i], lines[i]);
}

}  // namespace

// The reference members must be initialised in the class's declaration order, because the text
// panels, progress_ and histogram_ that follow read the boxes of these controls; lblMsg and
// lblPercent are added with picC as their container.
BriskenWindow::BriskenWindow(gas::Platform platform)
    : MainWindow("Form1", kVariant, kWindowRules, platform),
      picH2(addPictureBox("picH2")),
      picL(addPictureBox("picL", gas::PictureBox::Border::None)),
      picH1(addPictureBox("picH1")),
      lblN(gas::addLabel(*this, "lblN", texts::kCountLabel, layout::lblN, controlFont())),
      btnDsp(gas::addButton(*this, "btnDsp", texts::kShowDistribution, layout::btnDsp, controlFont())),
      btnPause(gas::addButton(*this, "btnPause", texts::kCompressExpand, layout::btnPause, controlFont())),
      GetSource(gas::addLabel(*this, "GetSource", texts::kGetSource, layout::GetSource, controlFont())),
      picC(addPictureBox("picC")),
      lblMsg(addControl("lblMsg", gas::ControlKind::Label, &picC)),
      lblPercent(addControl("lblPercent", gas::ControlKind::Label, &picC)),
      picB(addPictureBox("picB")),
      sourcesAddress_(platform.sourcesAddress),
      histogram_(kHistogram, {.initial = picH1.box(), .current = picH2.box()}, colours::moleculeBoxBack,
                 {.labelLines =
                      [](gas::Distribution shown) {
                        const bool initial = shown == gas::Distribution::Initial;
                        // Two label lines, for example "はじめの" then " 速度分布" for the start
                        // distribution.
                        return std::vector<std::string>{std::string(initial ? texts::kInitial : texts::kCurrent),
                                                        std::string(texts::kSpeedDistribution)};
                      },
                  .beforeLabels =
                      [this](gas::Distribution shown) {
                        // Labelling a start-distribution display also clears picH(2) and prints
                        // the prompt that says what that panel will show.
                        if (shown == gas::Distribution::Initial) preparePanelForCurrentDistribution();
                      },
                  .secondCurve =
                      [this](gas::Distribution shown, const gas::HistogramFigures& counted) {
                        // The volume has changed once LY differs from LY0, and only then can
                        // temperatureCurve give a second curve.
                        return temperatureCurve(shown, counted, gas().LY != gas().LY0);
                      }}) {
  setFont(gas::meiryo(points::form));
  setTitle(texts::kWindowTitle);
  setCentredOnScreen(true);
  lblPercent.setCaption(texts::kFullVolume);
  placeControls();

  // The molecules are drawn once a tick, for the last redraw of the tick: the screen shows only that one.
  runLoop().hooks.redraw = [this](double) {
    moleculesMoved();
    // onRedrawn may be left empty, so it is called only when set.
    if (onRedrawn) onRedrawn();
  };
  runLoop().hooks.pistonStopped = [this] { onPistonStopped(); };
  runLoop().hooks.pistonMoved = [this] { onPistonMoved(); };
  driveWith({
      .pass = [this] { return runLoop().pass(); },
      .afterPass =
          [this] {
            // Each pass is followed by one step of any display under way, and a restart requested
            // during the pass is carried out only after that step.
            stepHistogram();
            if (restartRequested()) prepareRun();
          },
      .paused = {},
  });

  // Each handler only changes state that a later pass reads; none runs the loop itself.
  btnPause.onClick = [this] { onPistonClicked(); };
  btnDsp.onClick = [this] { onDistributionClicked(); };
  picH1.onClick = [this] { onHistogramPanelClicked(); };
  picH2.onClick = [this] { onHistogramPanelClicked(); };
  picB.onMouseDown = [this](double x, double y) { onMoleculeBoxPressed(x, y); };
  GetSource.onClick = [this] { onSourceClicked(); };
}

void BriskenWindow::onSourceClicked() {
  const std::string address = sourceAddress();
  // Nothing waits for the platform: when it says, later, that nothing could open the address (no file
  // manager, no browser), the user is told where the sources are instead.
  openAddress(address, [this, address] { showMessage(whereTheSourcesAre(address)); });
}

std::string BriskenWindow::whereTheSourcesAre(std::string_view address) {
  constexpr std::string_view kLocalFile = "file://";
  if (address.starts_with(kLocalFile)) {
    address.remove_prefix(kLocalFile.size());
    return std::string(texts::kSourcesFolderIs) + std::string(address);
  }
  return std::string(texts::kSourcesAddressIs) + std::string(address);
}

std::string BriskenWindow::sourceAddress() const {
  // A build that sets no address falls back to the address the platform gives at construction.
  return kConfiguredSourceAddress.empty() ? sourcesAddress_ : std::string(kConfiguredSourceAddress);
}

void BriskenWindow::placeControls() {
  gas::placePanel(picH2, layout::picH2, points::currentPanel, true);
  gas::placePanel(picL, layout::picL, points::captionStrip, true);
  // The strip is drawn once here; prepareRun hides picL until the real run shows it.
  drawCaptionStrip(picL.box());
  gas::placePanel(picH1, layout::picH1, points::panel, true);

  hsbN.place(layout::hsbN);
  txtN.setFont({gas::kCourierNew, points::countBox, true, false});
  txtN.place(layout::txtN);

  btnDsp.setLook(gas::ControlLook().onFace(colours::commandButton).captionWrapped());
  btnPause.setLook(gas::ControlLook().onFace(colours::commandButton));

  btnStart.setCaption(texts::kStart);
  btnStart.setFont(gas::meiryo(points::panel, true));
  btnStart.place(layout::btnStart);

  btnEnd.setCaption(texts::kRestart);
  btnEnd.setFont(controlFont());
  btnEnd.place(layout::btnEnd);

  cmdSpeed.setCaption(texts::kSpeed);
  cmdSpeed.setFont(gas::meiryo(points::speedButton));
  cmdSpeed.place(layout::cmdSpeed);

  GetSource.setLook(gas::ControlLook().wrapped().fromTop().filled().asLink());

  gas::placePanel(picC, layout::picC, points::panel, true);

  lblMsg.setFont(gas::meiryo(points::panel, true));
  lblMsg.place(insideFrame(layout::lblMsg));
  lblMsg.setLook(gas::ControlLook().inColour(colours::title));
  lblPercent.setFont(controlFont());
  lblPercent.place(insideFrame(layout::lblPercent));

  gas::placePanel(picB, layout::picB, points::panel, true, colours::moleculeBoxBack, colours::moleculeBoxFore);

  // The tab order lists every control placed here, starting from picB.
  setTabOrder({&picB, &btnEnd, &btnStart, &btnPause, &lblN, &txtN, &picH1, &picC, &picH2, &btnDsp, &hsbN, &cmdSpeed,
               &picL, &lblMsg, &lblPercent, &GetSource});
}

bool BriskenWindow::realRunGoingOn() const { return runState_ == RunState::RealRun; }

void BriskenWindow::load() {
  // The speed factor, the count box and the scroll bar are set up by the common frame.
  display_.col_back = colours::gasBack;
  // The scale is switched to pixels before the size is read, so box_ holds whole pixels rounded to
  // the nearest.
  picB.box().ScalePixels();
  box_ = {gas::nearest(picB.box().ScaleWidth()), gas::nearest(picB.box().ScaleHeight())};
  configureMoleculeBox(box_, variant().startCount);
  prepareRun();
}

void BriskenWindow::prepareRun() {
  // The request is cleared first, so the afterPass check does not call prepareRun again on the
  // next pass.
  clearRestartRequest();
  runState_ = RunState::Idle;
  firstCommand_ = true;
  histogram_.reset();
  currentDistributionShown_ = false;
  progress_.reset();
  btnStart.setCaption(texts::kStart);

  // The piston back at rest at the top, with the molecules placed anew under it.
  startNewRun(box_, gas().N);
  currentHeight_ = box_.height;
  display_.piston_px = 0;
  // Both piston offsets are reset to 0, so the next showMolecules sees no descent and paints no
  // piston face.
  display_.piston_px_prev = 0;
  display_.sel_mol = 0;
  lblPercent.setCaption(texts::kFullVolume);
  // A restart in mid-travel leaves no status behind: the piston is at rest now.
  lblMsg.setCaption("");

  showIntroduction();
  showCountPrompt();
  picL.hide();
  picH2.box().setBackColor(gas::buttonFaceColour());
  picH2Text.Cls();
  showMolecules();

  btnStart.show();
  hsbN.show();
  // With focus on the start button, Enter starts the run.
  btnStart.setFocus();
  btnEnd.hide();
  btnPause.hide();
  btnDsp.hide();

  // From Idle this only enters the demonstration; the count is not read until the next start.
  onStartClicked();
}

void BriskenWindow::showIntroduction() {
  gas::PictureBox& box = picC.box();
  picCText.Cls();
  gas::setScale(box, kIntroductionScale);
  const double size = box.FontSize();
  box.setForeColor(colours::title);
  // The font size is saved, raised by titleGrowth for the title, for example 14.25 to 17.1 points,
  // and restored for the six introduction lines.
  box.setFontSize(size * points::titleGrowth);
  picCText.PrintLine(kTitleLine, std::string(texts::kTitleIndent, ' ') + std::string(texts::kTitle));
  box.setFontSize(size);
  box.setForeColor(gas::buttonTextColour());
  picCText.PrintLines(kFirstIntroductionLine, texts::kIntroduction);
}

void BriskenWindow::showCountPrompt() {
  gas::PictureBox& box = picH1.box();
  box.setBackColor(gas::buttonFaceColour());
  box.setForeColor(gas::buttonTextColour());
  picH1Text.Cls();
  box.setFontSize(points::prompts);
  gas::setScale(box, kStartPanelScale);
  picH1Text.PrintLines(0, texts::kChooseCount);
}

void BriskenWindow::onStartClicked() {
  switch (runState_) {
    case RunState::Idle:
      runState_ = RunState::Demonstration;
      // The clock is started only when stopped, so a restart while the loop is running does not
      // start it twice.
      if (!frameClock().isRunning()) frameClock().start();
      return;
    case RunState::Demonstration:
      if (const std::optional<int> count = startCount()) {
        startRealRun(*count);
      } else {
        refuseCount(picH1Text, kRangeLine);
      }
      return;
    case RunState::RealRun:
      // The start button is hidden for the whole real run.
      return;
  }
}

void BriskenWindow::startRealRun(int count) {
  runState_ = RunState::RealRun;
  btnStart.setCaption(texts::kEnd);
  btnStart.hide();
  picL.show();
  hsbN.hide();
  btnPause.show();
  btnEnd.show();
  btnDsp.show();
  // Focus on btnDsp lets Enter show the distribution during the run.
  btnDsp.setFocus();

  picH1Text.Cls();
  picH1.box().setFontSize(points::prompts);
  printSpacedLines(picH1Text, texts::kDistributionHere);

  // With the same count the demonstration's molecules simply go on as the real run.
  if (count == gas().N) return;
  // Any other count clears the box and places that many molecules afresh.
  picB.box().Cls();
  startNewRun(box_, count);
}

void BriskenWindow::onPistonClicked() {
  // The command comes first, so vp below already gives the new direction: negative is compressing,
  // positive expanding, zero at rest.
  runLoop().pistonCommand();
  if (firstCommand_) {
    histogram_.request();
    // The start distribution is requested and stepped in this same click, while firstCommand_
    // still marks it as the initial one.
    histogram_.step(gas::Distribution::Initial, histogramInput());
    firstCommand_ = false;
  }
  playSound(gas::Sound::Chimes);
  if (gas().vp < 0) {
    lblMsg.setCaption(texts::kCompressing);
  } else if (gas().vp > 0) {
    lblMsg.setCaption(texts::kExpanding);
  } else {
    lblMsg.setCaption("");
  }
  btnDsp.setFocus();
}

void BriskenWindow::onDistributionClicked() { histogram_.request(); }

void BriskenWindow::onHistogramPanelClicked() {
  // btnDsp is visible only during the real run, so clicks on the panels before the start are
  // ignored.
  if (!btnDsp.visible()) return;
  histogram_.request();
  btnDsp.setFocus();
}

void BriskenWindow::onMoleculeBoxPressed(double X, double Y) {
  // The click is read against piston_px_prev, the piston of the last redraw, which matches the
  // picture the user clicked; a miss (0) keeps the earlier selection.
  const int hit = moleculeUnderClick(gas(), variant().r, X, Y, display_.piston_px_prev);
  if (hit != 0) display_.sel_mol = hit;
}

void BriskenWindow::onPistonStopped() {
  lblMsg.setCaption("");
  playSound(gas::Sound::Notify);
  // Read by onPistonMoved in the same pass and cleared there.
  stoppedThisPass_ = true;
}

void BriskenWindow::onPistonMoved() {
  currentHeight_ = gas::pistonBoxHeightPx(gas(), variant(), box_.height);
  // The piston offset is what remains above the gas region: in a box 500 pixels tall with a region
  // of 150 pixels, the piston stands 350 pixels down.
  display_.piston_px = box_.height - currentHeight_;
  // The pass that stops the piston still shows where it got to.
  if (gas().vp != 0 || stoppedThisPass_) showPercentage();
  stoppedThisPass_ = false;
  // Whether a current display has been shown selects the closing message.
  progress_.showDue(gas(), currentDistributionShown_);
}

void BriskenWindow::showPercentage() { lblPercent.setCaption(volumePercentageText(gas().LY, gas().LY0)); }

void BriskenWindow::showMolecules() {
  brisken::showMolecules(picB.box(), gas(), display_, runState_ == RunState::Demonstration);
}

void BriskenWindow::stepHistogram() {
  const gas::HistogramPanel::State state = histogram_.state();
  if (state == gas::HistogramPanel::State::Idle) return;
  const gas::Distribution shown = firstCommand_ ? gas::Distribution::Initial : gas::Distribution::Current;
  // currentDistributionShown_ is set once, when a current display is first requested, not on every
  // step that follows.
  if (state == gas::HistogramPanel::State::Requested && shown == gas::Distribution::Current) {
    currentDistributionShown_ = true;
  }
  histogram_.step(shown, histogramInput());
}

void BriskenWindow::preparePanelForCurrentDistribution() {
  gas::PictureBox& box = picH2.box();
  box.setFontSize(points::prompts);
  box.setForeColor(gas::buttonTextColour());
  gas::setScale(box, kCurrentPanelScale);
  picH2Text.Cls();
  // The prompt follows firstCommand_ at labelling time: before any piston command it invites
  // compression, and afterwards it says the current distribution goes here.
  if (firstCommand_) {
    printSpacedLines(picH2Text, texts::kPressToCompress);
  } else {
    printSpacedLines(picH2Text, texts::kCurrentDistributionHere);
  }
}

gas::HistogramInput BriskenWindow::histogramInput() const {
  // The engine state, its snapshots, its count of resolved events and v0 are gathered for one
  // display step.
  return {.gas = gas(), .snapshots = loop().snapshots(), .runCounter = loop().resolvedEvents(), .v0 = variant().v0};
}

}  // namespace brisken
