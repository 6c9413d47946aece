#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/experiment_options.h"

namespace gas {

// Seconds on a steady clock: the runner's own by default, a stand-in in tests.
using SecondsClock = std::function<double()>;
double steadySeconds();

// The width of the terminal that shows the progress line, in columns, read again at each report so that a
// resized window is followed: the error stream's terminal by default, a stand-in in tests.
using TerminalColumns = std::function<int()>;
int errorTerminalColumns();

enum class ProgressStyle {
  Terminal,  // one line, rewritten in place and erased when the run ends
  Lines,     // a line every so often, for a log
};

// Tells how far a long run has got, on the error stream, once it has lasted a second and a half: the
// simulated time or the events done of the target, the rate so far, and the time left at that rate. A
// terminal line says less where the terminal is narrow, so that it never wraps: a wrapped line would leave
// its first rows behind, since rewriting it in place clears only the last.
class RunProgress {
 public:
  RunProgress(std::ostream& err, std::string_view prefix, ProgressStyle style, const ExperimentOptions& options,
              SecondsClock clock = steadySeconds, TerminalColumns columns = errorTerminalColumns);

  // The run's state so far; reports when a report is due.
  void update(double simTime, std::int64_t events);
  // The run is over: a line left on the terminal is erased.
  void finish();

 private:
  // The parts of a report, each said in few words.
  struct ReportParts {
    std::string done;     // "simulated time 10.0 of 100.0" or "200 of 1000 events"
    std::string percent;  // "20 %"
    std::string rate;     // "100 a second"
    std::string left;     // "about 8 s left"
  };
  ReportParts reportParts(double done, double elapsed) const;
  std::string report(double done, double elapsed) const;
  std::string terminalLine(double done, double elapsed) const;

  std::ostream& err_;
  std::string prefix_;
  ProgressStyle style_;
  StopRule stop_;
  double target_;
  SecondsClock clock_;
  TerminalColumns columns_;
  double start_;
  double lastReport_ = 0;
  bool shown_ = false;
};

}  // namespace gas
