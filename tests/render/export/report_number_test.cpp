/*
 * Tests ParseReportNumber and SpreadsheetNumberFormat together on a table of report texts. Each
 * case parses Text with its decimal separator, group separator and the report's units. It then
 * expects either no number, or the value plus a spreadsheet format that shows that value as the
 * original text. Grouping in the text becomes "#,##0", the count of decimals is kept, and a known
 * unit or symbol becomes a quoted literal, before or after the number. Texts the parser rejects
 * stay texts, among them dates, words, leading zeros, broken groups and a separator from the other
 * locale.
 */
#include "render/export/report_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace kavro {
namespace {

// A Value of nullopt means the text must be rejected, and Format is then not checked.
struct NumberCase {
  const char* Name;
  const char* Text;
  char Decimal;
  char Group;
  std::optional<double> Value;
  const char* Format;
};

class ReportNumberTest : public testing::TestWithParam<NumberCase> {};

// The currency symbols and unit labels of a report.
const QStringList kUnits{"$", "€", "HP", "%", "in wg", "Years", "Jahre", "$/HP", "\"q\""};

TEST_P(ReportNumberTest, NumberAndFormatShowTheTextAgain) {
  const NumberCase& c = GetParam();
  const auto number =
      ParseReportNumber(QString::fromUtf8(c.Text), QChar(c.Decimal), QChar(c.Group), kUnits);
  // Comparing presence first lets rejected cases return before number is dereferenced.
  ASSERT_EQ(number.has_value(), c.Value.has_value());
  if (!number) return;
  // DOUBLE_EQ allows a few units in the last place, which values such as 1234567.89 need after
  // parsing.
  EXPECT_DOUBLE_EQ(number->Value, *c.Value);
  // With a leading symbol, the format has a negative section so the minus follows the symbol. For
  // example, "€ -1.234" becomes -1234 with "\"€ \"#,##0;\"€ \"-#,##0".
  EXPECT_EQ(SpreadsheetNumberFormat(*number).toStdString(), c.Format);
}

// "1000.00" gives "0.00" without "#,##0" because the text has no group separator. "-0", 16 digits,
// and a group of two digits such as "12,34" are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReportNumberTest,
    testing::Values(
        NumberCase{"GroupedWhole", "12,345", '.', ',', 12345, "#,##0"},
        NumberCase{"PlainWhole", "42", '.', ',', 42, "0"},
        NumberCase{"Decimals", "7.50", '.', ',', 7.5, "0.00"},
        NumberCase{"GroupedDecimals", "1,234,567.89", '.', ',', 1234567.89, "#,##0.00"},
        NumberCase{"GermanSeparators", "1.234,5", ',', '.', 1234.5, "#,##0.0"},
        NumberCase{"Negative", "-1,500", '.', ',', -1500, "#,##0"},
        NumberCase{"RoundedUpWithoutGrouping", "1000.00", '.', ',', 1000, "0.00"},
        NumberCase{"Zero", "0", '.', ',', 0, "0"},
        NumberCase{"WithUnit", "7.50 HP", '.', ',', 7.5, "0.00\" HP\""},
        NumberCase{"WithCurrency", "$ 1,234", '.', ',', 1234, "\"$ \"#,##0;\"$ \"-#,##0"},
        NumberCase{"NegativeMoney", "€ -1.234", ',', '.', -1234, "\"€ \"#,##0;\"€ \"-#,##0"},
        NumberCase{"TrailingBlank", "11,478 ", '.', ',', 11478, "#,##0\" \""},
        NumberCase{"DesignLimitMark", "11,478*", '.', ',', 11478, "#,##0\"*\""},
        NumberCase{"Payback", "1.32 Years", '.', ',', 1.32, "0.00\" Years\""},
        NumberCase{"GermanPayback", "1,32 Jahre", ',', '.', 1.32, "0.00\" Jahre\""},
        NumberCase{"Percent", "93.0 %", '.', ',', 93, "0.0\" %\""},
        NumberCase{"UnitWithBlank", "2.50 in wg", '.', ',', 2.5, "0.00\" in wg\""},
        NumberCase{"IncentiveUnit", "50.00 $/HP", '.', ',', 50, "0.00\" $/HP\""},
        NumberCase{"QuoteInUnit", "3 \"q\"", '.', ',', 3, "0\" \"\\\"\"q\"\\\"\"\""},
        NumberCase{"NoWholeDigits", ".5", '.', ',', 0.5, "#.0"},
        NumberCase{"UnknownWord", "12 Harbour Road", '.', ',', std::nullopt, ""},
        NumberCase{"WordsAroundIt", "More than 5 Years", '.', ',', std::nullopt, ""},
        NumberCase{"Multiplier", "X7.50 HP", '.', ',', std::nullopt, ""},
        NumberCase{"Date", "12/12/2026", '.', ',', std::nullopt, ""},
        NumberCase{"UnitOnAnotherLine", "7.50\nHP", '.', ',', std::nullopt, ""},
        NumberCase{"MarkBeforeIt", "*11,478", '.', ',', std::nullopt, ""},
        NumberCase{"UnitOnly", "HP", '.', ',', std::nullopt, ""},
        NumberCase{"LeadingZeros", "007", '.', ',', std::nullopt, ""},
        NumberCase{"FourSeparatorsOnly", "1000,000,000,000", '.', ',', std::nullopt, ""},
        NumberCase{"BrokenGroup", "12,34", '.', ',', std::nullopt, ""},
        NumberCase{"NegativeZero", "-0", '.', ',', std::nullopt, ""},
        NumberCase{"OtherLocalesDecimal", "7,50", '.', ',', std::nullopt, ""},
        NumberCase{"TooManyDigits", "1234567890123456", '.', ',', std::nullopt, ""},
        NumberCase{"Empty", "", '.', ',', std::nullopt, ""},
        NumberCase{"SameSeparators", "1,234", ',', ',', std::nullopt, ""}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kavro
