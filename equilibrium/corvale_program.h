#pragma once

#include "engine/program_registry.h"
#include "equilibrium/corvale_layout.h"
#include "equilibrium/corvale_variant.h"

namespace corvale {

// Corvale as the engine's users find it in the registry. Its window offers the runner no action: the gas is
// only watched as it settles.
inline constexpr gas::RegisteredProgram kProgram{&kVariant, kMoleculeBox, {}};

}  // namespace corvale
