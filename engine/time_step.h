#pragma once

#include "engine/program_variant.h"

namespace gas {

// The run loop's time step for N molecules: it grows as N^0.4, so that a frame covers more simulated
// time when each unit of it costs more computation, and the user's speed factor scales it.
double timeStep(const ProgramVariant& v, int N, double speedFactor);

}  // namespace gas
