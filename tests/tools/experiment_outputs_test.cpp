/*
 * Runs the whole command through runCommand and checks what it writes. The trace and velocity CSV
 * files are matched against the JSON report on standard output, and a fixed seed must reproduce
 * the report. Output paths that name one file twice, or that name standard output, must be refused
 * before anything is written. Fixtures build their paths under gtest's temporary directory and
 * remove them in TearDown. One test points the process's real standard output at a file with dup2,
 * so the tool must recognise that file by identity.
 */
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "tests/tools/command_run.h"

namespace gas {
namespace {

// A file that cannot be opened yields an empty vector rather than an error; the callers' size
// checks then fail.
std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// std::stod throws on a field that is not a number, so callers skip the CSV header and start at
// index 1.
std::vector<double> fieldsOf(const std::string& line) {
  std::vector<double> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(std::stod(field));
  return fields;
}

// The report without the figures that depend on the machine's speed.
std::string withoutTimings(const std::string& json) {
  std::istringstream in(json);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    // Timing lines are recognised only by containing "second"; any other report line holding that
    // word is dropped as well.
    if (line.find("second") == std::string::npos) kept += line + '\n';
  }
  return kept;
}

class OutputFiles : public ::testing::Test {
 protected:
  const std::string trace = ::testing::TempDir() + "gas_experiment_trace.csv";
  const std::string velocities = ::testing::TempDir() + "gas_experiment_velocities.csv";
  // Runs whether or not the test wrote the files; the non-throwing overload of remove returns
  // false for a missing path.
  void TearDown() override {
    std::filesystem::remove(trace);
    std::filesystem::remove(velocities);
  }
};

TEST_F(OutputFiles, TraceHasOneLinePerRedrawAndVelocitiesCarryTheFinalEnergy) {
  const CommandRun run = runCommand({"--program", "brisken", "--n", "30", "--seed", "4", "--until-time", "20",
                                      "--at", "1", "piston", "--trace", trace, "--velocities", velocities});
  ASSERT_EQ(run.status, kExitDone) << run.err;

  const std::vector<std::string> traceLines = linesOf(trace);
  // One trace line per redraw counted in the report, plus the header line.
  ASSERT_EQ(traceLines.size(), jsonNumber(run.out, "redraws") + 1);
  EXPECT_EQ(traceLines.front(), "sim_time,LY,fraction_left,mean_square_speed,events");
  // Starting from LY0, the first row is also compared with the height before the run.
  double previousTime = 0, previousLY = jsonNumber(run.out, "LY0");
  for (std::size_t k = 1; k < traceLines.size(); ++k) {
    const std::vector<double> f = fieldsOf(traceLines[k]);
    ASSERT_EQ(f.size(), 5u) << traceLines[k];
    EXPECT_GT(f[0], previousTime);
    EXPECT_LE(f[1], previousLY);  // the piston only descends here
    EXPECT_GE(f[2], 0);
    EXPECT_LE(f[2], 1);
    // Only an upper bound: no row may report more events than the whole run.
    EXPECT_LE(f[4], jsonNumber(run.out, "events"));
    previousTime = f[0];
    previousLY = f[1];
  }
  // At least the last row must show the piston below its starting height, so the stroke at time 1
  // did move it.
  EXPECT_LT(previousLY, jsonNumber(run.out, "LY0"));

  const std::vector<std::string> velocityLines = linesOf(velocities);
  // The 30 molecules of --n 30, plus the header.
  ASSERT_EQ(velocityLines.size(), 31u);
  EXPECT_EQ(velocityLines.front(), "vx,vy");
  double twiceEnergy = 0;
  for (std::size_t k = 1; k < velocityLines.size(); ++k) {
    const std::vector<double> v = fieldsOf(velocityLines[k]);
    twiceEnergy += v[0] * v[0] + v[1] * v[1];
  }
  // EXPECT_DOUBLE_EQ allows only a few units in the last place. The velocities must therefore be
  // written with enough digits that their summed squares give back the reported energy.
  EXPECT_DOUBLE_EQ(twiceEnergy / 2, jsonNumber(run.out, "kinetic_energy_final"));
}

TEST(Determinism, AFixedSeedGivesTheSameReportAndAnotherSeedAnother) {
  const std::vector<std::string> args = {"--program", "lunsett", "--n", "40", "--seed", "11", "--until-events",
                                         "3000", "--at", "1", "break", "--at", "20", "reverse"};
  const CommandRun first = runCommand(args);
  const CommandRun second = runCommand(args);
  ASSERT_EQ(first.status, kExitDone);
  EXPECT_EQ(withoutTimings(first.out), withoutTimings(second.out));

  std::vector<std::string> otherSeed = args;
  // Index 5 holds the seed value "11".
  otherSeed[5] = "12";
  EXPECT_NE(withoutTimings(runCommand(otherSeed).out), withoutTimings(first.out));
}

// Output paths that would lose the trace or mix with the report, in a folder of the test's own: {dir} stands
// for it. There, existing.csv holds a line, link.csv is a symbolic link to it and hard.csv a hard link.
struct ClashCase {
  const char* name;
  const char* trace;
  const char* velocities;
  // An empty trace or velocities path means that option is left out of the line.
  const char* message;
};

// The folder name carries the case name and the process id, so cases run side by side never share
// files.
class RefusedOutputPaths : public ::testing::TestWithParam<ClashCase> {
 protected:
  // A folder of each case's own: CTest runs the cases side by side.
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("gas_experiment_clash_" + std::string(GetParam().name) + "_" +
                                     std::to_string(::getpid()));
  const std::filesystem::path existing = dir / "existing.csv";
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // existing.csv holds the single line "kept", which the test later expects to find unchanged.
    std::ofstream(existing) << "kept\n";
    std::filesystem::create_symlink(existing, dir / "link.csv");
    std::filesystem::create_hard_link(existing, dir / "hard.csv");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string inDir(const char* text) const {
    constexpr std::string_view kPlace = "{dir}";
    std::string result = text;
    // The search resumes past the inserted folder text, so a folder path that itself contains
    // "{dir}" cannot be replaced again without end.
    for (std::size_t at = result.find(kPlace); at != std::string::npos; at = result.find(kPlace, at + dir.string().size())) {
      result.replace(at, kPlace.size(), dir.string());
    }
    return result;
  }
};

TEST_P(RefusedOutputPaths, AreRefusedBeforeAnyFileIsWritten) {
  const ClashCase& c = GetParam();
  std::vector<std::string> args = {"--program", "lunsett", "--n", "5", "--seed", "1", "--until-time", "1"};
  // Only the first character is tested: an empty string leaves the option out.
  if (*c.trace) args.insert(args.end(), {"--trace", inDir(c.trace)});
  if (*c.velocities) args.insert(args.end(), {"--velocities", inDir(c.velocities)});
  const CommandRun run = runCommand(args);
  EXPECT_EQ(run.status, kExitBadArguments);
  EXPECT_EQ(run.err, inDir(c.message));
  EXPECT_EQ(run.out, "");
  // Refusal must come before any writing: the existing file keeps its one line and new.csv is
  // never created.
  EXPECT_EQ(linesOf(existing.string()), std::vector<std::string>{"kept"});
  EXPECT_FALSE(std::filesystem::exists(dir / "new.csv"));
}

// Clashes are found by the file itself, not by spelling. "//./" still names the same file, and so
// do a symbolic link and a hard link. "-", /dev/stdout and /proc/self/fd/1 are each refused as
// standard output.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedOutputPaths,
    ::testing::Values(
        ClashCase{"OneNewFileNamedTwice", "{dir}/new.csv", "{dir}/new.csv",
                  "gas_experiment: --trace and --velocities name one file: '{dir}/new.csv' and '{dir}/new.csv'\n"},
        ClashCase{"OneNewFileSpelledTwoWays", "{dir}/new.csv", "{dir}//./new.csv",
                  "gas_experiment: --trace and --velocities name one file: '{dir}/new.csv' and '{dir}//./new.csv'\n"},
        ClashCase{"SymbolicLink", "{dir}/existing.csv", "{dir}/link.csv",
                  "gas_experiment: --trace and --velocities name one file: '{dir}/existing.csv' and "
                  "'{dir}/link.csv'\n"},
        ClashCase{"HardLink", "{dir}/hard.csv", "{dir}/existing.csv",
                  "gas_experiment: --trace and --velocities name one file: '{dir}/hard.csv' and "
                  "'{dir}/existing.csv'\n"},
        ClashCase{"DashForTheTrace", "-", "{dir}/existing.csv",
                  "gas_experiment: --trace: '-' is standard output, where the report goes\n"},
        ClashCase{"DevStdoutForTheVelocities", "", "/dev/stdout",
                  "gas_experiment: --velocities: '/dev/stdout' is standard output, where the report goes\n"},
        ClashCase{"ProcSelfFdOneForTheTrace", "/proc/self/fd/1", "",
                  "gas_experiment: --trace: '/proc/self/fd/1' is standard output, where the report goes\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard output sent to a file, and that file named as the trace: refused by the file's identity.
TEST(StandardOutputFile, NamedAsTheTraceIsRefused) {
  const std::string path = ::testing::TempDir() + "gas_experiment_stdout.txt";
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  // Flushes C stdio before the swap so that output buffered earlier does not land in the test's
  // file.
  std::fflush(stdout);
  // Keeps a copy of the real standard output so it can be restored after the run.
  const int savedOut = dup(STDOUT_FILENO);
  dup2(file, STDOUT_FILENO);
  const CommandRun run = runCommand({"--program", "lunsett", "--until-time", "1", "--trace", path});
  // Restores standard output before any assertion, so gtest's own messages go to the real stream.
  dup2(savedOut, STDOUT_FILENO);
  close(savedOut);
  close(file);
  std::filesystem::remove(path);
  EXPECT_EQ(run.status, kExitBadArguments);
  EXPECT_EQ(run.err, "gas_experiment: --trace: '" + path + "' is standard output, where the report goes\n");
}

// The null device keeps nothing, so both outputs may go there.
TEST(NullDevice, TakesBothOutputs) {
  // The same path given to both options, which the one-file rule refuses elsewhere, must be
  // accepted when it is /dev/null.
  const CommandRun run = runCommand({"--program", "lunsett", "--n", "5", "--seed", "1", "--until-time", "1", "--trace",
                                     "/dev/null", "--velocities", "/dev/null"});
  EXPECT_EQ(run.status, kExitDone) << run.err;
}

}  // namespace
}  // namespace gas
