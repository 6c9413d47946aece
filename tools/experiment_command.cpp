/*
 * Carries out the gas_experiment command: parses the arguments, answers help or a refusal, checks
 * and opens the trace and velocity files before the run, wires up the trace and progress
 * observers, runs the experiment, then writes the velocities and the JSON report. Each output is
 * checked for failure only at the end, and any failure sets the exit status to kExitOutputFailed.
 */
#include "tools/experiment_command.h"

#include <fstream>
#include <optional>
#include <utility>
#include <string>

#include "tools/argument_text.h"
#include "tools/csv_output.h"
#include "tools/experiment.h"
#include "tools/experiment_report.h"
#include "tools/output_paths.h"

namespace gas {

namespace {

constexpr std::string_view kCommandName = "gas_experiment: ";

// An output file named on the command line, opened before the run so that a bad path is refused at once.
struct OutputFile {
  std::string option;
  std::string path;
  std::ofstream stream;
};

// An absent path yields no file; a given one is opened for writing at once, which creates or
// empties it.
std::optional<OutputFile> openOutput(std::string_view option, const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  return OutputFile{std::string(option), *path, std::ofstream(*path)};
}

// Checked before either file is opened, since opening one empties it. Both outputs in one file would lose
// the trace under the velocities; one on standard output would mix with the report.
bool refusedOutputPaths(const ExperimentOptions& options, std::ostream& err) {
  const auto& trace = options.tracePath;
  const auto& velocities = options.velocitiesPath;
  if (trace && velocities && nameOneFile(*trace, *velocities)) {
    err << kCommandName << "--trace and --velocities name one file: " << quotedArgument(*trace) << " and "
        << quotedArgument(*velocities) << '\n';
    return true;
  }
  // Only the first offending option is reported before the command is refused.
  for (const auto& [option, path] : {std::pair{"--trace", trace}, std::pair{"--velocities", velocities}}) {
    if (path && namesStandardOutput(*path)) {
      err << kCommandName << option << ": " << quotedArgument(*path)
          << " is standard output, where the report goes\n";
      return true;
    }
  }
  return false;
}

bool refusedOutput(const std::optional<OutputFile>& file, std::ostream& err) {
  if (!file || file->stream.is_open()) return false;
  err << kCommandName << file->option << ": cannot write " << quotedArgument(file->path) << '\n';
  return true;
}

bool failedOutput(std::optional<OutputFile>& file, std::ostream& err) {
  if (!file) return false;
  // Closing flushes the stream; the fail bit then covers both earlier writes and the close itself.
  file->stream.close();
  if (!file->stream.fail()) return false;
  err << kCommandName << file->option << ": writing " << quotedArgument(file->path) << " failed\n";
  return true;
}

}  // namespace

int runGasExperiment(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                       const ProgressChannel& progressChannel) {
  const ParsedArguments parsed = parseArguments(args);
  // Help wins over any other argument, even ones that would be refused.
  if (std::holds_alternative<HelpRequested>(parsed)) {
    out << experimentUsage();
    return kExitDone;
  }
  if (const auto* error = std::get_if<ArgumentError>(&parsed)) {
    err << kCommandName << error->message << '\n';
    return kExitBadArguments;
  }
  const auto& options = std::get<ExperimentOptions>(parsed);

  if (refusedOutputPaths(options, err)) return kExitBadArguments;
  std::optional<OutputFile> trace = openOutput("--trace", options.tracePath);
  std::optional<OutputFile> velocities = openOutput("--velocities", options.velocitiesPath);
  // Both files are already open here, so a refusal leaves any writable one created or emptied.
  if (refusedOutput(trace, err) || refusedOutput(velocities, err)) return kExitBadArguments;

  RedrawObserver traceLine;
  if (trace) {
    writeTraceHeader(trace->stream);
    // The lambda keeps a reference to the stream; trace lives until this function returns, past
    // the run.
    traceLine = [&stream = trace->stream](const RedrawSample& sample) { writeTraceLine(stream, sample); };
  }
  std::optional<RunProgress> progress;
  ProgressObserver onProgress;
  if (progressChannel.errIsTerminal || options.progress) {
    // A terminal gets the Terminal style, and --progress alone gets the Lines style.
    progress.emplace(err, kCommandName, progressChannel.errIsTerminal ? ProgressStyle::Terminal : ProgressStyle::Lines,
                     options, progressChannel.clock, progressChannel.columns);
    onProgress = [&progress](double simTime, std::int64_t events) { progress->update(simTime, events); };
  }
  const ExperimentResult result = runExperiment(options, traceLine, onProgress);
  if (progress) progress->finish();
  if (velocities) writeVelocities(velocities->stream, result.finalVelocities);

  writeExperimentJson(out, result);
  // Flushing first makes a write failure on out show in the stream state.
  const bool reportFailed = !out.flush();
  if (reportFailed) err << kCommandName << "writing the report failed\n";
  // Each output is checked in its own statement, so every failing file gets its own message.
  const bool traceFailed = failedOutput(trace, err);
  const bool velocitiesFailed = failedOutput(velocities, err);
  return reportFailed || traceFailed || velocitiesFailed ? kExitOutputFailed : kExitDone;
}

}  // namespace gas
