#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/equilibrated_gas.h"
#include "tools/closest_pair.h"

namespace gas {
namespace {

constexpr int kMolecules = 200;
constexpr int kSnapshots = 64;
// Redraws between snapshots: about the number between two sweeps of the closest-pair watch.
constexpr int kRedrawsApart = 20;
// The sweep lists the pairs within the smallest distance (about a diameter) and a margin of two.
constexpr double kSweepRadius = 3.0;

// The gas at successive redraws of a run at equilibrium.
std::vector<GasState> snapshots(const RegisteredProgram& program, int redrawsApart, int count) {
  EquilibratedGas equilibrated(program, kMolecules);
  std::vector<GasState> taken;
  int redraws = 0;
  equilibrated.loop.hooks.redraw = [&](double) { ++redraws; };
  while (static_cast<int>(taken.size()) < count) {
    equilibrated.loop.pass();
    if (redraws >= redrawsApart) {
      taken.push_back(equilibrated.gas);
      redraws = 0;
    }
  }
  return taken;
}

// The closest-pair sweep: every pair within the radius. Items are sweeps.
void BM_NearPairSweep(benchmark::State& state, const RegisteredProgram* program) {
  const std::vector<GasState> gases = snapshots(*program, kRedrawsApart, kSnapshots);
  ClosestPairSweep sweep;
  NearPairs pairs;
  std::size_t next = 0;
  for (auto _ : state) {
    sweep.pairsWithin(gases[next], kSweepRadius, pairs);
    benchmark::DoNotOptimize(pairs.count);
    next = (next + 1) % gases.size();
  }
  state.SetItemsProcessed(state.iterations());
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const RegisteredProgram& program : registeredPrograms()) {
    const std::string name(program.variant->name);
    benchmark::RegisterBenchmark(("BM_NearPairSweep/" + name).c_str(), BM_NearPairSweep, &program);
  }
  return true;
}();

}  // namespace
}  // namespace gas
