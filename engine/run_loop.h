#pragma once

#include <cstdint>
#include <functional>

#include "engine/gas_state.h"
#include "engine/random_source.h"
#include "engine/velocity_snapshots.h"

namespace gas {

// One event as the loop resolved it.
struct ResolvedEvent {
  int i;                // the molecule whose entry held the event
  int j;                // its partner: a molecule index or a wall code
  double selectedTime;  // the time selectEarliestEvent found for it (negative only for a centre found
                        // beyond a wall or an overlapping pair)
  double impulse;       // magnitude of molecule i's change of momentum (unit masses)
};

// Where a window does its own work inside a pass. Any hook may be left empty.
struct RunLoopHooks {
  // The accumulated advance passed the frame period: draw. `elapsed` is the simulated time since the
  // previous redraw of this loop.
  std::function<void(double elapsed)> redraw;
  std::function<void(const ResolvedEvent&)> eventResolved;
  // Piston programs, every pass after the event: the piston stopped at an end in this pass.
  std::function<void()> pistonStopped;
  // Piston programs, every pass after the event and the stop test: volume display, progress messages.
  std::function<void()> pistonMoved;
};

// The run loop, one pass at a time. It never reads a clock and never yields: the window's frame clock
// calls pass() and handles user input between two passes. Handlers that change velocities or walls go
// through the operations below, which repair the event table and make the next pass select afresh.
class RunLoop {
 public:
  RunLoop(const ProgramVariant& v, GasState& gas);

  // A new run as the program's window sets it up: the walls from the molecule box's interior in pixels
  // (the dividing wall standing, the piston at rest at the top), n molecules placed with the program's
  // starting velocities, then the loop prepared.
  void startNewRun(BoxPixels box, int n, RandomSource& random, double speedFactor);

  // Loop preparation: dt from N and the speed factor, frame countdown, counters, snapshots; the next
  // pass selects afresh. The right wall goes back to the dividing wall where there is one.
  void prepare(double speedFactor);

  // Select if due, advance by at most dt, redraw when the frame period has passed, resolve the event when
  // it is due, move and stop the piston. Returns whether it redrew.
  bool pass();

  // The dividing wall is gone; each step and frame then covers 1.5 times more time.
  void breakDividingWall();
  // Every velocity reversed.
  void reverseVelocities();
  // The piston's compress/expand command.
  void pistonCommand();
  // The state was changed behind the loop's back and repaired: the next pass selects afresh.
  void selectAfresh() { tmin_ = 0; }

  double dt() const { return dt_; }
  // The speed factor of the last preparation, at the precision the program keeps it.
  double speedFactor() const { return speedFactor_; }
  double tmin() const { return tmin_; }
  double simulatedTime() const { return simulatedTime_; }
  std::int64_t resolvedEvents() const { return resolvedEvents_; }
  std::int64_t pairCollisions() const { return pairCollisions_; }
  std::int64_t passes() const { return passes_; }
  std::int64_t redraws() const { return redraws_; }
  // How many runs were started with startNewRun: the molecules were placed anew that often.
  std::int64_t runsStarted() const { return runsStarted_; }
  const VelocitySnapshots& snapshots() const { return snapshots_; }

  RunLoopHooks hooks;

 private:
  void redraw();
  void resolve();

  const ProgramVariant& variant_;
  GasState& gas_;
  VelocitySnapshots snapshots_;

  double speedFactor_ = 1;
  double dt_ = 0;
  double tmin_ = 0;
  int i_ = 1;
  int j_ = 0;
  double selectedTime_ = 0;
  double frameCountdown_ = 0;
  double sinceRedraw_ = 0;
  double simulatedTime_ = 0;
  std::int64_t resolvedEvents_ = 0;
  std::int64_t pairCollisions_ = 0;
  std::int64_t passes_ = 0;
  std::int64_t redraws_ = 0;
  std::int64_t runsStarted_ = 0;
};

}  // namespace gas
