#pragma once

#include <span>
#include <string_view>

#include "engine/gas_state.h"
#include "engine/program_variant.h"

namespace gas {

// What the experiment runner may do to a program's gas between passes, as the program's window offers it.
enum class RunnerAction {
  BreakWall,          // break the dividing wall
  ReverseVelocities,  // reverse every velocity (offered only once the wall is broken)
  PistonCommand,      // the piston's compress/expand command
};

// A program as its folder registers it: its engine, its molecule box as its window lays it out, and the
// runner actions its window offers.
struct RegisteredProgram {
  const ProgramVariant* variant;
  BoxPixels moleculeBox;
  std::span<const RunnerAction> actions;
};

// Every registered program, in the order of registration. Defined in a file the build generates from the
// programs' registrations, so that the engine names no program.
std::span<const RegisteredProgram> registeredPrograms();

// The registered program of that name, or none.
const RegisteredProgram* findProgram(std::string_view name);

}  // namespace gas
