#include <benchmark/benchmark.h>

#include "bench/equilibrated_gas.h"

namespace gas {
namespace {

constexpr int kMolecules = 200;

// One pass of the run loop with no window attached: items are passes; events_per_second counts the events
// those passes resolved.
void BM_RunLoopPass(benchmark::State& state, Program program) {
  EquilibratedGas equilibrated(program, kMolecules);
  RunLoop& loop = equilibrated.loop;
  const std::int64_t eventsBefore = loop.resolvedEvents();
  for (auto _ : state) loop.pass();
  state.SetItemsProcessed(state.iterations());
  state.counters["events_per_second"] =
      benchmark::Counter(static_cast<double>(loop.resolvedEvents() - eventsBefore), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_RunLoopPass, lunsett, Program::Lunsett);
BENCHMARK_CAPTURE(BM_RunLoopPass, corvale, Program::Corvale);
BENCHMARK_CAPTURE(BM_RunLoopPass, brisken, Program::Brisken);

}  // namespace
}  // namespace gas
