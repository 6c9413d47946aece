#pragma once

#include "gas_state.h"

namespace gas {

// Observables of molecules 1..N (unit masses).

double kinetic_energy(const GasState& gas);

struct Momentum {
  double px = 0;
  double py = 0;
};
Momentum momentum(const GasState& gas);

double mean_square_speed(const GasState& gas);

// Share of the centres strictly left of x = line.
double fraction_left_of(const GasState& gas, double line);

// How far the centre furthest outside [0, LX] x [0, LY] lies beyond its wall; 0 when every centre is inside.
double max_wall_excursion(const GasState& gas);

}  // namespace gas
