#include "equilibrium/corvale_window.h"

#include <QApplication>

#include "engine/rounding.h"
#include "equilibrium/corvale_histogram.h"
#include "equilibrium/corvale_layout.h"
#include "equilibrium/corvale_rules.h"
#include "equilibrium/corvale_texts.h"
#include "equilibrium/histogram_labels.h"
#include "equilibrium/legend.h"
#include "presentation/fonts.h"
#include "presentation/qt_text.h"
#include "core/print_helpers.h"
#include "presentation/sounds.h"
#include "presentation/window_kit.h"

namespace corvale {

namespace {

constexpr gas::Colour kMoleculeBoxBack{96, 96, 96};
constexpr gas::Colour kMoleculeBoxFore{0, 255, 255};
constexpr gas::Colour kTitleColour{0, 0, 221};
constexpr gas::Colour kMessageColour{0, 0, 255};
constexpr gas::Colour kBlack{0, 0, 0};

// The range message goes on the line below the instructions.
constexpr double kRangeLine = 4;

QFont controlFont() { return gas::meiryo(points::control); }

}  // namespace

CorvaleWindow::CorvaleWindow(QWidget* parent)
    : MainWindow(gas::variant(gas::Program::Corvale), kWindowRules, parent),
      picH(new gas::PictureBoxWidget(this)),
      picC(new gas::PictureBoxWidget(this)),
      picB(new gas::PictureBoxWidget(this)),
      picM(new gas::PictureBoxWidget(this)),
      btnDsp(gas::makeButton(this, texts::kShowDistribution, layout::btnDsp, controlFont())),
      lblN(gas::makeLabel(this, texts::kCountLabel, layout::lblN, gas::meiryo(points::large))),
      btnPause(gas::makeButton(this, texts::kPause, layout::btnPause, controlFont())),
      Auto(new QGroupBox(gas::qtText(texts::kAutomaticDisplay), this)),
      optOn(new QRadioButton(gas::qtText(texts::kOn), Auto)),
      optOff(new QRadioButton(gas::qtText(texts::kOff), Auto)),
      histogram_(kHistogram, {&picH->box()}, kMoleculeBoxBack,
                 {.labelLines = [this](int z) { return histogramLabel(z, loop_.pairCollisions(), gas_.N); },
                  .beforeLabels = {},
                  .volumeChanged = {}}) {
  setObjectName(QStringLiteral("frmMaxwell"));
  setWindowTitle(QString());
  setFont(gas::meiryo(points::form));
  placeControls();

  // The molecules are drawn once a tick, for the last redraw of the tick: the screen shows only that one.
  loop_.hooks.redraw = [this](double) { moleculesMoved(); };
  frameClock_.setDriver({
      .pass = [this] { return loop_.pass(); },
      .afterPass = [this] { afterPass(); },
      .paused = [this] { return paused_; },
  });

  connect(btnPause, &QPushButton::clicked, this, [this] { paused_ = !paused_; });
  connect(btnDsp, &QPushButton::clicked, this, [this] { histogram_.request(); });
  connect(picH, &gas::PictureBoxWidget::Click, this, &CorvaleWindow::onHistogramPanelClicked);
  connect(picB, &gas::PictureBoxWidget::MouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { onMoleculeBoxPressed(x, y); });
}

void CorvaleWindow::placeControls() {
  gas::placePanel(picH, layout::picH, points::form, false);
  gas::placePanel(picC, layout::picC, points::synopsis, true);
  gas::placePanel(picB, layout::picB, points::moleculeBox, true, kMoleculeBoxBack, kMoleculeBoxFore);
  gas::placePanel(picM, layout::picM, points::control, false);
  drawLegend(picM->box());

  gas::place(hsbN, layout::hsbN);
  txtN->setFont(gas::makeFont(gas::kCourierNew, points::countBox, true));
  gas::place(txtN, layout::txtN);

  btnStart->setText(gas::qtText(texts::kStart));
  btnStart->setFont(gas::meiryo(points::large));
  gas::place(btnStart, layout::btnStart);

  btnEnd->setText(gas::qtText(texts::kRestart));
  btnEnd->setFont(controlFont());
  gas::place(btnEnd, layout::btnEnd);

  Auto->setFont(controlFont());
  gas::place(Auto, layout::Auto);
  const QFont optionFont = gas::makeFont(gas::kArialNarrow, points::options);
  optOn->setFont(optionFont);
  gas::place(optOn, layout::optOn);
  optOff->setFont(optionFont);
  gas::place(optOff, layout::optOff);
  optOff->setChecked(true);

  cmdSpeed->setText(gas::qtText(texts::kSpeed));
  cmdSpeed->setFont(controlFont());
  gas::place(cmdSpeed, layout::cmdSpeed);
  cmdSpeed->hide();

  gas::setTabOrder(
      {picB, btnEnd, btnStart, btnPause, lblN, txtN, picC, picH, btnDsp, hsbN, cmdSpeed, picM, Auto, optOn, optOff});
}

void CorvaleWindow::load() {
  display_.col_back = picB->box().BackColor();
  picB->box().ScalePixels();
  box_ = {gas::nearest(picB->box().ScaleWidth()), gas::nearest(picB->box().ScaleHeight())};
  gas_.N = variant().startCount;
  cmdSpeed->hide();
  show();
  prepareRun();
}

void CorvaleWindow::prepareRun() {
  restartRequested_ = false;
  histogram_.reset();
  nextDisplayTime_.reset();
  paused_ = false;
  Auto->show();
  runState_ = RunState::Prepared;
  showSynopsis();

  display_.sel_mol = 0;
  loop_.startNewRun(box_, gas_.N, random_, speedFactor());
  display_.drawn.forget();
  showMolecules();

  showInstructions();
  picM->hide();
  hsbN->show();
  btnStart->setText(gas::qtText(texts::kStart));
  btnStart->show();
  btnStart->setFocus();
  btnEnd->hide();
  btnPause->hide();
  btnDsp->hide();
}

void CorvaleWindow::showSynopsis() {
  picCText.Cls();
  gas::setScale(picC->box(), kSynopsisScale);
  const double size = picC->box().FontSize();
  picC->box().setForeColor(kTitleColour);
  picC->box().setFontSize(size * points::titleGrowth);
  double x = kTitleX;
  picCText.PrintText(x, kTitleY, texts::kTitle);
  picC->box().setFontSize(size);
  picC->box().setForeColor(gas::buttonTextColour());

  picCText.PrintLine(1, std::string(texts::kCountBefore) + std::to_string(gas_.N) + std::string(texts::kCountAfter));

  x = 0;
  picCText.PrintText(x, 2, texts::kSameSpeed);
  picC->box().setForeColor(kMessageColour);
  picCText.PrintText(x, 2, texts::kArrow);
  picC->box().setForeColor(kBlack);
  picCText.PrintText(x, 2, texts::kToTheRight);

  x = 0;
  picCText.PrintText(x, 3, texts::kAsTimePasses);
  picC->box().setForeColor(kTitleColour);
  picCText.PrintText(x, 3, texts::kMaxwell);
  picC->box().setForeColor(gas::buttonTextColour());
  picCText.PrintText(x, 3, texts::kWillItApproach);

  picCText.PrintLines(4, texts::kSynopsisRest);
}

void CorvaleWindow::showInstructions() {
  picH->box().setBackColor(gas::buttonFaceColour());
  picH->box().setForeColor(gas::buttonTextColour());
  picH->box().setFontSize(points::instructions);
  gas::setScale(picH->box(), kInstructionScale);
  picHText.Cls();
  picHText.PrintLines(0, texts::kChooseCount);
}

void CorvaleWindow::countProposed(int n) {
  if (runState_ != RunState::Prepared) return;
  gas_.N = n;
  loop_.startNewRun(box_, gas_.N, random_, speedFactor());
  display_.drawn.forget();
  showMolecules();
}

void CorvaleWindow::onStartClicked() {
  if (realRunGoingOn()) {
    endProgram();
    return;
  }
  cmdSpeed->show();
  const std::optional<int> count = startCount();
  if (!count) {
    refuseCount(picHText, kRangeLine);
    return;
  }
  if (*count != gas_.N) {
    gas_.N = *count;
    picB->box().Cls();
    loop_.startNewRun(box_, gas_.N, random_, speedFactor());
    display_.drawn.forget();
  }
  display_.sel_mol = 0;
  picM->show();
  hsbN->hide();
  btnPause->show();
  btnEnd->show();
  btnDsp->show();
  btnDsp->setFocus();
  btnStart->setText(gas::qtText(texts::kEnd));
  runState_ = RunState::Running;
  if (optOn->isChecked()) nextDisplayTime_ = wallTime() + kFirstDisplayDelay;
  Auto->hide();
  enterRunLoop();
}

void CorvaleWindow::enterRunLoop() {
  paused_ = false;
  loop_.prepare(speedFactor());
  histogram_.drawInitialAtOnce(histogramInput());
  if (!frameClock_.isRunning()) frameClock_.start();
}

gas::HistogramInput CorvaleWindow::histogramInput() const {
  return {.gas = gas_, .snapshots = loop_.snapshots(), .runCounter = loop_.pairCollisions(), .v0 = variant().v0};
}

void CorvaleWindow::afterPass() {
  if (histogram_.state() != gas::HistogramPanel::State::Idle) {
    histogram_.step(2, histogramInput());
  } else if (nextDisplayTime_ && wallTime() > *nextDisplayTime_) {
    gas::PlayDing();
    histogram_.request();
    *nextDisplayTime_ += kDisplayInterval;
    histogram_.step(2, histogramInput());
  }
  if (restartRequested_) {
    frameClock_.stop();
    prepareRun();
  }
}

void CorvaleWindow::onEndClicked() {
  MainWindow::onEndClicked();
  lblN->show();
  cmdSpeed->hide();
}

void CorvaleWindow::onHistogramPanelClicked() {
  if (btnStart->isVisibleTo(this) && btnStart->text() == gas::qtText(texts::kStart)) onStartClicked();
  if (btnStart->text() == gas::qtText(texts::kEnd)) {
    histogram_.request();
    btnDsp->setFocus();
  }
}

void CorvaleWindow::onMoleculeBoxPressed(double X, double Y) {
  if (!btnEnd->isVisibleTo(this)) return;
  const int hit = moleculeUnderClick(gas_, variant().r, X, Y);
  if (hit == 0) return;
  display_.sel_mol = hit;
  btnDsp->setFocus();
}

void CorvaleWindow::showMolecules() { corvale::showMolecules(picB->box(), gas_, display_, kAutoRedraw); }

}  // namespace corvale
