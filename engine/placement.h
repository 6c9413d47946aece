#pragma once

#include "gas_state.h"
#include "random_source.h"

namespace gas {

// Places molecules 1..N at random without overlap and gives them the program's starting velocities,
// then rebuilds the event table. N and the wall limits are read from the state.
void initial(GasState& gas, const ProgramVariant& v, RandomSource& random);

// Smallest centre distance that placement accepts in the program (exclusive for Corvale).
double minimum_placement_distance(const ProgramVariant& v);

}  // namespace gas
