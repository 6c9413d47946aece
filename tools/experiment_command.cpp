#include "experiment_command.h"

#include <fstream>
#include <optional>
#include <string>

#include "argument_text.h"
#include "csv_output.h"
#include "experiment.h"
#include "experiment_report.h"

namespace gas {

namespace {

constexpr std::string_view kCommandName = "gas_experiment: ";

// An output file named on the command line, opened before the run so that a bad path is refused at once.
struct OutputFile {
  std::string option;
  std::string path;
  std::ofstream stream;
};

std::optional<OutputFile> open_output(std::string_view option, const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  return OutputFile{std::string(option), *path, std::ofstream(*path)};
}

bool refused_output(const std::optional<OutputFile>& file, std::ostream& err) {
  if (!file || file->stream.is_open()) return false;
  err << kCommandName << file->option << ": cannot write " << quoted_argument(file->path) << '\n';
  return true;
}

bool failed_output(std::optional<OutputFile>& file, std::ostream& err) {
  if (!file) return false;
  file->stream.close();
  if (!file->stream.fail()) return false;
  err << kCommandName << file->option << ": writing " << quoted_argument(file->path) << " failed\n";
  return true;
}

}  // namespace

int run_gas_experiment(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                       const ProgressChannel& progressChannel) {
  const ParsedArguments parsed = parse_arguments(args);
  if (std::holds_alternative<HelpRequested>(parsed)) {
    out << kExperimentUsage;
    return kExitDone;
  }
  if (const auto* error = std::get_if<ArgumentError>(&parsed)) {
    err << kCommandName << error->message << '\n';
    return kExitBadArguments;
  }
  const auto& options = std::get<ExperimentOptions>(parsed);

  std::optional<OutputFile> trace = open_output("--trace", options.tracePath);
  std::optional<OutputFile> velocities = open_output("--velocities", options.velocitiesPath);
  if (refused_output(trace, err) || refused_output(velocities, err)) return kExitBadArguments;

  RedrawObserver traceLine;
  if (trace) {
    write_trace_header(trace->stream);
    traceLine = [&stream = trace->stream](const RedrawSample& sample) { write_trace_line(stream, sample); };
  }
  std::optional<RunProgress> progress;
  ProgressObserver onProgress;
  if (progressChannel.errIsTerminal || options.progress) {
    progress.emplace(err, kCommandName, progressChannel.errIsTerminal ? ProgressStyle::Terminal : ProgressStyle::Lines,
                     options, progressChannel.clock);
    onProgress = [&progress](double simTime, std::int64_t events) { progress->update(simTime, events); };
  }
  const ExperimentResult result = run_experiment(options, traceLine, onProgress);
  if (progress) progress->finish();
  if (velocities) write_velocities(velocities->stream, result.finalVelocities);

  write_experiment_json(out, result);
  const bool reportFailed = !out.flush();
  if (reportFailed) err << kCommandName << "writing the report failed\n";
  const bool traceFailed = failed_output(trace, err);
  const bool velocitiesFailed = failed_output(velocities, err);
  return reportFailed || traceFailed || velocitiesFailed ? kExitOutputFailed : kExitDone;
}

}  // namespace gas
