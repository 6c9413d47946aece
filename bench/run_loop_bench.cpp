#include <benchmark/benchmark.h>

#include <string>

#include "bench/equilibrated_gas.h"

namespace gas {
namespace {

constexpr int kMolecules = 200;

// One pass of the run loop with no window attached: items are passes; events_per_second counts the events
// those passes resolved.
void BM_RunLoopPass(benchmark::State& state, const RegisteredProgram* program) {
  EquilibratedGas equilibrated(*program, kMolecules);
  RunLoop& loop = equilibrated.loop;
  const std::int64_t eventsBefore = loop.resolvedEvents();
  for (auto _ : state) loop.pass();
  state.SetItemsProcessed(state.iterations());
  state.counters["events_per_second"] =
      benchmark::Counter(static_cast<double>(loop.resolvedEvents() - eventsBefore), benchmark::Counter::kIsRate);
}

// BM_RunLoopPass/<program> for every registered program.
[[maybe_unused]] const bool kRegistered = [] {
  for (const RegisteredProgram& program : registeredPrograms()) {
    const std::string name = "BM_RunLoopPass/" + std::string(program.variant->name);
    benchmark::RegisterBenchmark(name.c_str(), BM_RunLoopPass, &program);
  }
  return true;
}();

}  // namespace
}  // namespace gas
