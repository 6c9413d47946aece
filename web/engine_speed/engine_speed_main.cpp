// gas_engine_speed [PROGRAM]: events per second of the run loop at 200 molecules after a warm-up, for the
// named program or for each. Built natively and for WebAssembly, so that bench/wasm_speed.sh compares the
// two in one run.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "engine/gas_state.h"
#include "engine/program_registry.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr std::int64_t kWarmUpEvents = 200'000;
constexpr std::int64_t kMeasuredEvents = 1'000'000;

// Passes until the loop has resolved `events` more events.
void runEvents(gas::RunLoop& loop, std::int64_t events) {
  const std::int64_t target = loop.resolvedEvents() + events;
  while (loop.resolvedEvents() < target) loop.pass();
}

double eventsPerSecond(const gas::RegisteredProgram& program) {
  const gas::ProgramVariant& v = *program.variant;
  gas::GasState gas(v);
  gas::RandomSource random(kSeed);
  gas::RunLoop loop(v, gas);
  loop.startNewRun(program.moleculeBox, gas::kMaxMolecules, random, 1);
  // A gas behind a dividing wall spreads over the whole box, as after the wall break that the lesson is about.
  if (v.hasDividingWall) loop.breakDividingWall();
  runEvents(loop, kWarmUpEvents);
  const auto start = std::chrono::steady_clock::now();
  runEvents(loop, kMeasuredEvents);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<double>(kMeasuredEvents) / elapsed.count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view only = argc > 1 ? argv[1] : "";
  for (const gas::RegisteredProgram& program : gas::registeredPrograms()) {
    const std::string_view name = program.variant->name;
    if (!only.empty() && name != only) continue;
    std::printf("%.*s %d %.0f\n", static_cast<int>(name.size()), name.data(), gas::kMaxMolecules,
                eventsPerSecond(program));
  }
  return 0;
}
