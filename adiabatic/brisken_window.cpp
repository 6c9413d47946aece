#include "adiabatic/brisken_window.h"

#include <QMouseEvent>
#include <QScreen>

#include "adiabatic/brisken_colours.h"
#include "adiabatic/brisken_histogram.h"
#include "adiabatic/brisken_layout.h"
#include "adiabatic/brisken_rules.h"
#include "adiabatic/brisken_texts.h"
#include "adiabatic/caption_strip.h"
#include "adiabatic/source_address.h"
#include "adiabatic/volume_percentage.h"
#include "engine/piston.h"
#include "engine/rounding.h"
#include "presentation/fonts.h"
#include "presentation/qt_text.h"
#include "presentation/sounds.h"
#include "presentation/web_page.h"
#include "presentation/window_kit.h"

namespace brisken {

namespace {

QFont controlFont() { return gas::meiryo(points::control); }

constexpr double kTitleLine = -0.5;
constexpr double kFirstIntroductionLine = 1;
// The range message goes on the line below the prompts.
constexpr double kRangeLine = 4;
// The prompts at the start of the real run and in picH(2) stand 0.8 of a line apart.
constexpr std::array<double, 6> kSpacedLines{0, 0.8, 1.6, 2.4, 3.2, 4};

// A button in its own face colour.
void setFaceColour(QPushButton* button, gas::Colour colour) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, gas::qtColour(colour));
  button->setPalette(palette);
}

// A label inside a picture box stands where the layout says, measured from the box's interior.
void placeInside(QWidget* label, const gas::ControlRect& at) {
  gas::place(label, {at.left + gas::kPictureBoxBorder, at.top + gas::kPictureBoxBorder, at.width, at.height});
}

template <std::size_t n>
void printSpacedLines(gas::TextPanel& panel, const std::array<std::string_view, n>& lines) {
  static_assert(n <= kSpacedLines.size());
  for (std::size_t i = 0; i < n; ++i) panel.PrintLine(kSpacedLines[i], lines[i]);
}

}  // namespace

BriskenWindow::BriskenWindow(QWidget* parent)
    : MainWindow(gas::variant(gas::Program::Brisken), kWindowRules, parent),
      picH2(new gas::PictureBoxWidget(this)),
      picL(new gas::PictureBoxWidget(this, gas::PictureBox::Border::None)),
      picH1(new gas::PictureBoxWidget(this)),
      lblN(gas::makeLabel(this, texts::kCountLabel, layout::lblN, controlFont())),
      btnDsp(gas::makeButton(this, texts::kShowDistribution, layout::btnDsp, controlFont())),
      btnPause(gas::makeButton(this, texts::kCompressExpand, layout::btnPause, controlFont())),
      GetSource(gas::makeLabel(this, texts::kGetSource, layout::GetSource, controlFont())),
      picC(new gas::PictureBoxWidget(this)),
      lblMsg(new gas::CaptionLabel(picC)),
      lblPercent(new gas::CaptionLabel(gas::qtText(texts::kFullVolume), picC)),
      picB(new gas::PictureBoxWidget(this)),
      histogram_(kHistogram, {&picH1->box(), &picH2->box()}, colours::moleculeBoxBack,
                 {.labelLines = [](int z) {
                    return std::vector<std::string>{std::string(z == 1 ? texts::kInitial : texts::kCurrent),
                                                    std::string(texts::kSpeedDistribution)};
                  },
                  .beforeLabels =
                      [this](int z) {
                        if (z == 1) preparePanelForCurrentDistribution();
                      },
                  .volumeChanged = [this] { return gas_.LY != gas_.LY0; }}),
      openWebPage_(gas::OpenWebPage) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString());
  setFont(gas::meiryo(points::form));
  placeControls();

  // The molecules are drawn once a tick, for the last redraw of the tick: the screen shows only that one.
  loop_.hooks.redraw = [this](double) {
    moleculesMoved();
    emit redrawn();
  };
  loop_.hooks.pistonStopped = [this] { onPistonStopped(); };
  loop_.hooks.pistonMoved = [this] { onPistonMoved(); };
  frameClock_.setDriver({
      .pass = [this] { return loop_.pass(); },
      .afterPass =
          [this] {
            stepHistogram();
            if (restartRequested_) prepareRun();
          },
      .paused = {},
  });

  connect(btnPause, &QPushButton::clicked, this, &BriskenWindow::onPistonClicked);
  connect(btnDsp, &QPushButton::clicked, this, &BriskenWindow::onDistributionClicked);
  connect(picH1, &gas::PictureBoxWidget::Click, this, &BriskenWindow::onHistogramPanelClicked);
  connect(picH2, &gas::PictureBoxWidget::Click, this, &BriskenWindow::onHistogramPanelClicked);
  connect(picB, &gas::PictureBoxWidget::MouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { onMoleculeBoxPressed(x, y); });
  GetSource->installEventFilter(this);
}

void BriskenWindow::placeControls() {
  gas::placePanel(picH2, layout::picH2, points::currentPanel, true);
  gas::placePanel(picL, layout::picL, points::captionStrip, true);
  drawCaptionStrip(picL->box());
  gas::placePanel(picH1, layout::picH1, points::panel, true);

  gas::place(hsbN, layout::hsbN);
  txtN->setFont(gas::makeFont(gas::kCourierNew, points::countBox, true));
  gas::place(txtN, layout::txtN);

  gas::wrapCaption(btnDsp);
  setFaceColour(btnDsp, colours::commandButton);
  setFaceColour(btnPause, colours::commandButton);

  btnStart->setText(gas::qtText(texts::kStart));
  btnStart->setFont(gas::meiryo(points::panel, true));
  gas::place(btnStart, layout::btnStart);

  btnEnd->setText(gas::qtText(texts::kRestart));
  btnEnd->setFont(controlFont());
  gas::place(btnEnd, layout::btnEnd);

  cmdSpeed->setText(gas::qtText(texts::kSpeed));
  cmdSpeed->setFont(gas::meiryo(points::speedButton));
  gas::place(cmdSpeed, layout::cmdSpeed);

  GetSource->setWordWrap(true);
  GetSource->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  GetSource->setAutoFillBackground(true);

  gas::placePanel(picC, layout::picC, points::panel, true);

  lblMsg->setFont(gas::meiryo(points::panel, true));
  placeInside(lblMsg, layout::lblMsg);
  gas::setTextColour(lblMsg, colours::title);
  lblPercent->setFont(controlFont());
  placeInside(lblPercent, layout::lblPercent);

  gas::placePanel(picB, layout::picB, points::panel, true, colours::moleculeBoxBack, colours::moleculeBoxFore);

  gas::setTabOrder({picB, btnEnd, btnStart, btnPause, lblN, txtN, picH1, picC, picH2, btnDsp, hsbN, cmdSpeed, picL,
                    lblMsg, lblPercent, GetSource});
}

void BriskenWindow::setWebPageOpener(WebPageOpener opener) { openWebPage_ = std::move(opener); }

bool BriskenWindow::realRunGoingOn() const { return runState_ == RunState::RealRun; }

void BriskenWindow::load() {
  // The speed factor, the count box and the scroll bar are set up by the common frame.
  display_.col_back = colours::gasBack;
  picB->box().ScalePixels();
  box_ = {gas::nearest(picB->box().ScaleWidth()), gas::nearest(picB->box().ScaleHeight())};
  gas::configureBox(gas_, variant(), box_);
  gas_.N = variant().startCount;

  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  show();
  prepareRun();
}

void BriskenWindow::prepareRun() {
  restartRequested_ = false;
  runState_ = RunState::Idle;
  firstCommand_ = true;
  histogram_.reset();
  currentDistributionShown_ = false;
  progress_.reset();
  btnStart->setText(gas::qtText(texts::kStart));

  // The piston back at rest at the top, with the molecules placed anew under it.
  loop_.startNewRun(box_, gas_.N, random_, speedFactor());
  currentHeight_ = box_.height;
  display_.piston_px = 0;
  display_.piston_px_prev = 0;
  display_.sel_mol = 0;
  lblPercent->setCaption(gas::qtText(texts::kFullVolume));
  // A restart in mid-travel leaves no status behind: the piston is at rest now.
  lblMsg->setCaption(QString());

  showIntroduction();
  showCountPrompt();
  picL->hide();
  picH2->box().setBackColor(gas::buttonFaceColour());
  picH2Text.Cls();
  showMolecules();

  btnStart->show();
  hsbN->show();
  btnStart->setFocus();
  btnEnd->hide();
  btnPause->hide();
  btnDsp->hide();

  onStartClicked();
}

void BriskenWindow::showIntroduction() {
  picCText.Cls();
  gas::setScale(picC->box(), kIntroductionScale);
  const double size = picC->box().FontSize();
  picC->box().setForeColor(colours::title);
  picC->box().setFontSize(size * points::titleGrowth);
  picCText.PrintLine(kTitleLine, std::string(texts::kTitleIndent, ' ') + std::string(texts::kTitle));
  picC->box().setFontSize(size);
  picC->box().setForeColor(gas::buttonTextColour());
  picCText.PrintLines(kFirstIntroductionLine, texts::kIntroduction);
}

void BriskenWindow::showCountPrompt() {
  picH1->box().setBackColor(gas::buttonFaceColour());
  picH1->box().setForeColor(gas::buttonTextColour());
  picH1Text.Cls();
  picH1->box().setFontSize(points::prompts);
  gas::setScale(picH1->box(), kStartPanelScale);
  picH1Text.PrintLines(0, texts::kChooseCount);
}

void BriskenWindow::onStartClicked() {
  switch (runState_) {
    case RunState::Idle:
      runState_ = RunState::Demonstration;
      if (!frameClock_.isRunning()) frameClock_.start();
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
  btnStart->setText(gas::qtText(texts::kEnd));
  btnStart->hide();
  picL->show();
  hsbN->hide();
  btnPause->show();
  btnEnd->show();
  btnDsp->show();
  btnDsp->setFocus();

  picH1Text.Cls();
  picH1->box().setFontSize(points::prompts);
  printSpacedLines(picH1Text, texts::kDistributionHere);

  // With the same count the demonstration's molecules simply go on as the real run.
  if (count == gas_.N) return;
  picB->box().Cls();
  loop_.startNewRun(box_, count, random_, speedFactor());
}

void BriskenWindow::onPistonClicked() {
  loop_.pistonCommand();
  if (firstCommand_) {
    histogram_.request();
    histogram_.step(1, histogramInput());
    firstCommand_ = false;
  }
  gas::PlayChimes();
  if (gas_.vp < 0) {
    lblMsg->setCaption(gas::qtText(texts::kCompressing));
  } else if (gas_.vp > 0) {
    lblMsg->setCaption(gas::qtText(texts::kExpanding));
  } else {
    lblMsg->setCaption(QString());
  }
  btnDsp->setFocus();
}

void BriskenWindow::onDistributionClicked() { histogram_.request(); }

void BriskenWindow::onHistogramPanelClicked() {
  if (!btnDsp->isVisibleTo(this)) return;
  histogram_.request();
  btnDsp->setFocus();
}

void BriskenWindow::onMoleculeBoxPressed(double X, double Y) {
  const int hit = moleculeUnderClick(gas_, variant().r, X, Y, display_.piston_px_prev);
  if (hit != 0) display_.sel_mol = hit;
}

void BriskenWindow::onPistonStopped() {
  lblMsg->setCaption(QString());
  gas::PlayNotify();
  stoppedThisPass_ = true;
}

void BriskenWindow::onPistonMoved() {
  currentHeight_ = gas::pistonBoxHeightPx(gas_, variant(), box_.height);
  display_.piston_px = box_.height - currentHeight_;
  // The pass that stops the piston still shows where it got to.
  if (gas_.vp != 0 || stoppedThisPass_) showPercentage();
  stoppedThisPass_ = false;
  progress_.showDue(gas_, currentDistributionShown_);
}

void BriskenWindow::showPercentage() {
  const QString text = gas::qtText(volumePercentageText(gas_.LY, gas_.LY0));
  if (lblPercent->text() != text) lblPercent->setCaption(text);
}

void BriskenWindow::showMolecules() {
  brisken::showMolecules(picB->box(), gas_, display_, runState_ == RunState::Demonstration);
}

void BriskenWindow::stepHistogram() {
  const gas::HistogramPanel::State state = histogram_.state();
  if (state == gas::HistogramPanel::State::Idle) return;
  const int z = firstCommand_ ? 1 : 2;
  if (state == gas::HistogramPanel::State::Requested && z == 2) currentDistributionShown_ = true;
  histogram_.step(z, histogramInput());
}

void BriskenWindow::preparePanelForCurrentDistribution() {
  picH2->box().setFontSize(points::prompts);
  picH2->box().setForeColor(gas::buttonTextColour());
  gas::setScale(picH2->box(), kCurrentPanelScale);
  picH2Text.Cls();
  if (firstCommand_) {
    printSpacedLines(picH2Text, texts::kPressToCompress);
  } else {
    printSpacedLines(picH2Text, texts::kCurrentDistributionHere);
  }
}

gas::HistogramInput BriskenWindow::histogramInput() const {
  return {.gas = gas_, .snapshots = loop_.snapshots(), .runCounter = loop_.resolvedEvents(), .v0 = variant().v0};
}

bool BriskenWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == GetSource && event->type() == QEvent::MouseButtonRelease &&
      GetSource->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    // The desktop's answer is not waited for: a browser that fails to open says nothing.
    openWebPage_(sourceAddress());
    return true;
  }
  return MainWindow::eventFilter(watched, event);
}

}  // namespace brisken
