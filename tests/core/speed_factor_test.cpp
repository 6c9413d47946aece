/*
 * Checks how the speed factor is read from stored text, written back so that it reads back
 * exactly, and shown in the form the window system uses.
 */
#include "core/speed_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace gas {
namespace {

struct StoredCase {
  const char* name;
  const char* stored;
  std::optional<double> factor;
};

class StoredFactor : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredFactor, ReadsAsTheProgramsReadIt) { EXPECT_EQ(parseSpeedFactor(GetParam().stored), GetParam().factor); }

// Only a leading number is read and any text after it is ignored. A byte order mark and a plus
// sign are accepted, and values are clamped to 0.1..10. Zero, negatives, overflow and text with no
// number give no setting, and a comma ends the number.
INSTANTIATE_TEST_SUITE_P(
    SpeedFactor, StoredFactor,
    ::testing::Values(StoredCase{"Plain", "2.5\r\n", 2.5}, StoredCase{"Blanks", "  0.3333 x", 0.3333},
                      StoredCase{"ByteOrderMark", "\xEF\xBB\xBF" "4\n", 4.0}, StoredCase{"Plus", "+7", 7.0},
                      StoredCase{"BelowTheLowest", "0.01", 0.1}, StoredCase{"AboveTheHighest", "1e3", 10.0},
                      StoredCase{"ZeroIsNoSetting", "0", std::nullopt}, StoredCase{"Negative", "-2", std::nullopt},
                      StoredCase{"NotANumber", "abc", std::nullopt}, StoredCase{"Empty", "", std::nullopt},
                      StoredCase{"CommaIsNoPoint", "2,5", 2.0}, StoredCase{"Overflow", "1e400", std::nullopt},
                      StoredCase{"IncompleteExponent", "3e", 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedFactor, IsStoredAsTheShortestDecimalThatReadsBackTheSame) {
  for (const double factor : {0.34, 2.5, 1.0, 0.1, 10.0, 1.0 / 3, 7.08}) {
    const std::string text = speedFactorText(factor);
    ASSERT_TRUE(text.ends_with("\r\n")) << text;
    // leadingDecimal must recover exactly the same double, including 1/3.
    EXPECT_EQ(leadingDecimal(text), factor) << text;
  }
  EXPECT_EQ(speedFactorText(0.34), "0.34\r\n");
  EXPECT_EQ(speedFactorText(1.0), "1\r\n");
}

TEST(SpeedFactor, NumbersAreWrittenAsTheWindowSystemWritesThem) {
  EXPECT_EQ(numberText(0.34), "0.34");
  EXPECT_EQ(numberText(2.51), "2.51");
  EXPECT_EQ(numberText(10), "10");
  // 0.1 + 0.2 is not exactly 0.3 in binary, yet it is shown as 0.3.
  EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
}

}  // namespace
}  // namespace gas
