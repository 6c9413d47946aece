/*
 * Checks what RunProgress writes to the error stream, given a stop rule, a scripted clock and a
 * terminal width, against the exact expected text. The Terminal style rewrites one line in place,
 * starting with a carriage return and ending with the erase-to-end sequence, then erases it at the
 * finish; the Lines style writes whole lines ending in newlines. Narrow terminals drop parts of
 * the line. runGasExperiment is then run end to end to check when progress is shown at all, and
 * that no line written in place fills a 40-column terminal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/command_run.h"
#include "tools/run_progress.h"

namespace gas {
namespace {

// One look at the run: the clock's reading then, and how far the run had got.
struct Look {
  double seconds;
  double simTime;
  std::int64_t events;
};

struct ProgressCase {
  const char* name;
  ProgressStyle style;
  int columns;                     // the terminal's width
  std::vector<std::string> limit;  // the stop rule's arguments
  std::vector<Look> looks;         // the run starts at second 0
  std::string shown;               // on the error stream, the run's end included
};

class ProgressReport : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressReport, ShowsTheShareDoneTheRateAndTheTimeLeft) {
  const ProgressCase& c = GetParam();
  std::vector<std::string> args = {"--program", "lunsett"};
  args.insert(args.end(), c.limit.begin(), c.limit.end());
  // The first reading, 0, is the run's start, and each update takes the next one. at throws if the
  // clock is read more often than readings were given, which fails the test.
  std::vector<double> readings = {0};
  for (const Look& look : c.looks) readings.push_back(look.seconds);
  std::size_t next = 0;
  std::ostringstream err;
  RunProgress progress(err, "gas_experiment: ", c.style, optionsFrom(args), [&] { return readings.at(next++); },
                       [&] { return c.columns; });
  for (const Look& look : c.looks) progress.update(look.simTime, look.events);
  progress.finish();
  EXPECT_EQ(err.str(), c.shown);
}

// Worked example: 200 of 1000 events at second 2 is 100 a second, and the 800 left take 8 s. In
// the Terminal case the look at 2.2 s shows nothing, being within half a second of the last line.
// At 3 s, 600 events give 200 a second and 400 events left give 2 s.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressReport,
    ::testing::Values(
        ProgressCase{"ShortRunShowsNothing", ProgressStyle::Terminal, 80, {"--until-events", "1000"},
                     {{0.5, 0, 100}, {1.0, 0, 200}, {1.4, 0, 300}}, ""},
        ProgressCase{"TerminalLineRewrittenAtMostTwiceASecondAndErasedAtTheEnd",
                     ProgressStyle::Terminal,
                     80,
                     {"--until-events", "1000"},
                     {{2, 0, 200}, {2.2, 0, 250}, {3, 0, 600}},
                     "\rgas_experiment: 200 of 1000 events (20 %), 100 a second, about 8 s left\x1b[K"
                     "\rgas_experiment: 600 of 1000 events (60 %), 200 a second, about 2 s left\x1b[K"
                     "\r\x1b[K"},
        ProgressCase{"LogLinesEveryTenSecondsForSimulatedTime",
                     ProgressStyle::Lines,
                     80,
                     {"--until-time", "100"},
                     {{2, 10, 5}, {5, 20, 9}, {12.5, 50, 30}},
                     "gas_experiment: simulated time 10.0 of 100.0 (10 %), 5.0 a second, about 18 s left\n"
                     "gas_experiment: simulated time 50.0 of 100.0 (50 %), 4.0 a second, about 13 s left\n"},
        ProgressCase{"MinutesLeft", ProgressStyle::Lines, 80, {"--until-events", "100000"}, {{2, 0, 1000}},
                     "gas_experiment: 1000 of 100000 events (1 %), 500 a second, about 4 min left\n"},
        ProgressCase{"HoursLeft", ProgressStyle::Lines, 80, {"--until-events", "10000000"}, {{2, 0, 1000}},
                     "gas_experiment: 1000 of 10000000 events (0 %), 500 a second, about 5.6 h left\n"},
        ProgressCase{"DaysLeft", ProgressStyle::Lines, 80, {"--until-events", "1000000000"}, {{2, 0, 1000}},
                     "gas_experiment: 1000 of 1000000000 events (0 %), 500 a second, about 23 days left\n"},
        ProgressCase{"NothingDoneYet", ProgressStyle::Lines, 80, {"--until-time", "10"}, {{2, 0, 0}},
                     "gas_experiment: simulated time 0.0 of 10.0 (0 %), 0.0 a second, time left unknown\n"},
        ProgressCase{"LogLinesKeepEverythingWhateverTheWidth", ProgressStyle::Lines, 40, {"--until-events", "1000"},
                     {{2, 0, 200}}, "gas_experiment: 200 of 1000 events (20 %), 100 a second, about 8 s left\n"},
        ProgressCase{"LongLineLeavesOutTheRateAt80Columns", ProgressStyle::Terminal, 80, {"--until-time", "100000"},
                     {{2, 2469, 0}},
                     "\rgas_experiment: simulated time 2469.0 of 100000.0 (2 %), about 2 min left\x1b[K\r\x1b[K"},
        ProgressCase{"ShareAndTimeLeftAt40Columns", ProgressStyle::Terminal, 40, {"--until-time", "100000"},
                     {{2, 2469, 0}}, "\r2 %, about 2 min left\x1b[K\r\x1b[K"},
        ProgressCase{"EventsWithoutThePrefixAt50Columns", ProgressStyle::Terminal, 50, {"--until-events", "1000"},
                     {{2, 0, 200}}, "\r200 of 1000 events (20 %), about 8 s left\x1b[K\r\x1b[K"},
        ProgressCase{"ShareAloneAt10Columns", ProgressStyle::Terminal, 10, {"--until-events", "1000"},
                     {{2, 0, 200}}, "\r20 %\x1b[K\r\x1b[K"},
        ProgressCase{"ShareFlooredNotRoundedAt999Of1000", ProgressStyle::Terminal, 10, {"--until-events", "1000"},
                     {{2, 0, 999}}, "\r99 %\x1b[K\r\x1b[K"},
        ProgressCase{"CutAt3Columns", ProgressStyle::Terminal, 3, {"--until-events", "1000"}, {{2, 0, 200}},
                     "\r20\x1b[K\r\x1b[K"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChannelCase {
  const char* name;
  bool errIsTerminal;
  bool asked;  // --progress
  // An empty firstShown means the whole error stream must be empty.
  const char* firstShown;  // the error stream begins with this; nothing shown when empty
  const char* lastShown;   // and ends with this
};

class ProgressChannels : public ::testing::TestWithParam<ChannelCase> {};

// A clock that moves on a second each time it is read makes a short run look long.
TEST_P(ProgressChannels, ShowProgressOnATerminalOrWhenAskedAndNothingElse) {
  const ChannelCase& c = GetParam();
  std::vector<std::string> args = {"--program", "lunsett", "--seed", "3", "--until-events", "2000"};
  if (c.asked) args.push_back("--progress");
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  double seconds = 0;
  // The post-increment returns 0, 1, 2 and so on, so every read moves the clock on one second. A
  // run of 2000 events then looks long enough to report on.
  const int status = runGasExperiment(views, out, err, {.errIsTerminal = c.errIsTerminal, .clock = [&] {
                                                            return seconds++;
                                                          }});
  ASSERT_EQ(status, kExitDone) << err.str();
  EXPECT_EQ(jsonNumber(out.str(), "events"), 2000);
  const std::string shown = err.str();
  const std::string first = c.firstShown, last = c.lastShown;
  if (first.empty()) {
    EXPECT_EQ(shown, "");
    return;
  }
  // rfind with position 0 matches only at the start, so this checks a prefix.
  EXPECT_EQ(shown.rfind(first, 0), 0u) << shown;
  ASSERT_GE(shown.size(), last.size());
  EXPECT_EQ(shown.substr(shown.size() - last.size()), last) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressChannels,
    ::testing::Values(ChannelCase{"notATerminal", false, false, "", ""},
                      ChannelCase{"notATerminalButAsked", false, true, "gas_experiment: ", " left\n"},
                      ChannelCase{"terminal", true, false, "\rgas_experiment: ", "\r\x1b[K"},
                      ChannelCase{"terminalAndAsked", true, true, "\rgas_experiment: ", "\r\x1b[K"}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole run on a terminal 40 columns wide: every line written in place is shorter than the terminal, so
// none wraps and each rewrite covers the one before.
TEST(ProgressOnANarrowTerminal, NeverFillsALine) {
  constexpr int kColumns = 40;
  const std::vector<std::string_view> args = {"--program", "lunsett", "--seed", "3", "--until-events", "2000"};
  std::ostringstream out, err;
  double seconds = 0;
  const int status = runGasExperiment(args, out, err, {.errIsTerminal = true, .clock = [&] { return seconds++; },
                                                       .columns = [] { return kColumns; }});
  ASSERT_EQ(status, kExitDone) << err.str();
  std::istringstream shown(err.str());
  int lines = 0;
  // Splitting on carriage returns gives an empty first piece, because the text starts with one.
  // After that come one piece per rewrite and a last piece holding only the erase sequence, which
  // is counted too.
  for (std::string line; std::getline(shown, line, '\r');) {
    const std::string erase = "\x1b[K";
    ASSERT_TRUE(line.empty() || line.ends_with(erase)) << line;
    // The erase sequence takes up no columns, so its length is left out. The empty piece subtracts
    // nothing, so the unsigned subtraction cannot wrap.
    EXPECT_LT(line.size() - (line.empty() ? 0 : erase.size()), static_cast<std::size_t>(kColumns)) << line;
    lines += line.empty() ? 0 : 1;
  }
  // Since the closing erase is counted, more than one line means at least one progress line was
  // written.
  EXPECT_GT(lines, 1);
}

}  // namespace
}  // namespace gas
