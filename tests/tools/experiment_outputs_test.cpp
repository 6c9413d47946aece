#include <filesystem>
#include <fstream>

#include "tests/tools/command_run.h"

namespace gas {
namespace {

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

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
    if (line.find("second") == std::string::npos) kept += line + '\n';
  }
  return kept;
}

class OutputFiles : public ::testing::Test {
 protected:
  const std::string trace = ::testing::TempDir() + "gas_experiment_trace.csv";
  const std::string velocities = ::testing::TempDir() + "gas_experiment_velocities.csv";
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
  ASSERT_EQ(traceLines.size(), jsonNumber(run.out, "redraws") + 1);
  EXPECT_EQ(traceLines.front(), "sim_time,LY,fraction_left,mean_square_speed,events");
  double previousTime = 0, previousLY = jsonNumber(run.out, "LY0");
  for (std::size_t k = 1; k < traceLines.size(); ++k) {
    const std::vector<double> f = fieldsOf(traceLines[k]);
    ASSERT_EQ(f.size(), 5u) << traceLines[k];
    EXPECT_GT(f[0], previousTime);
    EXPECT_LE(f[1], previousLY);  // the piston only descends here
    EXPECT_GE(f[2], 0);
    EXPECT_LE(f[2], 1);
    EXPECT_LE(f[4], jsonNumber(run.out, "events"));
    previousTime = f[0];
    previousLY = f[1];
  }
  EXPECT_LT(previousLY, jsonNumber(run.out, "LY0"));

  const std::vector<std::string> velocityLines = linesOf(velocities);
  ASSERT_EQ(velocityLines.size(), 31u);
  EXPECT_EQ(velocityLines.front(), "vx,vy");
  double twiceEnergy = 0;
  for (std::size_t k = 1; k < velocityLines.size(); ++k) {
    const std::vector<double> v = fieldsOf(velocityLines[k]);
    twiceEnergy += v[0] * v[0] + v[1] * v[1];
  }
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
  otherSeed[5] = "12";
  EXPECT_NE(withoutTimings(runCommand(otherSeed).out), withoutTimings(first.out));
}

}  // namespace
}  // namespace gas
