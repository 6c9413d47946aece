#include "piston.h"

#include <limits>

#include "rounding.h"
#include "table_repairs.h"

namespace gas {

double piston_bottom(const GasState& gas) { return kPistonBottomShare * gas.LY0; }

void piston_prepare(GasState& gas) {
  gas.vpmax = gas.LY0 / kPistonSpeedDivisor;
  gas.LY = gas.LY0;
  gas.vp = 0;
}

void piston_command(GasState& gas) {
  if (gas.vp != 0) {
    gas.vp = -gas.vp;
  } else if (gas.LY >= gas.LY0) {
    gas.vp = -gas.vpmax;
  } else if (gas.LY <= piston_bottom(gas)) {
    gas.vp = gas.vpmax;
  }
  // A descending piston can come earlier than any stored event, so then every entry is recomputed.
  repair_after_piston_change(gas, gas.vp < 0);
}

void piston_advance(GasState& gas, double tau) {
  gas.LY = gas.vp > 0 && tau >= piston_time_to_top(gas) ? gas.LY0 : gas.LY + gas.vp * tau;
}

double piston_time_to_top(const GasState& gas) {
  return gas.vp > 0 ? (gas.LY0 - gas.LY) / gas.vp : std::numeric_limits<double>::infinity();
}

bool piston_stop_test(GasState& gas) {
  const bool rising = gas.vp > 0 && gas.LY >= gas.LY0;
  const bool descending = gas.vp < 0 && gas.LY <= piston_bottom(gas);
  if (!rising && !descending) return false;
  if (rising) gas.LY = gas.LY0;
  gas.vp = 0;
  // At rest at the top every molecule may now meet the piston earlier than predicted; at the bottom only
  // the entries whose event was the piston are wrong.
  repair_after_piston_change(gas, gas.LY >= gas.LY0);
  return true;
}

int piston_box_height_px(const GasState& gas, const ProgramVariant& v, int heightPx) {
  const double twoR = 2 * v.r;
  return nearest(heightPx * (twoR + gas.LY) / (twoR + gas.LY0));
}

}  // namespace gas
