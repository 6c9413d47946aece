#pragma once

#include "engine/gas_state.h"
#include "engine/program_registry.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"

namespace gas {

// A program's gas set up as at the start of a run (a dividing wall broken at once) and run until it has
// forgotten its starting arrangement.
class EquilibratedGas {
 public:
  EquilibratedGas(const RegisteredProgram& program, int n);
  EquilibratedGas(const EquilibratedGas&) = delete;
  EquilibratedGas& operator=(const EquilibratedGas&) = delete;

  GasState gas;
  RunLoop loop;

 private:
  RandomSource random_;
};

}  // namespace gas
