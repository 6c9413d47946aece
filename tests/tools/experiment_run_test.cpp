#include <cmath>

#include "tests/tools/command_run.h"
#include "tools/experiment.h"
#include "engine/piston.h"

namespace gas {
namespace {

// A collision takes the centre separation, 1 to within the rounding of the advance, as its unit normal; a
// few thousand collisions stay far below this, while a lost or doubled impulse shows at the 1e-2 level.
constexpr double kEnergyTolerance = 1e-10;
// Rounding of positions advanced in thousands of steps; a mishandled wall shows as a sizeable fraction of a
// diameter.
constexpr double kGeometryTolerance = 1e-9;

struct ProgramRun {
  const char* name;
  std::vector<std::string> args;
};

class ShortRun : public ::testing::TestWithParam<ProgramRun> {};

TEST_P(ShortRun, ReportsEveryFigureAndTheyMakePhysicalSense) {
  const CommandRun run = runCommand(GetParam().args);
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::string& json = run.out;
  for (const char* key : {"program", "n", "seed", "box_px", "LX", "LY", "LY0", "dt", "sim_time", "passes",
                          "redraws", "events", "pair_collisions", "wall_collisions", "wall_impulse",
                          "pair_impulse", "kinetic_energy_initial", "kinetic_energy_final", "momentum_final",
                          "mean_square_speed_final", "fraction_left_final", "min_pair_distance",
                          "max_wall_excursion", "negative_event_times", "most_negative_event_time",
                          "wall_seconds", "events_per_second"}) {
    EXPECT_NE(json.find(jsonKey(key)), std::string::npos) << key;
  }

  const double energyBefore = jsonNumber(json, "kinetic_energy_initial");
  const double energyAfter = jsonNumber(json, "kinetic_energy_final");
  EXPECT_NEAR(energyAfter / energyBefore, 1.0, kEnergyTolerance);
  EXPECT_NEAR(jsonNumber(json, "mean_square_speed_final"), 2 * energyAfter / jsonNumber(json, "n"), 1e-12);

  const double pairs = jsonNumber(json, "pair_collisions");
  EXPECT_GT(pairs, 0);
  EXPECT_GT(jsonNumber(json, "pair_impulse"), 0);
  double walls = 0;
  for (const char* code : {"-1", "-2", "-3", "-4"}) {
    const double hits = jsonNumber(json, code, "wall_collisions");
    const double impulse = jsonNumber(json, code, "wall_impulse");
    walls += hits;
    EXPECT_EQ(hits > 0, impulse > 0) << code;
  }
  EXPECT_EQ(walls + pairs, jsonNumber(json, "events"));

  const double fraction = jsonNumber(json, "fraction_left_final");
  EXPECT_GE(fraction, 0);
  EXPECT_LE(fraction, 1);
  EXPECT_GT(jsonNumber(json, "min_pair_distance"), 1 - kGeometryTolerance);
  EXPECT_LT(jsonNumber(json, "max_wall_excursion"), kGeometryTolerance);
  EXPECT_EQ(jsonNumber(json, "negative_event_times"), 0);
  EXPECT_GT(jsonNumber(json, "redraws"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ShortRun,
    ::testing::Values(
        ProgramRun{"LunsettWallBroken",
                   {"--program", "lunsett", "--n", "50", "--seed", "3", "--until-time", "60", "--at", "0", "break"}},
        ProgramRun{"Corvale", {"--program", "corvale", "--n", "50", "--seed", "3", "--until-time", "30"}},
        ProgramRun{"BriskenPistonAtRest", {"--program", "brisken", "--n", "50", "--seed", "3", "--until-time", "30"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DerivedFigure {
  const char* key;
  double (*from)(const std::string& json);  // the figure computed anew from those it is made of
};

// Every figure of the report that is computed from others must agree with them. The compression heats the
// gas, so that the energy's change has a size and a sign to get right.
TEST(Report, FiguresComputedFromOthersAgreeWithThem) {
  const CommandRun run = runCommand({"--program", "brisken", "--n", "40", "--seed", "8", "--until-time", "40",
                                      "--at", "0", "piston"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const DerivedFigure figures[] = {
      {"kinetic_energy_relative_change",
       [](const std::string& j) {
         const double before = jsonNumber(j, "kinetic_energy_initial");
         return (jsonNumber(j, "kinetic_energy_final") - before) / before;
       }},
      {"events_per_second",
       [](const std::string& j) { return jsonNumber(j, "events") / jsonNumber(j, "wall_seconds"); }},
      {"events_per_cpu_second",
       [](const std::string& j) { return jsonNumber(j, "events") / jsonNumber(j, "cpu_seconds"); }},
      {"events_per_second_without_redraw_measurements",
       [](const std::string& j) {
         return jsonNumber(j, "events") /
                (jsonNumber(j, "wall_seconds") - jsonNumber(j, "redraw_measurement_seconds"));
       }},
  };
  for (const DerivedFigure& figure : figures) {
    EXPECT_DOUBLE_EQ(jsonNumber(run.out, figure.key), figure.from(run.out)) << figure.key;
  }
  EXPECT_GT(jsonNumber(run.out, "kinetic_energy_relative_change"), 0);
}

struct TimedAction {
  const char* name;
  std::vector<std::string> setup;  // program, seed and the actions before the one under test
  double time;
  const char* action;
};

class ActionTiming : public ::testing::TestWithParam<TimedAction> {};

// A run that stops at T ends at the first pass boundary at or after T; the action must land exactly there.
TEST_P(ActionTiming, AppliesAtTheFirstPassBoundaryAtOrAfterItsTime) {
  const TimedAction& c = GetParam();
  const std::string time = std::to_string(c.time);
  std::vector<std::string> untilT = c.setup;
  untilT.insert(untilT.end(), {"--until-time", time});
  const double boundary = runExperiment(optionsFrom(untilT)).simTime;

  std::vector<std::string> withAction = c.setup;
  withAction.insert(withAction.end(), {"--until-time", std::to_string(c.time + 5), "--at", time, c.action});
  const ExperimentResult result = runExperiment(optionsFrom(withAction));
  const ActionRecord& applied = result.actions.back();
  ASSERT_TRUE(applied.appliedAt.has_value());
  EXPECT_EQ(*applied.appliedAt, boundary);
  EXPECT_GE(*applied.appliedAt, c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTiming,
    ::testing::Values(
        TimedAction{"BreakAtTheStart", {"--program", "lunsett", "--seed", "5"}, 0, "break"},
        TimedAction{"BreakMidStep", {"--program", "lunsett", "--seed", "5"}, 7.3, "break"},
        TimedAction{"ReverseAfterBreak", {"--program", "lunsett", "--seed", "5", "--at", "2", "break"}, 7.3,
                    "reverse"},
        TimedAction{"Piston", {"--program", "brisken", "--n", "40", "--seed", "5"}, 3.01, "piston"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionAfterTheRun, IsReportedUnapplied) {
  const ExperimentResult result =
      runExperiment(optionsFrom({"--program", "brisken", "--n", "20", "--seed", "1", "--until-time", "1", "--at",
                                   "2", "piston"}));
  EXPECT_FALSE(result.actions.front().appliedAt.has_value());
  EXPECT_EQ(result.LY, result.LY0);
}

// Compressing faster than quasi-statically heats a gas more than the reversible adiabat, on which a
// two-dimensional ideal gas keeps T * area constant; a compression followed by the same expansion can
// therefore only leave the gas warmer.
TEST(BriskenPiston, CompressionHeatsAtLeastAsMuchAsTheAdiabatAndACycleLeavesTheGasWarmer) {
  const ExperimentResult compressed = runExperiment(
      optionsFrom({"--program", "brisken", "--n", "50", "--seed", "2", "--until-time", "160", "--at", "0", "piston"}));
  EXPECT_EQ(compressed.pistonStops, 1);
  EXPECT_NEAR(compressed.LY, kPistonBottomShare * compressed.LY0, 0.01);
  const double heating = compressed.kineticEnergyFinal / compressed.kineticEnergyInitial;
  EXPECT_GT(heating, compressed.LY0 / compressed.LY);
  EXPECT_LT(heating, 2 * compressed.LY0 / compressed.LY);

  const ExperimentResult cycled = runExperiment(optionsFrom({"--program", "brisken", "--n", "50", "--seed", "2",
                                                               "--until-time", "320", "--at", "0", "piston", "--at",
                                                               "150", "piston"}));
  EXPECT_EQ(cycled.pistonStops, 2);
  EXPECT_EQ(cycled.LY, cycled.LY0);
  EXPECT_GT(cycled.kineticEnergyFinal, cycled.kineticEnergyInitial);
}

// Hard-disk dynamics are reversible: after the reversal the gas retraces its expansion and is back in the
// left chamber, where it was when the wall broke, after as long again.
TEST(LunsettReversal, BringsTheExpandedGasBackIntoTheLeftChamber) {
  std::vector<RedrawSample> samples;
  const ExperimentResult result = runExperiment(
      optionsFrom({"--program", "lunsett", "--n", "50", "--seed", "7", "--until-time", "61", "--at", "0", "break",
                    "--at", "30", "reverse"}),
      [&](const RedrawSample& s) { samples.push_back(s); });
  const double reversedAt = *result.actions.back().appliedAt;
  const auto fractionAt = [&](double t) {
    return std::min_element(samples.begin(), samples.end(), [t](const auto& a, const auto& b) {
             return std::abs(a.simTime - t) < std::abs(b.simTime - t);
           })->fractionLeft;
  };
  EXPECT_LT(fractionAt(reversedAt), 0.7);
  EXPECT_EQ(fractionAt(2 * reversedAt), 1.0);
}

}  // namespace
}  // namespace gas
