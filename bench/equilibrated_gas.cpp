#include "bench/equilibrated_gas.h"

#include "engine/piston.h"
#include "engine/placement.h"

namespace gas {

namespace {
constexpr std::uint64_t kSeed = 20240601;
// Resolved events per molecule before the gas counts as equilibrated: dozens of collisions each.
constexpr int kEquilibrationEventsPerMolecule = 50;
constexpr double kSpeedFactor = 1.0;
}  // namespace

EquilibratedGas::EquilibratedGas(Program program, int n)
    : gas(variant(program)), loop(variant(program), gas), random_(kSeed) {
  const ProgramVariant& v = variant(program);
  configureBox(gas, v, v.box.width, v.box.height);
  if (v.topWall == TopWall::Piston) restPistonAtTop(gas);
  gas.N = n;
  placeMolecules(gas, v, random_);
  loop.prepare(kSpeedFactor);
  if (v.hasDividingWall) loop.breakDividingWall();
  while (loop.resolvedEvents() < static_cast<std::int64_t>(kEquilibrationEventsPerMolecule) * n) loop.pass();
}

}  // namespace gas
