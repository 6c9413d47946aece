#include "tools/experiment_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>
#include <sstream>

#include "tools/argument_text.h"
#include "engine/gas_state.h"
#include "tools/number_text.h"
#include "engine/piston.h"
#include "engine/placement.h"
#include "engine/time_step.h"

namespace gas {

namespace {

constexpr RunnerAction kRunnerActions[] = {RunnerAction::BreakWall, RunnerAction::ReverseVelocities,
                                           RunnerAction::PistonCommand};

// Five diameters each way, so that a molecule has room to move.
constexpr int kMinBoxPixels = 80;
// Larger than any screen; a bigger box only dilutes the gas.
constexpr int kMaxBoxPixels = 16000;
// The range the windows' speed dialog offers.
constexpr double kMinSpeed = 0.1;
constexpr double kMaxSpeed = 10.0;
// Placement draws candidates until one fits, with no attempt limit, and random placement all but stalls
// past about half coverage: the molecules' exclusion disks may cover at most this share of the region.
constexpr double kMaxPlacementCoverage = 0.35;
// The piston squeezes the gas into 30 % of the box at the same speed whatever the gas does: the disks
// may cover at most this share of the compressed box, well below the packing at which the fluid freezes.
constexpr double kMaxCompressedCoverage = 0.5;

// The run's clock adds up steps of at most dt, each rounded to the clock's resolution at the time reached,
// which grows with the time: by time T the roundings add up to a share of about T * epsilon / dt of it.
// Past the time at which that share reaches this tolerance the clock no longer keeps time, and far past it
// a step no longer moves it at all, so that the run would never end.
constexpr double kClockTolerance = 1e-6;
// The engine resolves well under a million events a second: a larger count would take it months.
constexpr std::int64_t kMostEvents = 1'000'000'000'000;

// Thrown inside the parser only; parseArguments turns it into its result.
struct Refusal {
  ArgumentError error;
};

[[noreturn]] void refuse(std::string_view argument, std::string_view problem) {
  throw Refusal{{std::string(argument), shownArgument(argument) + ": " + std::string(problem)}};
}

template <typename Integer>
Integer parseInteger(std::string_view option, std::string_view text) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) refuse(option, quotedArgument(text) + " is out of range");
  if (error != std::errc{} || end != text.data() + text.size()) {
    refuse(option, quotedArgument(text) + " is not a whole number");
  }
  return value;
}

double parseNumber(std::string_view option, std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    refuse(option, quotedArgument(text) + " is not a finite number");
  }
  return value;
}

double parseTime(std::string_view option, std::string_view text) {
  const double time = parseNumber(option, text);
  if (time < 0) refuse(option, "time " + quotedArgument(text) + " is negative");
  return time;
}

// Names for a message, as alternatives: "a", "a or b", "a, b or c".
std::string alternatives(std::span<const std::string_view> names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
    text += names[k];
  }
  return text;
}

// The registered programs' names, in the order of registration.
std::vector<std::string_view> programNames() {
  std::vector<std::string_view> names;
  for (const RegisteredProgram& p : registeredPrograms()) names.push_back(p.variant->name);
  return names;
}

bool offers(const RegisteredProgram& program, RunnerAction action) {
  return std::ranges::find(program.actions, action) != program.actions.end();
}

// The programs whose windows offer the action, for a message.
std::string programsOffering(RunnerAction action) {
  std::vector<std::string_view> names;
  for (const RegisteredProgram& p : registeredPrograms()) {
    if (offers(p, action)) names.push_back(p.variant->name);
  }
  return alternatives(names);
}

// What the programs offering the action have or do, after their names in a refusal.
std::string_view offeredAs(RunnerAction action) {
  switch (action) {
    case RunnerAction::BreakWall: return "has a dividing wall";
    case RunnerAction::ReverseVelocities: return "reverses velocities";
    case RunnerAction::PistonCommand: return "has a piston";
  }
  return "";
}

const RegisteredProgram* parseProgram(std::string_view text) {
  if (const RegisteredProgram* program = findProgram(text)) return program;
  refuse("--program", "unknown program " + quotedArgument(text) + " (" + alternatives(programNames()) + ")");
}

RunnerAction parseAction(std::string_view text) {
  for (const RunnerAction a : kRunnerActions) {
    if (actionName(a) == text) return a;
  }
  refuse("--at", "unknown action " + quotedArgument(text) + " (break, reverse or piston)");
}

int parseBoxSide(std::string_view text) {
  const int side = parseInteger<int>("--box", text);
  if (side < kMinBoxPixels || side > kMaxBoxPixels) {
    refuse("--box", "side " + quotedArgument(text) + " is outside " + std::to_string(kMinBoxPixels) + ".." +
                        std::to_string(kMaxBoxPixels) + " pixels");
  }
  return side;
}

// Hands out the values of one option at a time; an option-like word is never taken as a value.
class ArgumentReader {
 public:
  explicit ArgumentReader(std::span<const std::string_view> args) : args_(args) {}

  bool done() const { return next_ == args_.size(); }
  std::string_view option() { return args_[next_++]; }
  std::string_view value(std::string_view option, std::string_view missing) {
    if (done() || args_[next_].starts_with("--")) refuse(option, missing);
    return args_[next_++];
  }

 private:
  std::span<const std::string_view> args_;
  std::size_t next_ = 0;
};

// The wall limits a box of this size gives the program.
GasState wallsOf(const ProgramVariant& v, BoxPixels box) {
  GasState gas(v);
  configureBox(gas, v, box);
  return gas;
}

// How much of a box placement can use for a centre, in square diameters: the program's placement region
// less a radius along each edge.
double placementArea(const ProgramVariant& v, BoxPixels box) {
  const GasState gas = wallsOf(v, box);
  const double width = v.hasDividingWall ? gas.LXW : v.placementWidthFraction * gas.LX;
  return std::max(0.0, width - 2 * v.r) * std::max(0.0, gas.LY - 2 * v.r);
}

// Square diameters left to the centres with the piston at its bottom.
double compressedArea(const ProgramVariant& v, BoxPixels box) {
  const GasState gas = wallsOf(v, box);
  return gas.LX * kPistonBottomShare * gas.LY0;
}

void checkRoom(const ProgramVariant& v, int n, BoxPixels box) {
  constexpr double kDiskArea = std::numbers::pi / 4;
  const double d = minimumPlacementDistance(v);
  int room = static_cast<int>(kMaxPlacementCoverage * placementArea(v, box) / (kDiskArea * d * d));
  if (v.topWall == TopWall::Piston) {
    room = std::min(room, static_cast<int>(kMaxCompressedCoverage * compressedArea(v, box) / kDiskArea));
  }
  if (n > room) {
    refuse("--box", std::to_string(box.width) + " x " + std::to_string(box.height) + " pixels has room for " +
                        std::to_string(room) + " " + std::string(v.name) + " molecules, not " +
                        std::to_string(n));
  }
}

// A figure for a message, to three significant digits.
std::string roundedText(double value) {
  std::ostringstream text;
  text << std::setprecision(3) << value;
  return text.str();
}

void checkReachable(const ExperimentOptions& options) {
  if (options.stop == StopRule::AtTime) {
    const double dt = timeStep(*options.program->variant, options.n, options.speed);
    const double latest = kClockTolerance * dt / std::numeric_limits<double>::epsilon();
    if (options.untilTime > latest) {
      refuse("--until-time", numberText(options.untilTime) + " cannot be reached: with steps of dt = " +
                                 roundedText(dt) + " the simulated clock keeps time only up to about " +
                                 roundedText(latest));
    }
  } else if (options.untilEvents > kMostEvents) {
    refuse("--until-events", std::to_string(options.untilEvents) + " cannot be reached: a run resolves at most " +
                                 std::to_string(kMostEvents) + " events, months of work for the engine");
  }
}

std::string actionAt(const ScheduledAction& a) {
  return std::string(actionName(a.action)) + " at " + numberText(a.time);
}

// Puts the actions in the order they will be applied and refuses those the program's window would not
// offer at that point.
void checkActions(const RegisteredProgram& program, std::vector<ScheduledAction>& actions) {
  std::stable_sort(actions.begin(), actions.end(),
                   [](const ScheduledAction& a, const ScheduledAction& b) { return a.time < b.time; });
  bool wallBroken = false;
  for (const ScheduledAction& a : actions) {
    if (!offers(program, a.action)) {
      refuse("--at", actionAt(a) + ": only " + programsOffering(a.action) + " " + std::string(offeredAs(a.action)));
    }
    switch (a.action) {
      case RunnerAction::BreakWall:
        if (wallBroken) refuse("--at", actionAt(a) + ": the wall is already broken");
        wallBroken = true;
        break;
      case RunnerAction::ReverseVelocities:
        if (!wallBroken) {
          refuse("--at", actionAt(a) + ": the reversal is offered only after the wall is broken");
        }
        break;
      case RunnerAction::PistonCommand: break;
    }
  }
}

template <typename T>
void setOnce(std::optional<T>& slot, std::string_view option, T value) {
  if (slot) refuse(option, "given twice");
  slot = std::move(value);
}

ExperimentOptions parse(std::span<const std::string_view> args) {
  std::optional<const RegisteredProgram*> program;
  std::optional<int> n;
  std::optional<std::uint64_t> seed;
  std::optional<double> speed;
  std::optional<BoxPixels> box;
  std::optional<double> untilTime;
  std::optional<std::int64_t> untilEvents;
  std::optional<std::string> tracePath, velocitiesPath;
  std::vector<ScheduledAction> actions;
  bool progress = false;

  ArgumentReader reader(args);
  while (!reader.done()) {
    const std::string_view option = reader.option();
    if (option == "--program") {
      setOnce(program, option, parseProgram(reader.value(option, "missing program name")));
    } else if (option == "--n") {
      const int count = parseInteger<int>(option, reader.value(option, "missing molecule count"));
      if (count < kMinMolecules || count > kMaxMolecules) {
        refuse(option, std::to_string(count) + " is outside " + std::to_string(kMinMolecules) + ".." +
                           std::to_string(kMaxMolecules));
      }
      setOnce(n, option, count);
    } else if (option == "--seed") {
      setOnce(seed, option, parseInteger<std::uint64_t>(option, reader.value(option, "missing seed")));
    } else if (option == "--speed") {
      const double factor = parseNumber(option, reader.value(option, "missing speed factor"));
      if (factor < kMinSpeed || factor > kMaxSpeed) {
        refuse(option, numberText(factor) + " is outside " + numberText(kMinSpeed) + ".." + numberText(kMaxSpeed));
      }
      setOnce(speed, option, factor);
    } else if (option == "--box") {
      const int width = parseBoxSide(reader.value(option, "missing width and height in pixels"));
      const int height = parseBoxSide(reader.value(option, "missing height in pixels"));
      setOnce(box, option, BoxPixels{width, height});
    } else if (option == "--until-time") {
      setOnce(untilTime, option, parseTime(option, reader.value(option, "missing simulated time")));
    } else if (option == "--until-events") {
      const auto events = parseInteger<std::int64_t>(option, reader.value(option, "missing event count"));
      if (events < 0) refuse(option, "the event count is negative");
      setOnce(untilEvents, option, events);
    } else if (option == "--at") {
      const double time = parseTime(option, reader.value(option, "missing time and action"));
      actions.push_back({time, parseAction(reader.value(option, "missing action"))});
    } else if (option == "--trace") {
      setOnce(tracePath, option, std::string(reader.value(option, "missing file name")));
    } else if (option == "--velocities") {
      setOnce(velocitiesPath, option, std::string(reader.value(option, "missing file name")));
    } else if (option == "--progress") {
      if (progress) refuse(option, "given twice");
      progress = true;
    } else {
      refuse(option, "unknown option");
    }
  }

  if (!program) refuse("--program", "missing (" + alternatives(programNames()) + ")");
  if (untilTime.has_value() == untilEvents.has_value()) {
    refuse("--until-time/--until-events", "give exactly one of them");
  }
  const ProgramVariant& v = *(*program)->variant;
  ExperimentOptions options;
  options.program = *program;
  options.n = n.value_or(v.startCount);
  options.seed = seed;
  options.speed = speed.value_or(1.0);
  options.box = box.value_or((*program)->moleculeBox);
  checkRoom(v, options.n, options.box);
  options.stop = untilTime ? StopRule::AtTime : StopRule::AfterEvents;
  options.untilTime = untilTime.value_or(0);
  options.untilEvents = untilEvents.value_or(0);
  checkReachable(options);
  checkActions(**program, actions);
  options.actions = std::move(actions);
  options.tracePath = std::move(tracePath);
  options.velocitiesPath = std::move(velocitiesPath);
  options.progress = progress;
  return options;
}

}  // namespace

std::string_view actionName(RunnerAction action) {
  switch (action) {
    case RunnerAction::BreakWall: return "break";
    case RunnerAction::ReverseVelocities: return "reverse";
    case RunnerAction::PistonCommand: return "piston";
  }
  return "";
}

std::string experimentUsage() {
  std::string usage = "usage: gas_experiment --program ";
  for (const std::string_view name : programNames()) {
    if (usage.back() != ' ') usage += '|';
    usage += name;
  }
  return usage + " [--n N] [--seed S] [--speed F]\n"
         "                      [--box W H] (--until-time T | --until-events E)\n"
         "                      [--at T break|reverse|piston]... [--trace FILE] [--velocities FILE]\n"
         "                      [--progress]\n";
}

ParsedArguments parseArguments(std::span<const std::string_view> args) {
  if (std::find(args.begin(), args.end(), "--help") != args.end()) return HelpRequested{};
  try {
    return parse(args);
  } catch (const Refusal& refusal) {
    return refusal.error;
  }
}

}  // namespace gas
