/*
 * Checks the text-to-number helpers against literal strings and expected values. The helpers cover
 * folding fullwidth forms to plain text, reading a leading number, reading a text that is one
 * number, reading a digits-only int, rounding to an integer of a given bit width, and reading a
 * decimal whatever the locale. The folding cases run as one parameterized suite, and each case's
 * name becomes its test name.
 */
#include "core/count_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace gas {
namespace {

// One folding case: the name becomes the test's suffix, typed is what is fed to foldedToPlain, and
// plain is the expected result.
struct FoldCase {
  const char* name;
  const char* typed;
  const char* plain;
};

class Folding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(Folding, FullwidthFormsBecomePlain) { EXPECT_EQ(foldedToPlain(GetParam().typed), GetParam().plain); }

// The CutOffSequenceKept case expects an incomplete multibyte sequence at the end of the text to
// come out unchanged, not dropped.
INSTANTIATE_TEST_SUITE_P(
    CountText, Folding,
    ::testing::Values(FoldCase{"Digits", "１５０", "150"}, FoldCase{"SignsAndPoint", "－１．５ｅ＋２", "-1.5e+2"},
                      FoldCase{"IdeographicBlank", "\xE3\x80\x80" "12", " 12"},
                      FoldCase{"OtherTextUnchanged", "個数 ab", "個数 ab"},
                      FoldCase{"LastFullwidthForm", "～", "~"}, FoldCase{"CutOffSequenceKept", "1\xEF\xBC", "1\xEF\xBC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountText, LeadingNumberSkipsBlanksAndStopsAtTheFirstNonNumber) {
  EXPECT_EQ(leadingNumber(" 1 2 3abc"), 123);
  EXPECT_EQ(leadingNumber("１５０個"), 150);
  EXPECT_EQ(leadingNumber("12e"), 12);
  // A "d" is expected to work as an exponent marker like "e": 1.5 times ten squared gives 150. A
  // bare "12e" stops before the marker and gives 12.
  EXPECT_EQ(leadingNumber("1.5d2"), 150);
  EXPECT_EQ(leadingNumber("-.5"), -0.5);
  // Text with no leading number is expected to give 0, not an empty result.
  EXPECT_EQ(leadingNumber("abc"), 0);
}

TEST(CountText, WholeTextNumberTakesOnlyATextThatIsOneNumber) {
  EXPECT_EQ(wholeTextNumber(" 12.5 "), 12.5);
  EXPECT_EQ(wholeTextNumber("５."), 5);
  EXPECT_EQ(wholeTextNumber(".5e1"), 5);
  // Unlike leadingNumber, an exponent marker with no digits after it makes the whole text fail.
  EXPECT_EQ(wholeTextNumber("1e"), std::nullopt);
  EXPECT_EQ(wholeTextNumber("12 3"), std::nullopt);
  EXPECT_EQ(wholeTextNumber("."), std::nullopt);
}

TEST(CountText, WholeNumberIsDigitsOnlyAndFitsAnInt) {
  EXPECT_EQ(wholeNumber(" 0150 "), 150);
  EXPECT_EQ(wholeNumber("２００"), 200);
  // 2147483647 is the largest 32-bit int, so the next value up must be refused rather than wrap.
  EXPECT_EQ(wholeNumber("2147483647"), 2147483647);
  EXPECT_EQ(wholeNumber("2147483648"), std::nullopt);
  EXPECT_EQ(wholeNumber("+5"), std::nullopt);
  EXPECT_EQ(wholeNumber(""), std::nullopt);
}

TEST(CountText, RoundingGoesToEvenAndRefusesWhatDoesNotFit) {
  // The second argument is the bit width, so 16 allows -32768 to 32767. Ties go to the even
  // neighbour: 12.5 gives 12 and 13.5 gives 14. 32767.5 would round to 32768, so it is refused.
  EXPECT_EQ(roundedToInteger(12.5, 16), 12);
  EXPECT_EQ(roundedToInteger(13.5, 16), 14);
  EXPECT_EQ(roundedToInteger(32767.4, 16), 32767);
  EXPECT_EQ(roundedToInteger(32767.5, 16), std::nullopt);
  EXPECT_EQ(roundedToInteger(-32768, 16), -32768);
  EXPECT_EQ(roundedToInteger(1e10, 32), std::nullopt);
}

TEST(CountText, DecimalValueReadsAPointWhateverTheLocale) {
  EXPECT_EQ(decimalValue("2.5"), 2.5);
  // A comma is never read as the decimal point, and any text after the number fails the whole
  // read.
  EXPECT_EQ(decimalValue("2,5"), std::nullopt);
  EXPECT_EQ(decimalValue("2.5x"), std::nullopt);
}

}  // namespace
}  // namespace gas
