// gas_determinism: the event trace of each program's start-up run from one fixed seed, on standard output.
// Built natively and for WebAssembly; compare_traces.mjs compares the two.
//   gas_determinism               the runs as the programs start them
//   gas_determinism --from-states STATE...
//                                 the same runs, each started from the "state 0" line given for it, one for
//                                 each registered program in the order of registration
//                                 (another build's starting states; arguments, since Emscripten's standard
//                                 input under Node.js reads nothing from a pipe)
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "web/determinism/event_trace.h"

int main(int argc, char** argv) {
  constexpr std::uint64_t kSeed = 20261213;
  constexpr std::int64_t kEvents = 10000;
  constexpr std::int64_t kCheckpointPeriod = 1000;
  const auto programs = gas::registeredPrograms();
  const int programCount = static_cast<int>(programs.size());
  const bool fromStates = argc == 2 + programCount && std::strcmp(argv[1], "--from-states") == 0;
  if (argc > 1 && !fromStates) {
    std::string usage = "usage: gas_determinism [--from-states";
    for (const gas::RegisteredProgram& program : programs) {
      usage += ' ';
      for (const char c : program.variant->name) {
        usage += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
    }
    std::fprintf(stderr, "%s]\n", usage.c_str());
    return 2;
  }
  for (int p = 0; p < programCount; ++p) {
    const char* startState = fromStates ? argv[2 + p] : nullptr;
    if (!gas::writeEventTrace({&programs[p], kSeed, kEvents, kCheckpointPeriod, startState}, stdout)) {
      std::fprintf(stderr, "gas_determinism: a starting state that does not fit the run\n");
      return 2;
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
