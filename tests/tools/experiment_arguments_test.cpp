/*
 * Checks the gas experiment's command-line reading from both sides. Accepted lines go through
 * optionsFrom, which parses into ExperimentOptions and fails the test on any ArgumentError, and
 * each parsed field is compared with a table row. Refused lines go through runCommand, which runs
 * the whole command on captured streams, and only the exit status and the error text are judged.
 * Each parameterised suite names its instances after the row's first field, so a failure is
 * reported under that name. Separate suites pin the "cannot be reached" wording for limits beyond
 * the clock or event counter and the exact quoting of arguments inside messages.
 */
#include <algorithm>
#include <optional>

#include "tests/support/programs.h"
#include "tests/tools/command_run.h"

namespace gas {
namespace {

// One accepted line together with every value the parsed options must hold. Values left to the
// program are spelled out too: lunsett rows expect 10 molecules and an 818 by 543 box, and corvale
// rows expect 150 and 777 by 513.
struct GoodLine {
  const char* name;
  std::vector<std::string> args;
  Program program;
  int n;
  // std::nullopt when --seed is absent. BriskenEverything passes 18446744073709551615, the largest
  // 64-bit unsigned value, so the whole unsigned range must be read.
  std::optional<std::uint64_t> seed;
  double speed;
  BoxPixels box;
  StopRule stop;
  double untilTime;
  std::int64_t untilEvents;
  // Only the kinds of the scheduled actions, in the order they hold after parsing; their times are
  // checked just for being in order.
  std::vector<RunnerAction> actionOrder;
};

class AcceptedCommandLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(AcceptedCommandLine, ReadsEveryValueAndTheProgramDefaults) {
  const GoodLine& c = GetParam();
  const ExperimentOptions o = optionsFrom(c.args);
  // Compares addresses, so the options must point at the very variant object that variant()
  // returns, not an equal copy.
  EXPECT_EQ(o.program->variant, &variant(c.program));
  EXPECT_EQ(o.n, c.n);
  EXPECT_EQ(o.seed, c.seed);
  // Exact double equality works because each expected value, such as 0.5 or 12.5, is written in
  // the table as a decimal that parses to the same double as the literal beside it.
  EXPECT_EQ(o.speed, c.speed);
  EXPECT_EQ(o.box.width, c.box.width);
  EXPECT_EQ(o.box.height, c.box.height);
  EXPECT_EQ(o.stop, c.stop);
  EXPECT_EQ(o.untilTime, c.untilTime);
  EXPECT_EQ(o.untilEvents, c.untilEvents);
  // Collecting only the kinds pins a stable sort. In ActionsSortedByTimeTiesKeepTheirOrder the
  // line gives 30 reverse, 3 break, 30 reverse, and the expected order is break, reverse, reverse.
  std::vector<RunnerAction> order;
  for (const ScheduledAction& a : o.actions) order.push_back(a.action);
  EXPECT_EQ(order, c.actionOrder);
  // A strict less-than lets equal times pass here; the order among such ties is checked through
  // actionOrder above.
  EXPECT_TRUE(std::is_sorted(o.actions.begin(), o.actions.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; }));
}

using A = RunnerAction;

// Edge values accepted here: --until-events 0, an event count of 1e12 (UnreachableLimit refuses
// one more), and an action time written as 1e-1. Counts in exponent form are refused in the next
// table.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedCommandLine,
    ::testing::Values(
        GoodLine{"LunsettDefaults", {"--program", "lunsett", "--until-time", "5"},
                 Program::Lunsett, 10, std::nullopt, 1.0, {818, 543}, StopRule::AtTime, 5, 0, {}},
        GoodLine{"CorvaleDefaults", {"--until-events", "1000", "--program", "corvale"},
                 Program::Corvale, 150, std::nullopt, 1.0, {777, 513}, StopRule::AfterEvents, 0, 1000, {}},
        GoodLine{"BriskenEverything",
                 {"--program", "brisken", "--n", "200", "--seed", "18446744073709551615", "--speed", "0.5",
                  "--box", "640", "480", "--until-time", "12.5", "--at", "9", "piston", "--at", "1e-1", "piston",
                  "--trace", "t.csv", "--velocities", "v.csv"},
                 Program::Brisken, 200, 18446744073709551615ull, 0.5, {640, 480}, StopRule::AtTime, 12.5, 0,
                 {A::PistonCommand, A::PistonCommand}},
        GoodLine{"ActionsSortedByTimeTiesKeepTheirOrder",
                 {"--program", "lunsett", "--n", "5", "--until-time", "40", "--at", "30", "reverse", "--at", "3",
                  "break", "--at", "30", "reverse"},
                 Program::Lunsett, 5, std::nullopt, 1.0, {818, 543}, StopRule::AtTime, 40, 0,
                 {A::BreakWall, A::ReverseVelocities, A::ReverseVelocities}},
        GoodLine{"TimeWithinTheClocksReach", {"--program", "corvale", "--until-time", "1e6"},
                 Program::Corvale, 150, std::nullopt, 1.0, {777, 513}, StopRule::AtTime, 1e6, 0, {}},
        GoodLine{"MostEventsARunResolves", {"--program", "lunsett", "--until-events", "1000000000000"},
                 Program::Lunsett, 10, std::nullopt, 1.0, {818, 543}, StopRule::AfterEvents, 0, 1'000'000'000'000, {}},
        GoodLine{"BreakAndReverseAtTheSameTime",
                 {"--program", "lunsett", "--until-events", "0", "--at", "2", "break", "--at", "2", "reverse"},
                 Program::Lunsett, 10, std::nullopt, 1.0, {818, 543}, StopRule::AfterEvents, 0, 0,
                 {A::BreakWall, A::ReverseVelocities}}),
    [](const auto& info) { return std::string(info.param.name); });

// One refused line and the argument its message must start with. When both stop rules are given or
// neither is, that argument is the joint name "--until-time/--until-events".
struct BadLine {
  const char* name;
  std::vector<std::string> args;
  const char* argument;
};

// Rows in the table below mark the limits. Molecule counts run from 5 to 200. A reverse must
// follow a break in time, or in listing order when both share a time. A second break, or an action
// the chosen program lacks, is refused. An output path that cannot be opened is a bad argument,
// not a failed run.
class RefusedCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusedCommandLine, ExitsWithStatusTwoAndOneLineNamingTheArgument) {
  const BadLine& c = GetParam();
  const CommandRun run = runCommand(c.args);
  // Refusal gives the bad-arguments status and leaves standard output empty, so no report is
  // started.
  EXPECT_EQ(run.status, kExitBadArguments);
  EXPECT_TRUE(run.out.empty());
  // rfind from position 0 can only match at the start, so this is a starts-with test on
  // "gas_experiment: <argument>: ".
  EXPECT_EQ(run.err.rfind("gas_experiment: " + std::string(c.argument) + ": ", 0), 0u) << run.err;
  // Exactly one newline, and by the next check it is the last character: the message is one whole
  // line.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.err.back(), '\n');
}

// Every line is valid but for the one fault its name says.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLine,
    ::testing::Values(
        BadLine{"UnknownOption", {"--program", "lunsett", "--until-time", "1", "--frobnicate"}, "--frobnicate"},
        BadLine{"MissingValueAtTheEnd", {"--until-time", "1", "--program", "lunsett", "--n"}, "--n"},
        BadLine{"OptionTakenForAValue", {"--program", "lunsett", "--n", "--until-time", "1"}, "--n"},
        BadLine{"NonNumericCount", {"--program", "lunsett", "--n", "ten", "--until-time", "1"}, "--n"},
        BadLine{"FractionalCount", {"--program", "lunsett", "--n", "12.5", "--until-time", "1"}, "--n"},
        BadLine{"CountBelowFive", {"--program", "lunsett", "--n", "4", "--until-time", "1"}, "--n"},
        BadLine{"CountAbove200", {"--program", "corvale", "--n", "201", "--until-time", "1"}, "--n"},
        BadLine{"CountGivenTwice", {"--program", "lunsett", "--n", "9", "--n", "9", "--until-time", "1"}, "--n"},
        BadLine{"NegativeSeed", {"--program", "lunsett", "--seed", "-3", "--until-time", "1"}, "--seed"},
        BadLine{"ZeroSpeed", {"--program", "lunsett", "--speed", "0", "--until-time", "1"}, "--speed"},
        BadLine{"SpeedBeyondTheDialog", {"--program", "lunsett", "--speed", "20", "--until-time", "1"}, "--speed"},
        BadLine{"SpeedNotANumber", {"--program", "lunsett", "--speed", "nan", "--until-time", "1"}, "--speed"},
        BadLine{"BoxWithoutHeight", {"--program", "lunsett", "--until-time", "1", "--box", "800"}, "--box"},
        BadLine{"BoxSideTooSmall", {"--program", "lunsett", "--box", "40", "600", "--until-time", "1"}, "--box"},
        BadLine{"BoxTooCrowded",
                {"--program", "corvale", "--n", "200", "--box", "200", "200", "--until-time", "1"}, "--box"},
        BadLine{"BriskenTooDenseToCompress",
                {"--program", "brisken", "--n", "200", "--box", "600", "400", "--until-time", "1"}, "--box"},
        BadLine{"NegativeTime", {"--program", "lunsett", "--until-time", "-1"}, "--until-time"},
        BadLine{"InfiniteTime", {"--program", "lunsett", "--until-time", "inf"}, "--until-time"},
        BadLine{"EventsInExponentForm", {"--program", "lunsett", "--until-events", "1e6"}, "--until-events"},
        BadLine{"NegativeEvents", {"--program", "lunsett", "--until-events", "-5"}, "--until-events"},
        BadLine{"BothStopRules", {"--program", "lunsett", "--until-time", "1", "--until-events", "9"},
                "--until-time/--until-events"},
        BadLine{"NoStopRule", {"--program", "lunsett"}, "--until-time/--until-events"},
        BadLine{"UnknownProgram", {"--program", "boyle", "--until-time", "1"}, "--program"},
        BadLine{"NoProgram", {"--until-time", "1"}, "--program"},
        BadLine{"UnknownAction", {"--program", "lunsett", "--until-time", "1", "--at", "1", "explode"}, "--at"},
        BadLine{"ActionMissing", {"--program", "lunsett", "--until-time", "1", "--at", "1"}, "--at"},
        BadLine{"NegativeActionTime", {"--program", "lunsett", "--until-time", "1", "--at", "-2", "break"}, "--at"},
        BadLine{"PistonInLunsett", {"--program", "lunsett", "--until-time", "1", "--at", "0", "piston"}, "--at"},
        BadLine{"BreakInBrisken", {"--program", "brisken", "--until-time", "1", "--at", "0", "break"}, "--at"},
        BadLine{"ReverseInCorvale", {"--program", "corvale", "--until-time", "1", "--at", "0", "reverse"}, "--at"},
        BadLine{"ReverseBeforeTheBreak",
                {"--program", "lunsett", "--until-time", "9", "--at", "5", "reverse", "--at", "6", "break"}, "--at"},
        BadLine{"ReverseListedBeforeABreakAtTheSameTime",
                {"--program", "lunsett", "--until-time", "9", "--at", "5", "reverse", "--at", "5", "break"}, "--at"},
        BadLine{"BreakTwice",
                {"--program", "lunsett", "--until-time", "9", "--at", "1", "break", "--at", "2", "break"}, "--at"},
        BadLine{"UnwritableTrace",
                {"--program", "lunsett", "--until-time", "1", "--trace", "/nonexistent-folder/trace.csv"},
                "--trace"},
        BadLine{"UnwritableVelocities",
                {"--program", "lunsett", "--until-time", "1", "--velocities", "/nonexistent-folder/v.csv"},
                "--velocities"},
        BadLine{"ProgressGivenTwice", {"--program", "lunsett", "--until-time", "1", "--progress", "--progress"},
                "--progress"}),
    [](const auto& info) { return std::string(info.param.name); });

// A limit that a run could never reach is refused up front, saying so, rather than accepted for a run that
// never ends.
class UnreachableLimit : public ::testing::TestWithParam<BadLine> {};

// Same status and prefix as a refused line, and the message must contain "cannot be reached". The
// rows show that the reach depends on the run. A time of 1e6 passes for corvale at its defaults
// (TimeWithinTheClocksReach) but fails with 5 molecules at speed 0.1. A count of 1000000000000
// events passes, but one more fails.
TEST_P(UnreachableLimit, IsRefusedAsOneThatCannotBeReached) {
  const BadLine& c = GetParam();
  const CommandRun run = runCommand(c.args);
  EXPECT_EQ(run.status, kExitBadArguments);
  EXPECT_EQ(run.err.rfind("gas_experiment: " + std::string(c.argument) + ": ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("cannot be reached"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// At 1e308 a step of dt no longer moves the clock at all; well before, the clock's roundings add up.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreachableLimit,
    ::testing::Values(BadLine{"LargestTime", {"--program", "lunsett", "--until-time", "1e308"}, "--until-time"},
                      BadLine{"TimeFarBeyondTheClock", {"--program", "brisken", "--until-time", "1e12"},
                              "--until-time"},
                      BadLine{"TimeBeyondTheClockOfTheSmallestStep",
                              {"--program", "corvale", "--n", "5", "--speed", "0.1", "--until-time", "1e6"},
                              "--until-time"},
                      BadLine{"LargestEventCount", {"--program", "lunsett", "--until-events", "9223372036854775807"},
                              "--until-events"},
                      BadLine{"OneEventMoreThanTheMost", {"--program", "corvale", "--until-events", "1000000000001"},
                              "--until-events"}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole standard-error text expected for one line, escapes included.
struct ShownArgument {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

class ArgumentInAMessage : public ::testing::TestWithParam<ShownArgument> {};

// Whatever an argument holds, the message about it stays on one line and shows it unambiguously.
TEST_P(ArgumentInAMessage, IsQuotedWithItsControlCharactersEscaped) {
  // The full text is compared, so quoting is fixed byte for byte. An option with nothing to escape
  // appears bare, while one with a control character is quoted. Control characters, quotes,
  // backslashes, invalid UTF-8 and line-separator or bidirectional code points are written as
  // escapes. Ordinary letters beyond ASCII pass unchanged.
  const CommandRun run = runCommand(GetParam().args);
  EXPECT_EQ(run.status, kExitBadArguments);
  EXPECT_EQ(run.err, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArgumentInAMessage,
    ::testing::Values(
        ShownArgument{"PlainOptionAsItIs", {"--frobnicate"}, "gas_experiment: --frobnicate: unknown option\n"},
        ShownArgument{"NewlineInAnOption", {"--fo\no"}, "gas_experiment: '--fo\\no': unknown option\n"},
        ShownArgument{"TabAfterAnOption", {"--n\t"}, "gas_experiment: '--n\\t': unknown option\n"},
        ShownArgument{"NewlineInAValue", {"--program", "lunsett", "--until-time", "1", "--n", "1\n2"},
                      "gas_experiment: --n: '1\\n2' is not a whole number\n"},
        ShownArgument{"CarriageReturnInAValue", {"--program", "lunsett", "--until-time", "1\r"},
                      "gas_experiment: --until-time: '1\\r' is not a finite number\n"},
        ShownArgument{"TerminalEscapeInAName", {"--program", "lun\x1b[31msett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\x1b[31msett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"QuoteAndBackslash", {"--program", "it's\\", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'it\\'s\\\\' (lunsett, corvale or brisken)\n"},
        ShownArgument{"DeleteInAName", {"--program", "lun\x7fsett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\x7fsett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"EightBitControlSequenceIntroducer", {"--program", "lun\u009b31msett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\u009b31msett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"RawByteNotUtf8", {"--program", "lun\x9b" "31msett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\x9b31msett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"CutSequenceNotUtf8", {"--program", "lun\xe2\x80", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\xe2\\x80' (lunsett, corvale or brisken)\n"},
        ShownArgument{"OverlongSlashNotUtf8", {"--program", "a\xc0\xaf" "b", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'a\\xc0\\xafb' (lunsett, corvale or brisken)\n"},
        ShownArgument{"LineSeparator", {"--program", "lun\u2028sett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\u2028sett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"ParagraphSeparator", {"--program", "lun\u2029sett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\u2029sett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"RightToLeftOverride", {"--program", "\u202ettesnul", "--until-time", "1"},
                      "gas_experiment: --program: unknown program '\\u202ettesnul' (lunsett, corvale or brisken)\n"},
        ShownArgument{"RightToLeftMark", {"--program", "lun\u200fsett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\u200fsett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"LeftToRightEmbedding", {"--program", "lun\u202asett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\u202asett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"PopDirectionalIsolate", {"--program", "lun\u2069sett", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'lun\\u2069sett' (lunsett, corvale or brisken)\n"},
        ShownArgument{"BidiControlInAnOption", {"--n\u2066"}, "gas_experiment: '--n\\u2066': unknown option\n"},
        ShownArgument{"JapaneseAndAccentsAsTheyAre", {"--program", "ルンセット\u00e9", "--until-time", "1"},
                      "gas_experiment: --program: unknown program 'ルンセット\u00e9' (lunsett, corvale or brisken)\n"},
        ShownArgument{"NewlineInAnOutputPath",
                      {"--program", "lunsett", "--until-time", "1", "--trace", "/nonexistent-folder/a\nb.csv"},
                      "gas_experiment: --trace: cannot write '/nonexistent-folder/a\\nb.csv'\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
