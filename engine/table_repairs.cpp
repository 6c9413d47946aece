/*
 * Event-table repairs for changes made outside the run loop, each re-predicting either the entries
 * a change can affect or the whole table. The table holds one partner per molecule 1..N, filled by
 * predictWithHigherMolecules and predictWallEvent.
 */
#include "engine/table_repairs.h"

#include "engine/collision_prediction.h"

namespace gas {

void rebuildEventTable(GasState& gas) {
  // Every partner is reset before any prediction runs, so no entry of the old table survives into
  // the new one.
  for (int k = 1; k <= gas.N; ++k) gas.partner[k] = gas.N;
  for (int k = 1; k <= gas.N; ++k) {
    predictWithHigherMolecules(gas, k);
    predictWallEvent(gas, k);
  }
}

void repairAfterPistonChange(GasState& gas, bool everyEntry) {
  for (int k = 1; k <= gas.N; ++k) {
    // Other entries keep their stored events.
    if (everyEntry || gas.partner[k] == kTopWall) {
      predictWithHigherMolecules(gas, k);
      predictWallEvent(gas, k);
    }
  }
}

void moveRightWallOut(GasState& gas) {
  gas.LX = 2.0 * gas.LXW;
  for (int k = 1; k <= gas.N; ++k) {
    // Only a molecule whose entry held the old wall has lost its event. Both pair directions and
    // the walls are then predicted for it again.
    if (gas.partner[k] == kRightWall) {
      predictWithHigherMolecules(gas, k);
      predictForLowerMolecules(gas, k);
      predictWallEvent(gas, k);
    }
  }
}

void reverseAllVelocities(GasState& gas) {
  for (int k = 1; k <= gas.N; ++k) {
    gas.vx[k] = -gas.vx[k];
    gas.vy[k] = -gas.vy[k];
  }
  // Every stored prediction was made for the old directions, so the whole table is rebuilt.
  rebuildEventTable(gas);
}

}  // namespace gas
