#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/gas_state.h"
#include "engine/program_registry.h"

namespace gas {

// What a window button would do to a running experiment, at a simulated time.
struct ScheduledAction {
  double time;  // applied at the first pass boundary at or after this simulated time
  RunnerAction action;
};

enum class StopRule { AtTime, AfterEvents };

struct ExperimentOptions {
  const RegisteredProgram* program = nullptr;
  int n = 0;
  std::optional<std::uint64_t> seed;  // none: seeded from the time of day when the run starts
  double speed = 1.0;
  BoxPixels box{};
  StopRule stop = StopRule::AtTime;
  double untilTime = 0;
  std::int64_t untilEvents = 0;
  std::vector<ScheduledAction> actions;  // in the order they are applied
  std::optional<std::string> tracePath;
  std::optional<std::string> velocitiesPath;
  bool progress = false;  // progress reports on standard error even when it is not a terminal
};

// A command line the runner refuses: the argument at fault and a one-line explanation naming it.
struct ArgumentError {
  std::string argument;
  std::string message;
};

struct HelpRequested {};

using ParsedArguments = std::variant<ExperimentOptions, ArgumentError, HelpRequested>;

// Reads the arguments after the program name. Unset values take the program's start-up defaults.
ParsedArguments parseArguments(std::span<const std::string_view> args);

// The action's word on the command line and in the report.
std::string_view actionName(RunnerAction action);

// The command line's synopsis, naming every registered program.
std::string experimentUsage();

}  // namespace gas
