/*
 * Turns a box's pixel size into wall limits in diameters and puts the top wall at rest at LY0.
 */
#include "engine/gas_state.h"

namespace gas {

void configureBox(GasState& gas, const ProgramVariant& v, int widthPx, int heightPx) {
  const double width = widthPx / kPixelsPerDiameter;
  const double height = heightPx / kPixelsPerDiameter;
  gas.never = v.never;
  gas.topWall = v.topWall;
  gas.LY = height - 1.0;
  gas.LY0 = gas.LY;
  gas.vp = 0;
  if (v.hasDividingWall) {
    // A centre stays half a diameter from the middle: 816 px gives 51 diameters, so LX = 25.
    gas.LXW = width / 2.0 - 0.5;
    gas.LX = gas.LXW;
  } else {
    gas.LXW = 0;
    gas.LX = width - 1.0;
  }
}

}  // namespace gas
