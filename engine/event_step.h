#pragma once

#include "engine/gas_state.h"

namespace gas {

// The earliest entry of the event table: molecule i, partner code j, time t. Ties go to the lowest
// index. With no entry below never, t = never and i is left as it was.
void selectEarliestEvent(const GasState& gas, int& i, int& j, double& t);

// Advances every molecule and every event time by dt (which may be a partial or negative step).
void advanceMolecules(GasState& gas, double dt);

// Resolves the selected event: a wall reflection that puts the centre exactly on the wall, the
// reflection off the moving piston in its rest frame, or an elastic exchange between two molecules.
void resolveEvent(GasState& gas, int i, int j);

// Repairs the event table after resolveEvent(i, j): every entry that involved i (or j) is recomputed and
// the lower molecules learn of earlier collisions with them.
void repairAfterEvent(GasState& gas, int i, int j);

}  // namespace gas
