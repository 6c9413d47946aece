/*
 * Builds and runs the free-expansion window: it places the widgets, wires the buttons and
 * picture-box events, and drives each pass from the frame clock. The clock's pass shows the
 * delayed hint and runs the simulation loop, and a pending restart calls MainProc after the pass;
 * the loop's redraw hook plots the fraction graph and marks the molecules as due, and the clock's
 * tick draws them. Button handlers only change run_state, paused, wall_broken and the loop's
 * state, which later passes read. run_state is signed: negative values mark a real run, and there
 * the start button ends the program.
 */
#include "free_expansion/form1.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

#include "free_expansion/dividing_wall.h"
#include "presentation/fonts.h"
#include "free_expansion/lunsett_layout.h"
#include "free_expansion/lunsett_texts.h"
#include "engine/placement.h"
#include "engine/rounding.h"
#include "presentation/print_helpers.h"
#include "presentation/sounds.h"

namespace lunsett {

namespace {

void place(QWidget* widget, const ControlRect& at) { widget->setGeometry(at.left, at.top, at.width, at.height); }

void place(gas::PictureBox* box, const ControlRect& at) { box->place(at.left, at.top, at.width, at.height); }

QFont meiryo(double points, bool bold = false) { return gas::makeFont(gas::kMeiryo, points, bold); }

QPushButton* button(QWidget* parent, const QString& caption, const ControlRect& at) {
  auto* b = new QPushButton(caption, parent);
  b->setFont(meiryo(points::control));
  place(b, at);
  return b;
}

void setScale(gas::PictureBox& box, const PanelScale& s) { box.Scale(s.left, s.top, s.right, s.bottom); }

}  // namespace

Form1::Form1(QWidget* parent)
    : MainForm(gas::variant(gas::Program::Lunsett), kClientWidth, kClientHeight, parent),
      picA(new gas::PictureBox(this)),
      picMsg(new gas::PictureBox(this)),
      picB(new gas::PictureBox(this)),
      lblN(new QLabel(texts::kCountLabel, this)),
      btnBreak(button(this, texts::kBreakWall, layout::btnBreak)),
      btnRev(button(this, texts::kReverse, layout::btnRev)),
      lblClickMouse(new QLabel(texts::kClickMouse, this)),
      wallClock_(gas::FrameClock::steadySeconds),
      beep_(QApplication::beep) {
  setWindowTitle(QString());
  setFont(meiryo(points::form));
  placeControls();

  frameClock.setWallClock(wallClock_);
  // The graph gets a segment at every redraw; the molecules are drawn once a tick, for the last redraw of
  // the tick, since the screen shows only that one: the redraws in between would be erased unseen.
  loop.hooks.redraw = [this](double elapsed) {
    // Only the flag is set here; the tick draws the molecules at most once, however many redraws
    // it held.
    moleculesDue_ = true;
    graph.show_fraction(gas, wall_broken, elapsed);
  };
  connect(&frameClock, &gas::FrameClock::ticked, this, [this] {
    if (!moleculesDue_) return;
    moleculesDue_ = false;
    show_Molecules();
  });
  frameClock.setDriver({
      .pass =
          [this] {
            // The hint check runs at the start of every pass, before the loop advances.
            showHintWhenDue();
            return loop.pass();
          },
      .afterPass =
          [this] {
            // MainProc clears restart_req, so one request brings the demonstration back only once.
            if (restart_req) MainProc();
          },
      .paused = [this] { return paused; },
  });

  connect(btnBreak, &QPushButton::clicked, this, &Form1::btnBreak_Click);
  connect(btnRev, &QPushButton::clicked, this, &Form1::btnRev_click);
  connect(picMsg, &gas::PictureBox::Click, this, &Form1::picMsg_Click);
  connect(picB, &gas::PictureBox::MouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { picB_MouseDown(x, y); });
}

void Form1::placeControls() {
  place(picA, layout::picA);
  picA->setFontName(gas::kMeiryo);
  picA->setFontSize(points::control);
  picA->setFontBold(true);

  place(picMsg, layout::picMsg);
  picMsg->setFontName(gas::kMeiryo);
  picMsg->setFontSize(points::control);
  picMsg->setBackColor(buttonFace());
  picMsg->setForeColor(buttonText());

  place(picB, layout::picB);
  picB->setBackColor(colours::moleculeBoxBack);
  picB->setForeColor(colours::moleculeBoxFore);
  picB->setFontName(gas::kMeiryo);
  picB->setFontSize(points::moleculeBox);
  picB->setFontBold(true);
  picB->Cls();

  lblN->setFont(meiryo(points::control));
  place(lblN, layout::lblN);

  txtN->setFont(gas::makeFont(gas::kCourierNew, points::countBox, true));
  place(txtN, layout::txtN);
  place(hsbN, layout::hsbN);

  btnStart->setText(texts::kStart);
  btnStart->setFont(meiryo(points::control));
  place(btnStart, layout::btnStart);

  btnRev->hide();

  btnEnd->setText(texts::kRestart);
  btnEnd->setFont(meiryo(points::control));
  place(btnEnd, layout::btnEnd);

  cmdSpeed->setText(texts::kSpeed);
  cmdSpeed->setFont(meiryo(points::control));
  place(cmdSpeed, layout::cmdSpeed);

  lblClickMouse->setFont(meiryo(points::hint));
  QPalette hintPalette = lblClickMouse->palette();
  hintPalette.setColor(QPalette::WindowText, colours::hint);
  lblClickMouse->setPalette(hintPalette);
  lblClickMouse->setWordWrap(true);
  lblClickMouse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(lblClickMouse, layout::lblClickMouse);
  lblClickMouse->hide();

  // Labels and picture boxes take no keyboard focus; the others follow in the design's order.
  QWidget* const tabOrder[] = {picB, btnEnd, btnStart, btnBreak, btnRev,   lblN,
                               txtN, picMsg, picA,     hsbN,     cmdSpeed, lblClickMouse};
  QWidget* previous = nullptr;
  // Each focusable widget is chained after the previous focusable one; skipping no-focus widgets
  // keeps the chain unbroken.
  for (QWidget* w : tabOrder) {
    if (w->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

QColor Form1::buttonFace() const { return palette().color(QPalette::Button); }

QColor Form1::buttonText() const { return palette().color(QPalette::ButtonText); }

void Form1::setWallClock(Clock clock) {
  wallClock_ = std::move(clock);
  frameClock.setWallClock(wallClock_);
}

void Form1::setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

void Form1::Form_Load() {
  // The speed factor, the count box and the scroll bar are set up by the common frame.
  display.col_back = picB->BackColor();
  graph.col_back = display.col_back;

  // The box is switched to pixel units first, so W and H are pixel counts of picB's interior,
  // rounded.
  picB->ScalePixels();
  W = gas::nearest(picB->ScaleWidth());
  H = gas::nearest(picB->ScaleHeight());
  gas::configureBox(gas, variant, W, H);
  wall_px = dividingWallPixel(gas.LXW);
  gas.N = variant.startCount;

  show();
  MainProc();
}

// DrawDemo sets run_state to kIdle, so the start click below always begins the demonstration.
void Form1::MainProc() {
  DrawDemo();
  btnStart->setFocus();
  restart_req = false;
  btnStart_Click();
}

void Form1::DrawDemo() {
  ShowSynopsis();
  btnRev->hide();
  btnBreak->hide();
  btnEnd->hide();
  // Setting needs_init makes the next run() place the molecules afresh.
  display.sel_mol = 0;
  needs_init = true;
  run_state = kIdle;

  picB->Cls();
  double x = kVacuumLabelX * picB->ScaleWidth();
  gas::PrintAt(*picB, x, kVacuumLabelY * picB->ScaleHeight(), texts::kVacuum);

  hsbN->show();
  btnStart->show();
  btnStart->setText(texts::kStart);

  picMsgText.Cls();
  picMsg->show();
  setScale(*picMsg, kMessageScale);
  picMsgText.PrintLines(0, texts::kChooseCount);
}

void Form1::ShowSynopsis() {
  picA->setBackColor(buttonFace());
  picAText.Cls();
  setScale(*picA, kSynopsisScale);

  const double size = picA->FontSize();
  picA->setForeColor(colours::title);
  picA->setFontSize(size * points::titleGrowth);
  constexpr double kTitleLine = -0.5;
  double x = 0;
  picAText.PrintText(x, kTitleLine, QString(texts::kTitleIndent, QLatin1Char(' ')) + texts::kTitle);
  picA->setFontSize(size);
  picA->setForeColor(buttonText());

  picAText.PrintLine(1, texts::kSynopsisCountBefore + QString::number(gas.N) + texts::kSynopsisCountAfter);
  picAText.PrintLines(2, texts::kSynopsisRest);
}

void Form1::btnStart_Click() {
  // There are three cases by run_state: idle starts the demonstration; a negative value, a real
  // run, ends the program because the button then reads End; any other value reads the count box
  // and either refuses the count or starts the run.
  if (run_state == kIdle) {
    run_state = kDemonstration;
    run();
    return;
  }
  if (run_state < 0) {
    endProgram();
    return;
  }
  const std::optional<int> count = startCount();
  if (!count) {
    refuseCount();
    return;
  }
  startRealRun(*count);
}

void Form1::refuseCount() {
  constexpr double kRangeLine = 4;
  picMsg->setForeColor(colours::blue);
  double x = 0;
  picMsgText.PrintText(x, kRangeLine,
                       QString::number(gas::kMinMolecules) + texts::kRangeTo + QString::number(gas::kMaxMolecules) +
                           texts::kRangeLimited);
  beep_();
  picMsg->setForeColor(buttonText());
}

void Form1::startRealRun(int count) {
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kBreakToExpand);

  // Wipes lines 1 to 4 and keeps the title.
  picAText.FillBox(0, 1, picA->ScaleWidth(), picA->ScaleHeight(), buttonFace());
  picAText.PrintLines(1, texts::kGraphAnnouncement);

  btnBreak->setFont(meiryo(points::wallButton));
  btnBreak->setText(texts::kBreakWall);
  btnBreak->show();
  btnBreak->setFocus();

  display.no_erase = false;
  WipeLeftChamber(*picB, wall_px, display.col_back);
  DrawWall();

  btnStart->setText(texts::kEnd);
  run_state = kStarted;
  hsbN->hide();

  // With the same count the demonstration's molecules go on from where they are.
  if (count != gas.N) {
    gas.N = count;
    display.no_erase = true;
    WipeLeftChamber(*picB, wall_px, display.col_back);
    gas::placeMolecules(gas, variant, random);
  }
  // The first sample after the wall breaks starts a fresh curve.
  graph.graph_reset = true;
  run();
}

void Form1::run() {
  btnRev->hide();
  loop.prepare(speedFactor);
  // needs_init is true at first and after each DrawDemo, so only a demonstration's run places
  // molecules here.
  if (needs_init) {
    display.no_erase = true;
    gas::placeMolecules(gas, variant, random);
    DrawWall();
    needs_init = false;
  }
  paused = false;
  wall_broken = false;
  // The clock is started once and kept going; later runs only reset the loop and the flags.
  if (!frameClock.isRunning()) frameClock.start();
}

void Form1::showHintWhenDue() {
  // Example: a break at wall time 50 shows the hint at the first pass after 60; resetting t_break
  // shows it only once per break.
  if (t_break && wallClock_() > *t_break + kHintDelaySeconds) {
    lblClickMouse->show();
    t_break.reset();
  }
}

void Form1::btnBreak_Click() {
  // Once the wall is broken this button reads Pause and toggles paused.
  if (wall_broken) {
    paused = !paused;
    return;
  }
  t_break = wallClock_();
  // The sign follows the prior state: the demonstration (1) gives +3 and a started run (-2) gives
  // -3, so the start button still ends a real run.
  run_state = run_state > 0 ? -kWallBroken : kWallBroken;
  gas::PlayTada();
  loop.breakDividingWall();
  graph.col_graph = colours::gold;
  wall_broken = true;
  BreakWall();

  btnEnd->show();
  btnBreak->setFont(meiryo(points::wallButton));
  btnBreak->setText(texts::kPause);
  btnRev->show();

  picMsg->setFontSize(points::messageAfterBreak);
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kReverseExplained);
}

void Form1::btnRev_click() {
  gas::PlayChimes();
  paused = false;
  // Each reversal swaps the segment colour between gold and green, so the parts of the curve
  // before and after it can be told apart.
  graph.col_graph = graph.col_graph == colours::gold ? colours::green : colours::gold;
  restart_msg();
  loop.reverseVelocities();
}

void Form1::restart_msg() {
  picMsgText.Cls();
  picMsgText.PrintLines(0, texts::kRestartHint);
}

void Form1::picMsg_Click() {
  // The sign is dropped: in the demonstration a click acts as the start button, and in a started
  // run, whose absolute value 2 equals -kStarted, it acts as the break button; other states do
  // nothing.
  switch (std::abs(run_state)) {
    case kDemonstration: btnStart_Click(); break;
    case -kStarted: btnBreak_Click(); break;
    default: break;
  }
}

void Form1::picB_MouseDown(double X, double Y) {
  const int hit = gas::hitMolecule(gas::Program::Lunsett, gas, variant.r, X, Y, 0);
  // A miss keeps the previous selection; a hit moves the focus to the reverse button when that
  // button is shown.
  if (hit == 0) return;
  display.sel_mol = hit;
  if (btnRev->isVisibleTo(this)) btnRev->setFocus();
}

void Form1::show_Molecules() {
  std::function<void()> drawWall;
  // The wall callback is passed only while the wall stands, and the demonstration flag follows
  // run_state.
  if (!wall_broken) drawWall = [this] { DrawWall(); };
  gas::showMoleculesLunsett(*picB, gas, display, kAutoRedraw, run_state == kDemonstration, drawWall);
}

void Form1::DrawWall() { lunsett::DrawWall(*picB, wall_px, buttonFace()); }

void Form1::BreakWall() { lunsett::BreakWall(*picB, wall_px, display.col_back); }

}  // namespace lunsett
