#pragma once

#include "engine/program_registry.h"
#include "adiabatic/brisken_layout.h"
#include "adiabatic/brisken_variant.h"

namespace brisken {

// The window moves the piston down and up.
inline constexpr gas::RunnerAction kRunnerActions[] = {gas::RunnerAction::PistonCommand};

// Brisken as the engine's users find it in the registry.
inline constexpr gas::RegisteredProgram kProgram{&kVariant, kMoleculeBox, kRunnerActions};

}  // namespace brisken
