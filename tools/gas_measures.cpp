/*
 * Sums quantities over molecules 1..N with unit masses: kinetic energy, momentum, mean square
 * speed, and the share of centres left of a line.
 */
#include "tools/gas_measures.h"

namespace gas {

double kineticEnergy(const GasState& gas) {
  double twice = 0;
  for (int k = 1; k <= gas.N; ++k) twice += gas.vx[k] * gas.vx[k] + gas.vy[k] * gas.vy[k];
  return twice / 2;
}

Momentum momentum(const GasState& gas) {
  Momentum p;
  for (int k = 1; k <= gas.N; ++k) {
    p.px += gas.vx[k];
    p.py += gas.vy[k];
  }
  return p;
}

// Twice the energy divided by N is the mean of vx² + vy²: for example, squared speeds of 2 and 4
// give 3.
double meanSquareSpeed(const GasState& gas) { return 2 * kineticEnergy(gas) / gas.N; }

double fractionLeftOf(const GasState& gas, double line) {
  int left = 0;
  for (int k = 1; k <= gas.N; ++k) {
    if (gas.x[k] < line) ++left;
  }
  return static_cast<double>(left) / gas.N;
}

}  // namespace gas
