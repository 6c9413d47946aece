#pragma once

#include "engine/program_registry.h"
#include "free_expansion/lunsett_layout.h"
#include "free_expansion/lunsett_variant.h"

namespace lunsett {

// The window breaks the dividing wall and, once it is broken, reverses every velocity.
inline constexpr gas::RunnerAction kRunnerActions[] = {gas::RunnerAction::BreakWall,
                                                       gas::RunnerAction::ReverseVelocities};

// Lunsett as the engine's users find it in the registry.
inline constexpr gas::RegisteredProgram kProgram{&kVariant, kMoleculeBox, kRunnerActions};

}  // namespace lunsett
