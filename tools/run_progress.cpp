#include "tools/run_progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

namespace gas {

namespace {

// A run that ends sooner shows nothing.
constexpr double kFirstReportAfterSeconds = 1.5;
// A terminal line follows the run closely; a log gets a line now and then.
constexpr double kTerminalReportEverySeconds = 0.5;
constexpr double kLogReportEverySeconds = 10;

// Erases from the cursor to the end of the terminal's line.
constexpr std::string_view kEraseToLineEnd = "\x1b[K";

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86400;
constexpr double kPercent = 100;

// A terminal whose width cannot be read is taken to be as wide as the classic one.
constexpr int kDefaultColumns = 80;

std::string durationText(double seconds) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(0);
  if (seconds < kSecondsPerMinute) {
    text << std::ceil(seconds) << " s";
  } else if (seconds < kSecondsPerHour) {
    text << std::ceil(seconds / kSecondsPerMinute) << " min";
  } else if (seconds < 2 * kSecondsPerDay) {
    text << std::setprecision(1) << seconds / kSecondsPerHour << " h";
  } else {
    text << std::round(seconds / kSecondsPerDay) << " days";
  }
  return text.str();
}

}  // namespace

int errorTerminalColumns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return kDefaultColumns;
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RunProgress::RunProgress(std::ostream& err, std::string_view prefix, ProgressStyle style,
                         const ExperimentOptions& options, SecondsClock clock, TerminalColumns columns)
    : err_(err),
      prefix_(prefix),
      style_(style),
      stop_(options.stop),
      target_(options.stop == StopRule::AtTime ? options.untilTime : static_cast<double>(options.untilEvents)),
      clock_(std::move(clock)),
      columns_(std::move(columns)),
      start_(clock_()) {}

void RunProgress::update(double simTime, std::int64_t events) {
  const double now = clock_();
  const double elapsed = now - start_;
  if (elapsed < kFirstReportAfterSeconds) return;
  const double every = style_ == ProgressStyle::Terminal ? kTerminalReportEverySeconds : kLogReportEverySeconds;
  if (shown_ && now - lastReport_ < every) return;
  const double done = stop_ == StopRule::AtTime ? simTime : static_cast<double>(events);
  if (style_ == ProgressStyle::Terminal) {
    err_ << '\r' << terminalLine(done, elapsed) << kEraseToLineEnd << std::flush;
  } else {
    err_ << prefix_ << report(done, elapsed) << '\n' << std::flush;
  }
  shown_ = true;
  lastReport_ = now;
}

void RunProgress::finish() {
  if (style_ == ProgressStyle::Terminal && shown_) err_ << '\r' << kEraseToLineEnd << std::flush;
}

RunProgress::ReportParts RunProgress::reportParts(double done, double elapsed) const {
  const double rate = done / elapsed;
  ReportParts parts;
  std::ostringstream text;
  text << std::fixed;
  if (stop_ == StopRule::AtTime) {
    text << std::setprecision(1) << "simulated time " << done << " of " << target_;
  } else {
    text << std::setprecision(0) << done << " of " << target_ << " events";
  }
  parts.done = text.str();
  text.str("");
  text << std::setprecision(0) << std::floor(kPercent * done / target_) << " %";
  parts.percent = text.str();
  text.str("");
  text << std::setprecision(stop_ == StopRule::AtTime ? 1 : 0) << rate << " a second";
  parts.rate = text.str();
  parts.left = rate > 0 ? "about " + durationText((target_ - done) / rate) + " left" : "time left unknown";
  return parts;
}

std::string RunProgress::report(double done, double elapsed) const {
  const ReportParts parts = reportParts(done, elapsed);
  return parts.done + " (" + parts.percent + "), " + parts.rate + ", " + parts.left;
}

// The fullest of the reports that fits in the terminal's line, from the whole one down to the share done
// alone; written in the last column, a character would wrap on some terminals, so that column stays free.
std::string RunProgress::terminalLine(double done, double elapsed) const {
  const ReportParts parts = reportParts(done, elapsed);
  const std::array<std::string, 5> forms = {
      prefix_ + parts.done + " (" + parts.percent + "), " + parts.rate + ", " + parts.left,
      prefix_ + parts.done + " (" + parts.percent + "), " + parts.left,
      parts.done + " (" + parts.percent + "), " + parts.left,
      parts.percent + ", " + parts.left,
      parts.percent,
  };
  const auto room = static_cast<std::size_t>(std::max(columns_() - 1, 0));
  for (const std::string& form : forms) {
    if (form.size() <= room) return form;
  }
  return forms.back().substr(0, room);
}

}  // namespace gas
