/*
 * Takes the molecule box from the layout of the program's window. A value outside the listed
 * programs falls back to the first layout's box.
 */
#include "tools/molecule_boxes.h"

#include "adiabatic/brisken_layout.h"
#include "equilibrium/corvale_layout.h"
#include "free_expansion/lunsett_layout.h"

namespace gas {

BoxPixels moleculeBox(Program program) {
  switch (program) {
    case Program::Lunsett: return lunsett::kMoleculeBox;
    case Program::Corvale: return corvale::kMoleculeBox;
    case Program::Brisken: return brisken::kMoleculeBox;
  }
  return lunsett::kMoleculeBox;
}

}  // namespace gas
