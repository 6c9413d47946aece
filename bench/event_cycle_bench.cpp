#include <benchmark/benchmark.h>

#include "bench/equilibrated_gas.h"
#include "engine/event_step.h"

namespace gas {
namespace {

// One event as the engine resolves it: select, advance to it, collide, repair the table.
void BM_EventCycle(benchmark::State& state, Program program) {
  EquilibratedGas equilibrated(program, static_cast<int>(state.range(0)));
  GasState& gas = equilibrated.gas;
  int i = 1;
  int j = 0;
  double t = 0;
  for (auto _ : state) {
    selectEarliestEvent(gas, i, j, t);
    advanceMolecules(gas, t);
    resolveEvent(gas, i, j);
    repairAfterEvent(gas, i, j);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_EventCycle, lunsett, Program::Lunsett)->Arg(5)->Arg(50)->Arg(200);
BENCHMARK_CAPTURE(BM_EventCycle, corvale, Program::Corvale)->Arg(5)->Arg(50)->Arg(200);
BENCHMARK_CAPTURE(BM_EventCycle, brisken, Program::Brisken)->Arg(5)->Arg(50)->Arg(200);

}  // namespace
}  // namespace gas
