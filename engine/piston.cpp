#include "engine/piston.h"

#include <limits>

#include "engine/rounding.h"
#include "engine/table_repairs.h"

namespace gas {

double pistonBottom(const GasState& gas) { return kPistonBottomShare * gas.LY0; }

void restPistonAtTop(GasState& gas) {
  gas.vpmax = gas.LY0 / kPistonSpeedDivisor;
  gas.LY = gas.LY0;
  gas.vp = 0;
}

void commandPiston(GasState& gas) {
  if (gas.vp != 0) {
    gas.vp = -gas.vp;
  } else if (gas.LY >= gas.LY0) {
    gas.vp = -gas.vpmax;
  } else if (gas.LY <= pistonBottom(gas)) {
    gas.vp = gas.vpmax;
  }
  // A descending piston can come earlier than any stored event, so then every entry is recomputed.
  repairAfterPistonChange(gas, gas.vp < 0);
}

void advancePiston(GasState& gas, double tau) {
  gas.LY = gas.vp > 0 && tau >= pistonTimeToTop(gas) ? gas.LY0 : gas.LY + gas.vp * tau;
}

double pistonTimeToTop(const GasState& gas) {
  return gas.vp > 0 ? (gas.LY0 - gas.LY) / gas.vp : std::numeric_limits<double>::infinity();
}

bool stopPistonAtEnd(GasState& gas) {
  const bool rising = gas.vp > 0 && gas.LY >= gas.LY0;
  const bool descending = gas.vp < 0 && gas.LY <= pistonBottom(gas);
  if (!rising && !descending) return false;
  if (rising) gas.LY = gas.LY0;
  gas.vp = 0;
  // At rest at the top every molecule may now meet the piston earlier than predicted; at the bottom only
  // the entries whose event was the piston are wrong.
  repairAfterPistonChange(gas, gas.LY >= gas.LY0);
  return true;
}

int pistonBoxHeightPx(const GasState& gas, const ProgramVariant& v, int heightPx) {
  const double twoR = 2 * v.r;
  return nearest(heightPx * (twoR + gas.LY) / (twoR + gas.LY0));
}

}  // namespace gas
