// gas_determinism: the event trace of each program's start-up run from one fixed seed, on standard output.
// Built natively and for WebAssembly; compare_traces.mjs compares the two.
//   gas_determinism               the runs as the programs start them
//   gas_determinism --from-states LUNSETT CORVALE BRISKEN
//                                 the same runs, each started from the "state 0" line given for it
//                                 (another build's starting states; arguments, since Emscripten's standard
//                                 input under Node.js reads nothing from a pipe)
#include <cstdio>
#include <cstring>

#include "web/determinism/event_trace.h"

int main(int argc, char** argv) {
  constexpr std::uint64_t kSeed = 20261213;
  constexpr std::int64_t kEvents = 10000;
  constexpr std::int64_t kCheckpointPeriod = 1000;
  constexpr gas::Program kPrograms[] = {gas::Program::Lunsett, gas::Program::Corvale, gas::Program::Brisken};
  constexpr int kProgramCount = sizeof kPrograms / sizeof kPrograms[0];
  const bool fromStates = argc == 2 + kProgramCount && std::strcmp(argv[1], "--from-states") == 0;
  if (argc > 1 && !fromStates) {
    std::fprintf(stderr, "usage: gas_determinism [--from-states LUNSETT CORVALE BRISKEN]\n");
    return 2;
  }
  for (int p = 0; p < kProgramCount; ++p) {
    const char* startState = fromStates ? argv[2 + p] : nullptr;
    if (!gas::writeEventTrace({kPrograms[p], kSeed, kEvents, kCheckpointPeriod, startState}, stdout)) {
      std::fprintf(stderr, "gas_determinism: a starting state that does not fit the run\n");
      return 2;
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
