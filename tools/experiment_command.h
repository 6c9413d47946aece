#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace gas {

inline constexpr int kExitDone = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitBadArguments = 2;

// The whole command: the arguments after the program name, the JSON report on `out`, one-line messages
// on `err`. Returns the exit status.
int runGasExperiment(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace gas
