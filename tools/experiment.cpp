/*
 * Runs one experiment with no window: ExperimentRun builds the gas, random source and run loop
 * from the options, starts a run and hooks itself into the loop, then drives passes until the stop
 * rule holds, applying scheduled actions at pass boundaries. The hooks tally events and, at each
 * redraw, measure the gas and feed the trace observer. One result object is filled in stages:
 * starting values in prepare, tallies during the passes, timings after the loop and the final
 * state in finish.
 */
#include "tools/experiment.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "tools/closest_watch.h"
#include "tools/stretch_timer.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"

namespace gas {

namespace {

using Clock = std::chrono::steady_clock;

// Progress is told this often: a pass takes well under a millisecond, and the observer reads a clock.
constexpr std::int64_t kPassesPerProgressReport = 4096;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class ExperimentRun {
 public:
  // Members initialize in declaration order, so variant_ and gas_ exist before loop_ is built on
  // them; keep that order.
  ExperimentRun(const ExperimentOptions& options, const RedrawObserver& onRedraw,
                const ProgressObserver& onProgress)
      : options_(options),
        variant_(*options.program->variant),
        gas_(variant_),
        random_(options.seed.value_or(RandomSource::seedFromTimeOfDay())),
        loop_(variant_, gas_),
        onRedraw_(onRedraw),
        onProgress_(onProgress) {}

  ExperimentResult run() {
    prepare();
    const Clock::time_point start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    std::size_t next = 0;
    while (!finished()) {
      // The options hold the actions sorted by time, so one index walks them; an action whose time
      // the run never reaches keeps no appliedAt.
      while (next < options_.actions.size() && options_.actions[next].time <= loop_.simulatedTime()) {
        apply(next++);
      }
      loop_.pass();
      // Reports whenever the pass count is a multiple of kPassesPerProgressReport, for example at
      // 4096 and 8192 passes.
      if (onProgress_ && loop_.passes() % kPassesPerProgressReport == 0) {
        onProgress_(loop_.simulatedTime(), loop_.resolvedEvents());
      }
    }
    result_.wallSeconds = secondsSince(start);
    result_.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    result_.redrawMeasurementSeconds = measuring_.seconds();
    finish();
    // result_ is moved out, so run is called only once per ExperimentRun.
    return std::move(result_);
  }

 private:
  void prepare() {
    loop_.startNewRun(options_.box, options_.n, random_, options_.speed);
    result_.speed = loop_.speedFactor();
    loop_.hooks.eventResolved = [this](const ResolvedEvent& e) { onEvent(e); };
    loop_.hooks.redraw = [this](double) { onRedraw(); };
    loop_.hooks.pistonStopped = [this] { ++result_.pistonStops; };

    result_.program = options_.program;
    result_.n = options_.n;
    result_.seed = random_.seed();
    result_.box = options_.box;
    result_.dtInitial = loop_.dt();
    // Fractions count centres left of the dividing wall when there is one, else left of the box's
    // middle: LX = 400 gives 200.
    result_.fractionLine = variant_.hasDividingWall ? gas_.LXW : gas_.LX / 2;
    result_.kineticEnergyInitial = kineticEnergy(gas_);
    // There is one record per requested action at the same index, so apply can fill in appliedAt
    // by index.
    for (const ScheduledAction& a : options_.actions) result_.actions.push_back({a, std::nullopt});
  }

  // Checked between passes, so the run stops at the first pass boundary past the limit and may
  // overshoot it.
  bool finished() const {
    return options_.stop == StopRule::AtTime ? loop_.simulatedTime() >= options_.untilTime
                                             : loop_.resolvedEvents() >= options_.untilEvents;
  }

  void apply(std::size_t index) {
    switch (options_.actions[index].action) {
      case RunnerAction::BreakWall: loop_.breakDividingWall(); break;
      case RunnerAction::ReverseVelocities: loop_.reverseVelocities(); break;
      case RunnerAction::PistonCommand: loop_.pistonCommand(); break;
    }
    result_.actions[index].appliedAt = loop_.simulatedTime();
    // -1 equals no event count, so the next redraw sums the mean square afresh.
    eventsAtMeanSquare_ = -1;  // an action may have changed velocities
    closestPair_.disturbedAll();
  }

  void onEvent(const ResolvedEvent& e) {
    closestPair_.disturbed(e.i);
    // A positive j is the partner molecule; otherwise j is a wall code from -1 to -4, mapped to
    // tally index 0 to 3.
    if (e.j > 0) {
      closestPair_.disturbed(e.j);
      result_.pairImpulse += e.impulse;
    } else {
      ++result_.wallCollisions[wallIndex(e.j)];
      result_.wallImpulse[wallIndex(e.j)] += e.impulse;
    }
    if (e.selectedTime < 0) {
      ++result_.negativeEventTimes;
      // mostNegativeEventTime starts at 0, so the minimum keeps the deepest negative time seen.
      result_.mostNegativeEventTime = std::min(result_.mostNegativeEventTime, e.selectedTime);
    }
  }

  void onRedraw() {
    const StretchTimer::Ticks start = measuring_.now();
    result_.minPairDistance = closestPair_.look(gas_, loop_.simulatedTime(), loop_.passes());
    result_.maxWallExcursion = std::max(result_.maxWallExcursion, closestPair_.wallExcursion());
    if (onRedraw_) {
      // Speeds change only at events: the mean square is summed again only after one.
      if (loop_.resolvedEvents() != eventsAtMeanSquare_) {
        meanSquareAtRedraw_ = meanSquareSpeed(gas_);
        eventsAtMeanSquare_ = loop_.resolvedEvents();
      }
      onRedraw_({loop_.simulatedTime(), gas_.LY, fractionLeftOf(gas_, result_.fractionLine), meanSquareAtRedraw_,
                 loop_.resolvedEvents()});
    }
    measuring_.addSince(start);
  }

  void finish() {
    result_.LX = gas_.LX;
    result_.LY = gas_.LY;
    result_.LY0 = gas_.LY0;
    result_.LXW = gas_.LXW;
    result_.dtFinal = loop_.dt();
    result_.simTime = loop_.simulatedTime();
    result_.passes = loop_.passes();
    result_.redraws = loop_.redraws();
    result_.events = loop_.resolvedEvents();
    result_.pairCollisions = loop_.pairCollisions();
    result_.kineticEnergyFinal = kineticEnergy(gas_);
    result_.momentumFinal = momentum(gas_);
    result_.meanSquareSpeedFinal = meanSquareSpeed(gas_);
    result_.fractionLeftFinal = fractionLeftOf(gas_, result_.fractionLine);
    // Molecules occupy indices 1..N of the velocity arrays; index 0 is skipped.
    for (int k = 1; k <= gas_.N; ++k) result_.finalVelocities.push_back({gas_.vx[k], gas_.vy[k]});
  }

  const ExperimentOptions& options_;
  const ProgramVariant& variant_;
  GasState gas_;
  RandomSource random_;
  RunLoop loop_;
  // The observers are held by reference; the caller of runExperiment must keep them alive until
  // run returns.
  const RedrawObserver& onRedraw_;
  const ProgressObserver& onProgress_;
  ClosestPairWatch closestPair_;
  StretchTimer measuring_;
  double meanSquareAtRedraw_ = 0;
  std::int64_t eventsAtMeanSquare_ = -1;
  ExperimentResult result_;
};

}  // namespace

ExperimentResult runExperiment(const ExperimentOptions& options, const RedrawObserver& onRedraw,
                                const ProgressObserver& onProgress) {
  return ExperimentRun(options, onRedraw, onProgress).run();
}

}  // namespace gas
