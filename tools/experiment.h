#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tools/experiment_options.h"
#include "tools/gas_measures.h"
#include "engine/velocity_snapshots.h"

namespace gas {

// What the runner records at every redraw of the run loop.
struct RedrawSample {
  double simTime;
  double LY;
  double fractionLeft;
  double meanSquareSpeed;
  std::int64_t events;  // resolved so far
};

struct ActionRecord {
  ScheduledAction requested;
  std::optional<double> appliedAt;  // simulated time of the pass boundary; none when the run ended first
};

// Per-wall tallies, index 0 for wall code -1 up to index 3 for code -4.
inline constexpr int kWallCount = 4;
constexpr int wallIndex(int wallCode) { return -wallCode - 1; }

struct ExperimentResult {
  const RegisteredProgram* program = nullptr;
  int n = 0;
  std::uint64_t seed = 0;
  BoxPixels box{};
  double speed = 0;
  double LX = 0, LY = 0, LY0 = 0, LXW = 0;
  double dtInitial = 0, dtFinal = 0;
  double fractionLine = 0;  // fraction_left counts centres with x below this

  double simTime = 0;
  std::int64_t passes = 0, redraws = 0, events = 0, pairCollisions = 0, pistonStops = 0;
  std::array<std::int64_t, kWallCount> wallCollisions{};
  std::array<double, kWallCount> wallImpulse{};  // sum of |momentum change| at each wall
  double pairImpulse = 0;                        // sum of |momentum change| of one partner per pair collision

  double kineticEnergyInitial = 0, kineticEnergyFinal = 0;
  Momentum momentumFinal;
  double meanSquareSpeedFinal = 0;
  double fractionLeftFinal = 0;

  std::optional<double> minPairDistance;  // over every redraw; none without a redraw
  double maxWallExcursion = 0;            // over every redraw
  std::int64_t negativeEventTimes = 0;
  double mostNegativeEventTime = 0;

  double wallSeconds = 0;               // steady clock over the whole pass loop
  double cpuSeconds = 0;                // processor time of the same stretch: unaffected by other processes
  double redrawMeasurementSeconds = 0;  // the part of it spent measuring and tracing at redraws

  std::vector<ActionRecord> actions;
  std::vector<Velocity> finalVelocities;  // molecules 1..N
};

using RedrawObserver = std::function<void(const RedrawSample&)>;
// Told every few thousand passes the simulated time and the events resolved so far.
using ProgressObserver = std::function<void(double simTime, std::int64_t events)>;

// Sets the gas up as the program does at the start of a run and drives the real run loop pass by pass
// until the stop rule is met, applying the scheduled actions between passes as the window's buttons do.
ExperimentResult runExperiment(const ExperimentOptions& options, const RedrawObserver& onRedraw = {},
                                const ProgressObserver& onProgress = {});

}  // namespace gas
