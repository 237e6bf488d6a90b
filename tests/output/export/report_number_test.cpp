/*
 * Tests that ParseReportNumber accepts a report text only when it is a plain number written with
 * the given decimal and group separators, and that SpreadsheetNumberFormat rebuilds the text's
 * look. Grouped texts get "#,##0" and each decimal adds a zero. The format always uses comma and
 * point, so the German "1.234,5" becomes "#,##0.0". Texts with units, currency, leading zeros,
 * "-0", broken or four-digit groups, more than 15 digits, empty text or equal separators are
 * refused.
 */
#include "output/export/report_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace kavro {
namespace {

// An empty Value means the text must be refused; Format is then not checked.
struct NumberCase {
  const char* Name;
  const char* Text;
  char Decimal;
  char Group;
  std::optional<double> Value;
  const char* Format;
};

class ReportNumberTest : public testing::TestWithParam<NumberCase> {};

// Parsing and formatting together must reproduce the text's digits: "1000.00" has no grouping, so
// it keeps "0.00" rather than "#,##0.00".
TEST_P(ReportNumberTest, NumberAndFormatShowTheTextAgain) {
  const NumberCase& c = GetParam();
  const auto number =
      ParseReportNumber(QString::fromUtf8(c.Text), QChar(c.Decimal), QChar(c.Group));
  // A refused text returns no number; the case passes once both sides agree on that.
  ASSERT_EQ(number.has_value(), c.Value.has_value());
  if (!number) return;
  EXPECT_DOUBLE_EQ(number->Value, *c.Value);
  EXPECT_EQ(SpreadsheetNumberFormat(*number).toStdString(), c.Format);
}

// "FourSeparatorsOnly" fails because its first group has four digits before a separator, and
// "BrokenGroup" because a group after a separator has only two.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReportNumberTest,
    testing::Values(NumberCase{"GroupedWhole", "12,345", '.', ',', 12345, "#,##0"},
                    NumberCase{"PlainWhole", "42", '.', ',', 42, "0"},
                    NumberCase{"Decimals", "7.50", '.', ',', 7.5, "0.00"},
                    NumberCase{"GroupedDecimals", "1,234,567.89", '.', ',', 1234567.89, "#,##0.00"},
                    NumberCase{"GermanSeparators", "1.234,5", ',', '.', 1234.5, "#,##0.0"},
                    NumberCase{"Negative", "-1,500", '.', ',', -1500, "#,##0"},
                    NumberCase{"RoundedUpWithoutGrouping", "1000.00", '.', ',', 1000, "0.00"},
                    NumberCase{"Zero", "0", '.', ',', 0, "0"},
                    NumberCase{"WithUnit", "7.50 HP", '.', ',', std::nullopt, ""},
                    NumberCase{"WithCurrency", "$ 1,234", '.', ',', std::nullopt, ""},
                    NumberCase{"LeadingZeros", "007", '.', ',', std::nullopt, ""},
                    NumberCase{"FourSeparatorsOnly", "1000,000,000,000", '.', ',', std::nullopt,
                               ""},
                    NumberCase{"BrokenGroup", "12,34", '.', ',', std::nullopt, ""},
                    NumberCase{"NegativeZero", "-0", '.', ',', std::nullopt, ""},
                    NumberCase{"OtherLocalesDecimal", "7,50", '.', ',', std::nullopt, ""},
                    NumberCase{"TooManyDigits", "1234567890123456", '.', ',', std::nullopt, ""},
                    NumberCase{"Empty", "", '.', ',', std::nullopt, ""},
                    NumberCase{"SameSeparators", "1,234", ',', ',', std::nullopt, ""}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kavro
