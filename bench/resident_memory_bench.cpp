#include <benchmark/benchmark.h>

#include <algorithm>

#include "tools/experiment.h"
#include "bench/resident_memory.h"

namespace gas {
namespace {

constexpr std::int64_t kEvents = 10'000'000;
constexpr int kMolecules = 200;
// The piston goes down and up again and again, so that every kind of repair takes its turn.
constexpr double kPistonCommandPeriod = 150;
constexpr int kPistonCommands = 2000;
// Resident memory is read this often; reading it at every redraw would cost more than the run.
constexpr std::int64_t kEventsBetweenReadings = 100'000;

// The registered program whose window moves a piston.
const RegisteredProgram& pistonProgram() {
  const auto programs = registeredPrograms();
  return *std::ranges::find_if(programs, [](const RegisteredProgram& p) {
    return std::ranges::find(p.actions, RunnerAction::PistonCommand) != p.actions.end();
  });
}

// A whole experiment, with its measurements at every redraw, over ten million events. Resident memory at
// the first redraw and at the end must be the same: nothing may grow with the length of a run.
void BM_ResidentMemoryOverTenMillionEvents(benchmark::State& state) {
  ExperimentOptions options;
  options.program = &pistonProgram();
  options.n = kMolecules;
  options.seed = 1;
  options.box = options.program->moleculeBox;
  options.stop = StopRule::AfterEvents;
  options.untilEvents = kEvents;
  for (int k = 1; k <= kPistonCommands; ++k) {
    options.actions.push_back({k * kPistonCommandPeriod, RunnerAction::PistonCommand});
  }

  double before = 0;
  double highest = 0;
  std::int64_t nextReading = 0;
  ExperimentResult result;
  for (auto _ : state) {
    result = runExperiment(options, [&](const RedrawSample& sample) {
      if (sample.events < nextReading) return;
      const double resident = residentKib();
      if (before == 0) before = resident;
      highest = std::max(highest, resident);
      nextReading = sample.events + kEventsBetweenReadings;
    });
  }
  const double after = residentKib();
  state.counters["events"] = static_cast<double>(result.events);
  state.counters["rss_before_kib"] = before;
  state.counters["rss_highest_kib"] = std::max(highest, after);
  state.counters["rss_after_kib"] = after;
  state.counters["rss_growth_kib"] = after - before;
  state.counters["piston_stops"] = static_cast<double>(result.pistonStops);
  state.counters["energy_final_over_initial"] = result.kineticEnergyFinal / result.kineticEnergyInitial;
}

BENCHMARK(BM_ResidentMemoryOverTenMillionEvents)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gas
