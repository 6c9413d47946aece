#include "engine/run_loop.h"

#include <cmath>

#include "engine/event_step.h"
#include "engine/piston.h"
#include "engine/table_repairs.h"
#include "engine/time_step.h"

namespace gas {

namespace {
constexpr double kWallBreakStepGrowth = 1.5;
}

RunLoop::RunLoop(const ProgramVariant& v, GasState& gas)
    : variant_(v), gas_(gas), snapshots_(v.snapshotSlots, v.snapshotPeriod) {}

void RunLoop::prepare(double speedFactor) {
  dt_ = timeStep(variant_, gas_.N, speedFactor);
  if (variant_.hasDividingWall) gas_.LX = gas_.LXW;
  frameCountdown_ = variant_.frameMultiplier * dt_;
  sinceRedraw_ = 0;
  simulatedTime_ = 0;
  resolvedEvents_ = 0;
  pairCollisions_ = 0;
  passes_ = 0;
  redraws_ = 0;
  snapshots_.reset(gas_);
  tmin_ = 0;
}

bool RunLoop::pass() {
  ++passes_;
  if (tmin_ == 0) {
    selectEarliestEvent(gas_, i_, j_, tmin_);
    selectedTime_ = tmin_;
  }
  double tau;
  if (tmin_ >= dt_) {
    tau = dt_;
    tmin_ -= dt_;
  } else {
    tau = tmin_;
    tmin_ = 0;
  }
  // A rising piston comes to rest exactly at the top, and the molecules under it were predicted against a
  // piston still moving up: the pass ends where the piston gets there, so that none is left above it.
  if (variant_.topWall == TopWall::Piston) {
    const double toTop = pistonTimeToTop(gas_);
    if (tau > toTop) {
      tmin_ += tau - toTop;
      tau = toTop;
    }
  }
  advanceMolecules(gas_, tau);
  // The piston moves with the molecules, so that an event is resolved against the piston where it is at
  // that instant and every prediction is made from positions of one and the same instant.
  if (variant_.topWall == TopWall::Piston) advancePiston(gas_, tau);
  frameCountdown_ -= tau;
  sinceRedraw_ += tau;
  simulatedTime_ += tau;

  const bool redrew = frameCountdown_ < 0;
  if (redrew) redraw();
  if (tmin_ == 0) resolve();

  if (variant_.topWall == TopWall::Piston) {
    if (stopPistonAtEnd(gas_)) {
      tmin_ = 0;
      if (hooks.pistonStopped) hooks.pistonStopped();
    }
    if (hooks.pistonMoved) hooks.pistonMoved();
  }
  return redrew;
}

void RunLoop::redraw() {
  const double period = variant_.frameMultiplier * dt_;
  frameCountdown_ = variant_.dropsFrameOvershoot ? period : frameCountdown_ + period;
  ++redraws_;
  const double elapsed = sinceRedraw_;
  sinceRedraw_ = 0;
  if (hooks.redraw) hooks.redraw(elapsed);
  snapshots_.onRedraw(gas_);
}

void RunLoop::resolve() {
  const double vxBefore = gas_.vx[i_];
  const double vyBefore = gas_.vy[i_];
  resolveEvent(gas_, i_, j_);
  repairAfterEvent(gas_, i_, j_);
  ++resolvedEvents_;
  if (j_ > 0) ++pairCollisions_;
  if (hooks.eventResolved) {
    const double impulse = std::hypot(gas_.vx[i_] - vxBefore, gas_.vy[i_] - vyBefore);
    hooks.eventResolved({i_, j_, selectedTime_, impulse});
  }
}

void RunLoop::breakDividingWall() {
  moveRightWallOut(gas_);
  dt_ *= kWallBreakStepGrowth;
  tmin_ = 0;
}

void RunLoop::reverseVelocities() {
  reverseAllVelocities(gas_);
  tmin_ = 0;
}

void RunLoop::pistonCommand() {
  commandPiston(gas_);
  tmin_ = 0;
}

}  // namespace gas
