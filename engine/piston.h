#pragma once

#include "engine/gas_state.h"

namespace gas {

// The piston, a top wall that a variant may have. It moves at vpmax between its top position LY0 and its
// bottom position, 30 % of LY0.
inline constexpr double kPistonBottomShare = 0.3;
inline constexpr double kPistonSpeedDivisor = 200.0;  // vpmax = LY0 / 200

// At rest at the top, at the speed set for this box.
void restPistonAtTop(GasState& gas);

// The compress/expand command: reverses a moving piston where it is, starts compression from the top and
// expansion from the bottom, then repairs the event table. The run loop must select afresh.
void commandPiston(GasState& gas);

// Moves the piston on by tau; a rising piston that gets to the top within tau is put exactly on it.
void advancePiston(GasState& gas, double tau);

// Time until a rising piston reaches the top; infinity while it is not rising.
double pistonTimeToTop(const GasState& gas);

// Stops a piston that has reached or passed an end (a rising one is put exactly at the top) and repairs
// the event table. Returns whether it stopped; the run loop must then select afresh.
bool stopPistonAtEnd(GasState& gas);

double pistonBottom(const GasState& gas);

// The box's drawn height in pixels for the current piston position: heightPx at the top.
int pistonBoxHeightPx(const GasState& gas, const ProgramVariant& v, int heightPx);

}  // namespace gas
