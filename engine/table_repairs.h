#pragma once

#include "engine/gas_state.h"

namespace gas {

// Repairs for changes made behind the run loop's back. After each, the loop must select afresh.

// Recomputes the whole table: every partner set to N, then predictWithHigherMolecules(k), predictWallEvent(k) for k = 1..N.
void rebuildEventTable(GasState& gas);

// After vp changed: the entries whose event was the piston, or every entry when a piston event can now
// come earlier than any stored one.
void repairAfterPistonChange(GasState& gas, bool everyEntry);

// The dividing wall is gone: the right wall moves out to 2 LXW; only the molecules whose event was
// the old wall need new predictions, since nothing moved.
void moveRightWallOut(GasState& gas);

// Every velocity reversed, and the table rebuilt.
void reverseAllVelocities(GasState& gas);

}  // namespace gas
