/*
 * Tests the parsers for single fields of a duty log. ParseLogTime reads a date with an optional
 * time in ISO, German and US forms and returns milliseconds, or nothing when the text is refused.
 * ParseLogTimeOfDay and IsLogDateOnly serve logs that keep date and time in separate columns.
 * ParseLogNumber reads a value whose decimal mark is a point or a comma, as the caller says.
 */
#include "storage/duty_log_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace kavro {
namespace {

// Times are compared in milliseconds.
constexpr std::int64_t kMinute = 60 * 1000;
constexpr std::int64_t kHour = 60 * kMinute;
// 2026-03-01 00:00 on the log's clock.
constexpr std::int64_t kMarchFirst = 20513LL * 24 * kHour;

struct TimeCase {
  const char* name;
  const char* text;
  std::optional<std::int64_t> time;
};

class LogTimeForms : public testing::TestWithParam<TimeCase> {};

TEST_P(LogTimeForms, ReadOrRefused) { EXPECT_EQ(ParseLogTime(GetParam().text), GetParam().time); }

// A zone is applied when given, so 13:05 at +01:00 becomes 12:05, while Z and no zone give the
// same value. Slashes with the year first read as year-month-day, slashes with the year last as
// month/day/year, and dots as day.month.year. 12 AM is midnight, 12 PM is noon, and a PM hour
// above 12 is refused. Leap day 2028 is 365 + 365 = 730 days after the first of March 2026.
INSTANTIATE_TEST_SUITE_P(
    Texts, LogTimeForms,
    testing::Values(
        TimeCase{"isoMinutes", "2026-03-01 13:05", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"isoSeconds", "2026-03-01 13:05:30",
                 kMarchFirst + 13 * kHour + 5 * kMinute + 30000},
        TimeCase{"isoWithT", "2026-03-01T13:05:00", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"isoFraction", "2026-03-01T13:05:00.250",
                 kMarchFirst + 13 * kHour + 5 * kMinute + 250},
        TimeCase{"isoUtc", "2026-03-01T13:05Z", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"isoOffset", "2026-03-01T13:05:00+01:00", kMarchFirst + 12 * kHour + 5 * kMinute},
        TimeCase{"isoSlashes", "2026/03/01 13:05", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"germanForm", "01.03.2026 13:05", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"germanShort", "1.3.2026 9:05", kMarchFirst + 9 * kHour + 5 * kMinute},
        TimeCase{"usAfternoon", "03/01/2026 1:05 PM", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"usMidnight", "03/01/2026 12:00 AM", kMarchFirst},
        TimeCase{"usNoon", "03/01/2026 12:00:00 pm", kMarchFirst + 12 * kHour},
        TimeCase{"us24Hour", "03/01/2026 13:05", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"dateOnly", "2026-03-01", kMarchFirst},
        TimeCase{"blanksAround", "  2026-03-01 13:05 ", kMarchFirst + 13 * kHour + 5 * kMinute},
        TimeCase{"leapDay", "29.02.2028 00:00", kMarchFirst + 730 * 24 * kHour},
        TimeCase{"noLeapDay", "29.02.2026 00:00", std::nullopt},
        TimeCase{"month13", "2026-13-01 00:00", std::nullopt},
        TimeCase{"hour24", "2026-03-01 24:00", std::nullopt},
        TimeCase{"minute60", "2026-03-01 13:60", std::nullopt},
        TimeCase{"pm13", "03/01/2026 13:05 PM", std::nullopt},
        TimeCase{"number", "45.5", std::nullopt}, TimeCase{"text", "yesterday", std::nullopt},
        TimeCase{"trailingText", "2026-03-01 13:05 approx", std::nullopt},
        TimeCase{"empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A time alone needs hours and minutes and may add seconds and AM/PM; a full timestamp is not
// accepted as a time of day.
TEST(LogTimeForms, TimeOfDayAndDateAloneForSplitColumns) {
  EXPECT_EQ(ParseLogTimeOfDay("13:05"), 13 * kHour + 5 * kMinute);
  EXPECT_EQ(ParseLogTimeOfDay("1:05:30 PM"), 13 * kHour + 5 * kMinute + 30000);
  EXPECT_FALSE(ParseLogTimeOfDay("2026-03-01 13:05"));
  EXPECT_FALSE(ParseLogTimeOfDay("12"));
  EXPECT_TRUE(IsLogDateOnly("03/01/2026"));
  EXPECT_FALSE(IsLogDateOnly("03/01/2026 13:05"));
}

struct NumberCase {
  const char* name;
  const char* text;
  // Whether the text uses a comma rather than a point as its decimal mark.
  bool decimalComma;
  std::optional<double> value;
};

class LogNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(LogNumbers, ReadOrRefused) {
  EXPECT_EQ(ParseLogNumber(GetParam().text, GetParam().decimalComma), GetParam().value);
}

// Only the chosen decimal mark is accepted, so grouped thousands are refused. Signs, exponents and
// a leading point pass, but text after the number, NaN, infinity and a value that overflows to
// infinity do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, LogNumbers,
    testing::Values(NumberCase{"point", "45.5", false, 45.5},
                    NumberCase{"comma", "45,5", true, 45.5}, NumberCase{"whole", " 72 ", false, 72},
                    NumberCase{"negative", "-3.25", false, -3.25},
                    NumberCase{"plusSign", "+3", false, 3},
                    NumberCase{"exponent", "1.5e2", false, 150},
                    NumberCase{"leadingPoint", ".5", false, 0.5},
                    NumberCase{"commaWhenPointExpected", "45,5", false, std::nullopt},
                    NumberCase{"pointWhenCommaExpected", "45.5", true, std::nullopt},
                    NumberCase{"grouped", "1,234.5", false, std::nullopt},
                    NumberCase{"text", "fifty", false, std::nullopt},
                    NumberCase{"unit", "45 %", false, std::nullopt},
                    NumberCase{"notANumber", "nan", false, std::nullopt},
                    NumberCase{"infinity", "inf", false, std::nullopt},
                    NumberCase{"overflow", "1e999", false, std::nullopt},
                    NumberCase{"twoSigns", "--5", false, std::nullopt},
                    NumberCase{"signOnly", "-", false, std::nullopt},
                    NumberCase{"empty", "", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
