#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "tools/run_progress.h"

namespace gas {

inline constexpr int kExitDone = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitBadArguments = 2;

// Where a run's progress may go: on a terminal it is shown unasked; elsewhere only with --progress.
struct ProgressChannel {
  bool errIsTerminal = false;
  SecondsClock clock = steadySeconds;
  TerminalColumns columns = errorTerminalColumns;
};

// The whole command: the arguments after the program name, the JSON report on `out`, one-line messages
// and progress on `err`. Returns the exit status.
int runGasExperiment(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                       const ProgressChannel& progressChannel = {});

}  // namespace gas
