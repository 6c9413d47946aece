#include "web/determinism/event_trace.h"

#include <cinttypes>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/gas_state.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"
#include "engine/table_repairs.h"

namespace gas {

namespace {

// FNV-1a over 64-bit words: a cheap fingerprint that changes with any bit of the state.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001b3u;

// Emscripten's C++ library has no std::bit_cast yet.
std::uint64_t bitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint64_t stateHash(const GasState& gas) {
  std::uint64_t hash = kFnvOffset;
  const auto add = [&hash](double value) {
    const std::uint64_t bits = bitsOf(value);
    for (int shift = 0; shift < 64; shift += 8) {
      hash = (hash ^ ((bits >> shift) & 0xffu)) * kFnvPrime;
    }
  };
  for (int k = 1; k <= gas.N; ++k) {
    add(gas.x[k]);
    add(gas.y[k]);
    add(gas.vx[k]);
    add(gas.vy[k]);
  }
  add(gas.LY);
  return hash;
}

void writeBits(std::FILE* out, double value) { std::fprintf(out, " %016" PRIx64, bitsOf(value)); }

void writeState(std::FILE* out, const GasState& gas, std::int64_t events) {
  std::fprintf(out, "state %" PRId64, events);
  writeBits(out, gas.LY);
  for (int k = 1; k <= gas.N; ++k) {
    writeBits(out, gas.x[k]);
    writeBits(out, gas.y[k]);
    writeBits(out, gas.vx[k]);
    writeBits(out, gas.vy[k]);
  }
  std::fputc('\n', out);
}

// A window's button pressed once the run has resolved this many events.
struct TracedAction {
  std::int64_t afterEvents;
  const char* name;
  void (RunLoop::*apply)();
};

double doubleOf(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Reads "state 0 LY x y vx vy ..." into the gas, which must hold as many molecules.
bool loadState(GasState& gas, const char* line) {
  constexpr char kPrefix[] = "state 0";
  if (std::strncmp(line, kPrefix, sizeof kPrefix - 1) != 0) return false;
  const char* next = line + sizeof kPrefix - 1;
  const auto read = [&next](double& value) {
    std::uint64_t bits;
    int used = 0;
    if (std::sscanf(next, " %" SCNx64 "%n", &bits, &used) != 1) return false;
    next += used;
    value = doubleOf(bits);
    return true;
  };
  if (!read(gas.LY)) return false;
  for (int k = 1; k <= gas.N; ++k) {
    if (!read(gas.x[k]) || !read(gas.y[k]) || !read(gas.vx[k]) || !read(gas.vy[k])) return false;
  }
  double extra;
  return !read(extra);
}

// The buttons pressed in a traced run, from the actions the program's window offers, in the order of the
// events after which they are pressed.
std::vector<TracedAction> actionsOf(std::span<const RunnerAction> offered) {
  std::vector<TracedAction> actions;
  for (const RunnerAction action : offered) {
    switch (action) {
      case RunnerAction::BreakWall:
        actions.push_back({3000, "break", &RunLoop::breakDividingWall});
        actions.push_back({6000, "reverse", &RunLoop::reverseVelocities});
        break;
      case RunnerAction::ReverseVelocities: break;  // pressed after the wall break, above
      case RunnerAction::PistonCommand:
        actions.push_back({2000, "piston", &RunLoop::pistonCommand});
        actions.push_back({6000, "piston", &RunLoop::pistonCommand});
        break;
    }
  }
  // Emscripten's C++ library has no std::ranges algorithms yet.
  std::stable_sort(actions.begin(), actions.end(),
                   [](const TracedAction& a, const TracedAction& b) { return a.afterEvents < b.afterEvents; });
  return actions;
}

}  // namespace

bool writeEventTrace(const TraceSettings& settings, std::FILE* out) {
  const ProgramVariant& v = *settings.program->variant;
  GasState gas(v);
  RandomSource random(settings.seed);
  RunLoop loop(v, gas);
  constexpr double kSpeedFactor = 1;
  loop.startNewRun(settings.program->moleculeBox, v.startCount, random, kSpeedFactor);
  if (settings.startState) {
    if (!loadState(gas, settings.startState)) return false;
    rebuildEventTable(gas);
    loop.selectAfresh();
  }

  std::fprintf(out, "run %.*s %d %" PRIu64 "\n", static_cast<int>(v.name.size()), v.name.data(), gas.N,
               settings.seed);
  writeState(out, gas, 0);
  loop.hooks.eventResolved = [&](const ResolvedEvent& e) {
    const std::int64_t events = loop.resolvedEvents();
    std::fprintf(out, "event %" PRId64 " %d %d", events, e.i, e.j);
    writeBits(out, loop.simulatedTime());
    writeBits(out, e.selectedTime);
    std::fprintf(out, " %016" PRIx64 "\n", stateHash(gas));
    if (events % settings.checkpointPeriod == 0) writeState(out, gas, events);
  };

  const std::vector<TracedAction> actions = actionsOf(settings.program->actions);
  std::size_t next = 0;
  while (loop.resolvedEvents() < settings.events) {
    if (next < actions.size() && loop.resolvedEvents() >= actions[next].afterEvents) {
      std::invoke(actions[next].apply, loop);
      std::fprintf(out, "action %" PRId64 " %s\n", loop.resolvedEvents(), actions[next].name);
      ++next;
    }
    loop.pass();
  }
  return true;
}

}  // namespace gas
