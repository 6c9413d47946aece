#pragma once

#include "engine/gas_state.h"
#include "engine/random_source.h"

namespace gas {

// Places molecules 1..N at random without overlap and gives them the program's starting velocities,
// then rebuilds the event table. N and the wall limits are read from the state.
void placeMolecules(GasState& gas, const ProgramVariant& v, RandomSource& random);

// The thermal placement's speed factor s = sqrt(-ln(1 - u)) for a uniform u in [0, 1), in single precision as the
// program keeps it: s^2 is exponential with mean 1, so the speeds are two-dimensional Maxwell (Rayleigh)
// speeds with mean square v0^2.
float thermalSpeedFactor(double u);

// Smallest centre distance that placement accepts in the program (exclusive for the rightward start).
double minimumPlacementDistance(const ProgramVariant& v);

}  // namespace gas
