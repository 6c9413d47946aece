#include "free_expansion/lunsett_window.h"

#include <QApplication>

#include "free_expansion/dividing_wall.h"
#include "free_expansion/lunsett_colours.h"
#include "free_expansion/lunsett_layout.h"
#include "free_expansion/lunsett_rules.h"
#include "free_expansion/lunsett_texts.h"
#include "free_expansion/vacuum_label.h"
#include "engine/rounding.h"
#include "presentation/fonts.h"
#include "presentation/qt_text.h"
#include "presentation/sounds.h"
#include "presentation/window_kit.h"

namespace lunsett {

namespace {

QFont controlFont() { return gas::meiryo(points::control); }

// The lines under the title that the real run's announcement replaces.
constexpr double kFirstSynopsisLine = 1;
// The range message goes on the line below the instructions.
constexpr double kRangeLine = 4;
constexpr double kTitleLine = -0.5;

}  // namespace

LunsettWindow::LunsettWindow(QWidget* parent)
    : MainWindow(gas::variant(gas::Program::Lunsett), kWindowRules, parent),
      picA(new gas::PictureBoxWidget(this)),
      picMsg(new gas::PictureBoxWidget(this)),
      picB(new gas::PictureBoxWidget(this)),
      lblN(gas::makeLabel(this, texts::kCountLabel, layout::lblN, controlFont())),
      btnBreak(gas::makeButton(this, texts::kBreakWall, layout::btnBreak, controlFont())),
      btnRev(gas::makeButton(this, texts::kReverse, layout::btnRev, controlFont())),
      lblClickMouse(gas::makeLabel(this, texts::kClickMouse, layout::lblClickMouse, gas::meiryo(points::hint))) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString());
  setFont(gas::meiryo(points::form));
  placeControls();

  // The graph gets a segment at every redraw; the molecules are drawn once a tick, for the last redraw of
  // the tick, since the screen shows only that one: the redraws in between would be erased unseen.
  loop_.hooks.redraw = [this](double elapsed) {
    moleculesMoved();
    graph_.showFraction(gas_, wallBroken_, elapsed);
  };
  frameClock_.setDriver({
      .pass =
          [this] {
            showHintWhenDue();
            return loop_.pass();
          },
      .afterPass =
          [this] {
            if (restartRequested_) prepareRun();
          },
      .paused = [this] { return paused_; },
  });

  connect(btnBreak, &QPushButton::clicked, this, &LunsettWindow::onBreakClicked);
  connect(btnRev, &QPushButton::clicked, this, &LunsettWindow::onReverseClicked);
  connect(picMsg, &gas::PictureBoxWidget::Click, this, &LunsettWindow::onMessagePanelClicked);
  connect(picB, &gas::PictureBoxWidget::MouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { onMoleculeBoxPressed(x, y); });
}

void LunsettWindow::placeControls() {
  gas::placePanel(picA, layout::picA, points::control, true);
  gas::placePanel(picMsg, layout::picMsg, points::control, false);
  gas::placePanel(picB, layout::picB, points::moleculeBox, true, colours::moleculeBoxBack, colours::moleculeBoxFore);

  txtN->setFont(gas::makeFont(gas::kCourierNew, points::countBox, true));
  gas::place(txtN, layout::txtN);
  gas::place(hsbN, layout::hsbN);

  btnStart->setText(gas::qtText(texts::kStart));
  btnStart->setFont(controlFont());
  gas::place(btnStart, layout::btnStart);

  btnRev->hide();

  btnEnd->setText(gas::qtText(texts::kRestart));
  btnEnd->setFont(controlFont());
  gas::place(btnEnd, layout::btnEnd);

  cmdSpeed->setText(gas::qtText(texts::kSpeed));
  cmdSpeed->setFont(controlFont());
  gas::place(cmdSpeed, layout::cmdSpeed);

  gas::setTextColour(lblClickMouse, colours::hint);
  lblClickMouse->setWordWrap(true);
  lblClickMouse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblClickMouse->hide();

  gas::setTabOrder({picB, btnEnd, btnStart, btnBreak, btnRev, lblN, txtN, picMsg, picA, hsbN, cmdSpeed, lblClickMouse});
}

bool LunsettWindow::realRunGoingOn() const {
  return runState_ == RunState::Started || runState_ == RunState::WallBroken;
}

void LunsettWindow::load() {
  // The speed factor, the count box and the scroll bar are set up by the common frame.
  display_.col_back = picB->box().BackColor();
  graph_.col_back = display_.col_back;

  picB->box().ScalePixels();
  box_ = {gas::nearest(picB->box().ScaleWidth()), gas::nearest(picB->box().ScaleHeight())};
  gas::configureBox(gas_, variant(), box_);
  wall_px_ = dividingWallPixel(gas_.LXW);
  gas_.N = variant().startCount;

  show();
  prepareRun();
}

void LunsettWindow::prepareRun() {
  showDemonstrationScreen();
  btnStart->setFocus();
  restartRequested_ = false;
  onStartClicked();
}

void LunsettWindow::showDemonstrationScreen() {
  showSynopsis();
  btnRev->hide();
  btnBreak->hide();
  btnEnd->hide();
  display_.sel_mol = 0;
  needsPlacement_ = true;
  runState_ = RunState::Idle;

  picB->box().Cls();
  printVacuumLabel(picB->box());

  hsbN->show();
  btnStart->show();
  btnStart->setText(gas::qtText(texts::kStart));

  picMsgText.Cls();
  picMsg->show();
  gas::setScale(picMsg->box(), kMessageScale);
  picMsgText.PrintLines(0, texts::kChooseCount);
}

void LunsettWindow::showSynopsis() {
  picA->box().setBackColor(gas::buttonFaceColour());
  picAText.Cls();
  gas::setScale(picA->box(), kSynopsisScale);

  const double size = picA->box().FontSize();
  picA->box().setForeColor(colours::title);
  picA->box().setFontSize(size * points::titleGrowth);
  double x = 0;
  picAText.PrintText(x, kTitleLine, std::string(texts::kTitleIndent, ' ') + std::string(texts::kTitle));
  picA->box().setFontSize(size);
  picA->box().setForeColor(gas::buttonTextColour());

  picAText.PrintLine(1, std::string(texts::kSynopsisCountBefore) + std::to_string(gas_.N) + std::string(texts::kSynopsisCountAfter));
  picAText.PrintLines(2, texts::kSynopsisRest);
}

void LunsettWindow::onStartClicked() {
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
    refuseCount(picMsgText, kRangeLine);
    return;
  }
  startRealRun(*count);
}

void LunsettWindow::startRealRun(int count) {
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kBreakToExpand);

  // Wipes the lines under the title and keeps the title.
  picAText.FillBox(0, kFirstSynopsisLine, picA->box().ScaleWidth(), picA->box().ScaleHeight(), gas::buttonFaceColour());
  picAText.PrintLines(kFirstSynopsisLine, texts::kGraphAnnouncement);

  btnBreak->setFont(gas::meiryo(points::wallButton));
  btnBreak->setText(gas::qtText(texts::kBreakWall));
  btnBreak->show();
  btnBreak->setFocus();

  display_.drawn.no_erase = false;
  wipeLeftChamber(picB->box(), wall_px_, display_.col_back);
  drawDividingWall();

  btnStart->setText(gas::qtText(texts::kEnd));
  runState_ = RunState::Started;
  hsbN->hide();

  // With the same count the demonstration's molecules go on from where they are.
  if (count != gas_.N) {
    gas_.N = count;
    needsPlacement_ = true;
  }
  graph_.graph_reset = true;
  run();
}

void LunsettWindow::run() {
  btnRev->hide();
  if (needsPlacement_) {
    loop_.startNewRun(box_, gas_.N, random_, speedFactor());
    display_.drawn.no_erase = true;
    drawDividingWall();
    needsPlacement_ = false;
  } else {
    loop_.prepare(speedFactor());
  }
  paused_ = false;
  wallBroken_ = false;
  if (!frameClock_.isRunning()) frameClock_.start();
}

void LunsettWindow::showHintWhenDue() {
  if (breakTime_ && wallTime() > *breakTime_ + kHintDelaySeconds) {
    lblClickMouse->show();
    breakTime_.reset();
  }
}

void LunsettWindow::onBreakClicked() {
  if (wallBroken_) {
    paused_ = !paused_;
    return;
  }
  breakTime_ = wallTime();
  runState_ = RunState::WallBroken;
  gas::PlayTada();
  loop_.breakDividingWall();
  graph_.col_graph = colours::gold;
  wallBroken_ = true;
  breakDividingWall();

  btnEnd->show();
  btnBreak->setFont(gas::meiryo(points::wallButton));
  btnBreak->setText(gas::qtText(texts::kPause));
  btnRev->show();

  picMsg->box().setFontSize(points::messageAfterBreak);
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kReverseExplained);
}

void LunsettWindow::onReverseClicked() {
  gas::PlayChimes();
  paused_ = false;
  graph_.col_graph = graph_.col_graph == colours::gold ? colours::green : colours::gold;
  showRestartHint();
  loop_.reverseVelocities();
}

void LunsettWindow::showRestartHint() {
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kRestartHint);
}

void LunsettWindow::onMessagePanelClicked() {
  switch (runState_) {
    case RunState::Demonstration: onStartClicked(); break;
    case RunState::Started: onBreakClicked(); break;
    case RunState::Idle:
    case RunState::WallBroken: break;
  }
}

void LunsettWindow::onMoleculeBoxPressed(double X, double Y) {
  const int hit = moleculeUnderClick(gas_, variant().r, X, Y);
  if (hit == 0) return;
  display_.sel_mol = hit;
  if (btnRev->isVisibleTo(this)) btnRev->setFocus();
}

void LunsettWindow::showMolecules() {
  std::function<void()> drawWall;
  if (!wallBroken_) drawWall = [this] { drawDividingWall(); };
  lunsett::showMolecules(picB->box(), gas_, display_, kAutoRedraw, runState_ == RunState::Demonstration, drawWall);
}

void LunsettWindow::drawDividingWall() { lunsett::drawDividingWall(picB->box(), wall_px_, gas::buttonFaceColour()); }

void LunsettWindow::breakDividingWall() {
  lunsett::breakDividingWall(picB->box(), wall_px_, display_.col_back);
  wipeVacuumLabel(picB->box(), display_.col_back);
}

}  // namespace lunsett
