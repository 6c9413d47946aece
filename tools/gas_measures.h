#pragma once

#include "engine/gas_state.h"

namespace gas {

// Observables of molecules 1..N (unit masses).

double kineticEnergy(const GasState& gas);

struct Momentum {
  double px = 0;
  double py = 0;
};
Momentum momentum(const GasState& gas);

double meanSquareSpeed(const GasState& gas);

// Share of the centres strictly left of x = line.
double fractionLeftOf(const GasState& gas, double line);

}  // namespace gas
