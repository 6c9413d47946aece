#include <benchmark/benchmark.h>

#include <string>

#include "bench/equilibrated_gas.h"
#include "engine/event_step.h"

namespace gas {
namespace {

// One event as the engine resolves it: select, advance to it, collide, repair the table.
void BM_EventCycle(benchmark::State& state, const RegisteredProgram* program) {
  EquilibratedGas equilibrated(*program, static_cast<int>(state.range(0)));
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

// BM_EventCycle/<program>/<molecules> for every registered program.
[[maybe_unused]] const bool kRegistered = [] {
  for (const RegisteredProgram& program : registeredPrograms()) {
    const std::string name = "BM_EventCycle/" + std::string(program.variant->name);
    benchmark::RegisterBenchmark(name.c_str(), BM_EventCycle, &program)->Arg(5)->Arg(50)->Arg(200);
  }
  return true;
}();

}  // namespace
}  // namespace gas
