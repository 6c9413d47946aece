#pragma once

#include <cstdint>
#include <cstdio>

#include "engine/program_registry.h"

namespace gas {

// What a trace covers: a program's start-up run from a fixed seed, event by event.
struct TraceSettings {
  const RegisteredProgram* program;
  std::uint64_t seed;
  std::int64_t events;            // resolved events to trace
  std::int64_t checkpointPeriod;  // the full state every this many events (and after placement)
  // When set: a "state 0" line of another trace, whose molecules replace the placed ones before the first
  // event, so that the dynamics are compared from one and the same start whatever the C library's cos,
  // sin and log gave the placement.
  const char* startState = nullptr;
};

// Runs the program's gas as its window starts a run and writes, as text lines of exact bit patterns
// (16 hexadecimal digits per double, so that two C libraries' number formatting cannot differ):
//   run <program> <N> <seed>
//   state <events> <LY> then x y vx vy of every molecule    after placement and at every checkpoint
//   event <events> <i> <j> <simulated time> <selected time> <hash of every x, y, vx, vy and LY>
//   action <events> break|reverse|piston                    a window's button, applied between passes
// The actions the program's window offers are taken part-way through (a dividing wall broken and the
// velocities reversed, a piston moved down and up), so that those paths are traced too.
// Returns false when the start state does not fit the program's run.
bool writeEventTrace(const TraceSettings& settings, std::FILE* out);

}  // namespace gas
