/*
 * Tests the locale-aware number text routines. These parse user-entered field text with a given
 * decimal and thousand separator pair, decide whether such text is written in that format, and
 * format values back with grouping, fixed decimals, whole-number and money layouts. Parsing drops
 * the thousand separators and reads the rest with the decimal separator, giving 0 for anything it
 * cannot read. Formatting decides on grouping from the value before rounding.
 */
#include "model/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace kavro {
namespace {

// Each pair is decimal separator first, thousand separator second. The French pair uses the
// multi-byte narrow no-break space.
const NumberSeparators kEnglish{".", ","};
const NumberSeparators kGerman{",", "."};
const NumberSeparators kSwiss{".", "'"};
const NumberSeparators kFrench{",", "\u202f"};

struct ParseCase {
  const char* name;
  const char* text;
  NumberSeparators separators;
  double value;
};

class ParseFieldTexts : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseFieldTexts, ReadInTheUsersFormat) {
  const ParseCase& c = GetParam();
  EXPECT_DOUBLE_EQ(ParseFieldText(c.text, c.separators), c.value);
  // The single-precision variant must agree within float precision.
  EXPECT_FLOAT_EQ(ParseFieldTextSingle(c.text, c.separators), static_cast<float>(c.value));
}

// Text that is not a complete number reads as 0, including an empty field, a lone sign and the
// word inf. In German, "4.5" becomes 45 because the point is the thousand separator and is dropped
// wherever it stands.
INSTANTIATE_TEST_SUITE_P(
    , ParseFieldTexts,
    testing::Values(ParseCase{"german_grouped", "1.234,5", kGerman, 1234.5},
                    ParseCase{"english_grouped", "1,234.5", kEnglish, 1234.5},
                    ParseCase{"english_millions", "67,596,000", kEnglish, 67596000},
                    ParseCase{"swiss", "12'345.75", kSwiss, 12345.75},
                    ParseCase{"narrow_space_grouping", "12\u202f345,5", kFrench, 12345.5},
                    ParseCase{"negative", "-1,500", kEnglish, -1500},
                    ParseCase{"plus_sign", "+2.5", kEnglish, 2.5},
                    ParseCase{"blanks_around", " 42 ", kEnglish, 42},
                    ParseCase{"empty", "", kEnglish, 0}, ParseCase{"letters", "12abc", kEnglish, 0},
                    ParseCase{"two_points", "1.2.3", kEnglish, 0},
                    ParseCase{"lone_sign", "-", kEnglish, 0},
                    ParseCase{"german_point_is_grouping", "4.5", kGerman, 45},
                    ParseCase{"infinity_word", "inf", kEnglish, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WellFormedCase {
  const char* name;
  const char* text;
  NumberSeparators separators;
  bool wellFormed;
};

class WellFormedFieldTexts : public testing::TestWithParam<WellFormedCase> {};

TEST_P(WellFormedFieldTexts, AreNumbersAsTheUserWroteThem) {
  const WellFormedCase& c = GetParam();
  EXPECT_EQ(IsWellFormedFieldText(c.text, c.separators), c.wellFormed);
}

// A thousand separator must be followed by exactly three digits and may not follow the decimal
// separator, though the first group may be any length. "72,5" fails because only one digit follows
// the comma, while the empty text and ".5" pass but a lone "." does not.
INSTANTIATE_TEST_SUITE_P(
    , WellFormedFieldTexts,
    testing::Values(WellFormedCase{"grouped", "1,234.5", kEnglish, true},
                    WellFormedCase{"ungrouped", "1234.5", kEnglish, true},
                    WellFormedCase{"long_first_group", "1000000,000", kEnglish, true},
                    WellFormedCase{"signed", "-3", kEnglish, true},
                    WellFormedCase{"empty", "", kEnglish, true},
                    WellFormedCase{"fraction_only", ".5", kEnglish, true},
                    WellFormedCase{"comma_as_decimal", "72,5", kEnglish, false},
                    WellFormedCase{"comma_as_decimal_short", "3,5", kEnglish, false},
                    WellFormedCase{"point_as_decimal_in_german", "4.5", kGerman, false},
                    WellFormedCase{"german_grouped", "1.234,5", kGerman, true},
                    WellFormedCase{"letter_o_for_zero", "5OO", kEnglish, false},
                    WellFormedCase{"letters", "abc", kEnglish, false},
                    WellFormedCase{"lone_point", ".", kEnglish, false},
                    WellFormedCase{"two_points", "1.2.3", kEnglish, false},
                    WellFormedCase{"grouping_after_decimal", "1.234,5", kEnglish, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseFieldText, IntegerVariantReadsWholeNumbersOnly) {
  EXPECT_EQ(ParseFieldTextInteger("1,234", kEnglish), 1234);
  EXPECT_EQ(ParseFieldTextInteger("-17", kEnglish), -17);
  // A fraction makes the integer read give 0, as does 99999999999, which lies beyond the integer
  // result's range.
  EXPECT_EQ(ParseFieldTextInteger("12.5", kEnglish), 0);
  EXPECT_EQ(ParseFieldTextInteger("99999999999", kEnglish), 0);
  EXPECT_EQ(ParseFieldTextInteger("", kEnglish), 0);
}

TEST(ParseFieldText, FloatOutOfRangeReadsAsZero) {
  // Exponent notation is read. 1e60 is beyond the range of float, so the single variant gives 0
  // while the double variant keeps the value.
  EXPECT_EQ(ParseFieldTextSingle("1e60", kEnglish), 0.0F);
  EXPECT_DOUBLE_EQ(ParseFieldText("1e60", kEnglish), 1e60);
}

struct FormatCase {
  const char* name;
  double value;
  int decimals;
  NumberSeparators separators;
  const char* text;
};

class FormatGroupedNumbers : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatGroupedNumbers, GroupAndRound) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatGroupedNumber(c.value, c.decimals, c.separators), c.text);
}

// Rounding is half away from zero (12.5 to 13, -2.5 to -3), unlike RoundHalfEven, and 1.005 rounds
// up as typed even though its binary value lies just below. Grouping follows the unrounded value:
// 999.999 stays ungrouped as "1000.00", while 99999.996 is already over 1000 and becomes
// "100,000.00". 1e12 shows only three separators, leaving "1000" as the first group. Negative zero
// prints without a sign and NaN as empty text.
INSTANTIATE_TEST_SUITE_P(
    , FormatGroupedNumbers,
    testing::Values(FormatCase{"millions", 1234567.891, 2, kEnglish, "1,234,567.89"},
                    FormatCase{"negative_thousands", -1500, 0, kEnglish, "-1,500"},
                    FormatCase{"german", 1234.5, 1, kGerman, "1.234,5"},
                    FormatCase{"rounding_up_to_1000_groups_on_the_value_before", 999.999, 2,
                               kEnglish, "1000.00"},
                    FormatCase{"three_separators_only", 1e12, 0, kEnglish, "1000,000,000,000"},
                    FormatCase{"billions", 1234567890.5, 1, kEnglish, "1,234,567,890.5"},
                    FormatCase{"below_one_thousand", 999.4, 0, kEnglish, "999"},
                    FormatCase{"zero_decimals_has_no_point", 12.5, 0, kEnglish, "13"},
                    FormatCase{"half_away_from_zero", -2.5, 0, kEnglish, "-3"},
                    FormatCase{"typed_value_rounds_as_typed", 1.005, 2, kEnglish, "1.01"},
                    FormatCase{"padded_decimals", 4, 2, kEnglish, "4.00"},
                    FormatCase{"small_value", 0.1194432, 7, kEnglish, "0.1194432"},
                    FormatCase{"zero", 0, 2, kGerman, "0,00"},
                    FormatCase{"negative_zero", -0.0, 1, kEnglish, "0.0"},
                    FormatCase{"carry_through_nines", 99999.996, 2, kEnglish, "100,000.00"},
                    FormatCase{"multi_byte_separator", 12345.5, 1, kFrench, "12\u202f345,5"},
                    FormatCase{"not_a_number_shows_nothing",
                               std::numeric_limits<double>::quiet_NaN(), 2, kEnglish, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatGroupedNumber, TextEntriesGiveTheSameTextAsTheNumber) {
  // Each value is formatted three ways: directly, from C-locale "%.17g" text, and from its own
  // German text at six decimals reformatted to two. All three must give the same string, for
  // example 3.14159 → "3,141590" → "3,14".
  for (double value : {0.0, 3.14159, -1234.5, 67596.0, 1e9 + 0.25}) {
    const std::string expected = FormatGroupedNumber(value, 2, kGerman);
    char dotText[64];
    // "%.17g" gives enough significant digits to read back the same double, so the dot text
    // carries the exact value.
    std::snprintf(dotText, sizeof dotText, "%.17g", value);
    EXPECT_EQ(FormatGroupedNumberFromDotText(dotText, 2, kGerman), expected) << value;
    EXPECT_EQ(FormatGroupedNumberFromFieldText(FormatGroupedNumber(value, 6, kGerman), 2, kGerman),
              expected)
        << value;
  }
}

TEST(WholeNumberFormats, RoundGroupAndSign) {
  const struct {
    double value;
    const char* whole;
    const char* magnitude;
  } cases[] = {
      {999.6, "1000", "1000"},
      {1000, "1,000", "1,000"},
      {-1500, "-1,500", "1,500"},
      {123456789.4, "123,456,789", "123,456,789"},
      {-0.3, "-0", "0"},
      {2.5, "3", "3"},
      {1e12, "1000,000,000,000", "1000,000,000,000"},
  };
  // 999.6 rounds to 1000 but stays ungrouped because grouping looks at the value before rounding.
  // -0.3 keeps its sign as "-0" in the whole form, while the magnitude form drops the sign.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatWholeNumber(c.value, kEnglish), c.whole) << c.value;
    EXPECT_EQ(FormatWholeMagnitude(c.value, kEnglish), c.magnitude) << c.value;
  }
}

TEST(FormatMoney, SymbolBlankAndWholeNumber) {
  // The symbol is followed by one blank and the whole number. A symbol that already ends in a
  // blank still gets one, and a ten-character symbol gets the blank while an eleven-character one
  // gets none.
  EXPECT_EQ(FormatMoney(15000, "$", kEnglish), "$ 15,000");
  EXPECT_EQ(FormatMoney(-2500.4, "€", kGerman), "€ -2.500");
  EXPECT_EQ(FormatMoney(10, "£ ", kEnglish), "£  10");
  EXPECT_EQ(FormatMoney(1, "ABCDEFGHIJ", kEnglish), "ABCDEFGHIJ 1");
  EXPECT_EQ(FormatMoney(1, "ABCDEFGHIJK", kEnglish), "ABCDEFGHIJK1");
}

}  // namespace
}  // namespace kavro
