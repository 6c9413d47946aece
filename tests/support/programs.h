#pragma once

// The programs by name, for tests that set up one program's engine or box: each maps to its own folder's
// variant and layout.

#include "adiabatic/brisken_layout.h"
#include "adiabatic/brisken_variant.h"
#include "engine/gas_state.h"
#include "engine/program_variant.h"
#include "equilibrium/corvale_layout.h"
#include "equilibrium/corvale_variant.h"
#include "free_expansion/lunsett_layout.h"
#include "free_expansion/lunsett_variant.h"

namespace gas {

enum class Program { Lunsett, Corvale, Brisken };

inline const ProgramVariant& variant(Program program) {
  switch (program) {
    case Program::Lunsett: return lunsett::kVariant;
    case Program::Corvale: return corvale::kVariant;
    case Program::Brisken: return brisken::kVariant;
  }
  return lunsett::kVariant;
}

// The interior in pixels of the program's molecule box, as its window lays it out.
inline BoxPixels moleculeBox(Program program) {
  switch (program) {
    case Program::Lunsett: return lunsett::kMoleculeBox;
    case Program::Corvale: return corvale::kMoleculeBox;
    case Program::Brisken: return brisken::kMoleculeBox;
  }
  return lunsett::kMoleculeBox;
}

}  // namespace gas
