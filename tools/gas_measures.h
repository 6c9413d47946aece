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

// How far the centres have gone, found in one pass over them (a redraw wants both, and reading every centre
// is most of the cost): how far the centre that moved furthest from (xFrom, yFrom) lies from there, squared,
// and how far the centre furthest outside [0, LX] x [0, LY] lies beyond its wall (0 when every centre is
// inside).
struct CentreReach {
  double furthestMove2 = 0;
  double wallExcursion = 0;
};
CentreReach centreReach(const GasState& gas, const GasState::PerMolecule& xFrom, const GasState::PerMolecule& yFrom);

}  // namespace gas
