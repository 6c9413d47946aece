/*
 * One process-wide instance holds the struct's defaults until setSystemColours overwrites it. Both
 * getters read it.
 */
#include "core/system_colours.h"

namespace gas {

namespace {
SystemColours& systemColours() {
  static SystemColours colours;
  return colours;
}
}  // namespace

void setSystemColours(const SystemColours& colours) { systemColours() = colours; }
Colour buttonFaceColour() { return systemColours().buttonFace; }
Colour buttonTextColour() { return systemColours().buttonText; }

}  // namespace gas
