#include "table_repairs.h"

#include "collision_prediction.h"

namespace gas {

void rebuild_event_table(GasState& gas) {
  for (int k = 1; k <= gas.N; ++k) gas.partner[k] = gas.N;
  for (int k = 1; k <= gas.N; ++k) {
    uplist(gas, k);
    wlist(gas, k);
  }
}

void repair_after_piston_change(GasState& gas, bool everyEntry) {
  for (int k = 1; k <= gas.N; ++k) {
    if (everyEntry || gas.partner[k] == kTopWall) {
      uplist(gas, k);
      wlist(gas, k);
    }
  }
}

void move_right_wall_out(GasState& gas) {
  gas.LX = 2.0 * gas.LXW;
  for (int k = 1; k <= gas.N; ++k) {
    if (gas.partner[k] == kRightWall) {
      uplist(gas, k);
      downlist(gas, k);
      wlist(gas, k);
    }
  }
}

void reverse_all_velocities(GasState& gas) {
  for (int k = 1; k <= gas.N; ++k) {
    gas.vx[k] = -gas.vx[k];
    gas.vy[k] = -gas.vy[k];
  }
  rebuild_event_table(gas);
}

}  // namespace gas
