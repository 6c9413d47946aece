#include "bench/equilibrated_gas.h"

namespace gas {

namespace {
constexpr std::uint64_t kSeed = 20240601;
// Resolved events per molecule before the gas counts as equilibrated: dozens of collisions each.
constexpr int kEquilibrationEventsPerMolecule = 50;
constexpr double kSpeedFactor = 1.0;
}  // namespace

EquilibratedGas::EquilibratedGas(const RegisteredProgram& program, int n)
    : gas(*program.variant), loop(*program.variant, gas), random_(kSeed) {
  loop.startNewRun(program.moleculeBox, n, random_, kSpeedFactor);
  if (program.variant->hasDividingWall) loop.breakDividingWall();
  while (loop.resolvedEvents() < static_cast<std::int64_t>(kEquilibrationEventsPerMolecule) * n) loop.pass();
}

}  // namespace gas
