/*
 * Tests PreviewLog, which looks at the start of a log and guesses its delimiter, decimal mark,
 * header row and encoding. It then splits the first rows and picks the time and value columns. The
 * helpers built on it are tested too: SplitLogFields for one line, and ParseLogColumnChoice with
 * ResolveLogColumn for columns the user names.
 */
#include "storage/duty_log_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavro {
namespace {

struct FormatCase {
  const char* name;
  std::string head;
  char delimiter;
  bool decimalComma;
  bool header;
  // Zero-based column indexes, left empty when no such column is found.
  std::optional<int> time;
  std::optional<int> value;
};

class LogFormatDetection : public testing::TestWithParam<FormatCase> {};

TEST_P(LogFormatDetection, FindsDelimiterDecimalHeaderAndColumns) {
  const FormatCase& c = GetParam();
  // The last argument caps how many rows the preview keeps.
  const LogPreview preview = PreviewLog(c.head, true, {}, 10);
  EXPECT_EQ(preview.Format.Delimiter, c.delimiter);
  EXPECT_EQ(preview.Format.DecimalComma, c.decimalComma);
  EXPECT_EQ(preview.Format.HeaderRow, c.header);
  EXPECT_EQ(preview.Columns.Time, c.time);
  EXPECT_EQ(preview.Columns.Value, c.value);
}

// A comma is the decimal mark when the values use it, and fields are then split by semicolons
// unless quotes keep them apart. The time and value columns can sit anywhere. When date and time
// are in two columns, the date column counts as the time column. A log of numbers alone has no
// time column, and an empty head falls back to comma, point and no header.
INSTANTIATE_TEST_SUITE_P(
    Heads, LogFormatDetection,
    testing::Values(
        FormatCase{"commaPointHeader", "time,flow\n2026-03-01 00:00,45.5\n2026-03-01 00:15,50\n",
                   ',', false, true, 0, 1},
        FormatCase{"semicolonDecimalComma",
                   "Zeit;Wert\n01.03.2026 00:00;45,5\n01.03.2026 00:15;50,25\n", ';', true, true, 0,
                   1},
        FormatCase{"tabNoHeader", "2026-03-01T00:00\t45.5\n2026-03-01T00:15\t50.5\n", '\t', false,
                   false, 0, 1},
        FormatCase{
            "quotedDecimalCommas",
            "\"time\",\"flow\"\n\"2026-03-01 00:00\",\"45,5\"\n\"2026-03-01 00:15\",\"5,5\"\n", ',',
            true, true, 0, 1},
        FormatCase{"valueAfterTheTime",
                   "id,time,status,flow\n1,2026-03-01 00:00,on,45\n"
                   "2,2026-03-01 00:15,on,50\n",
                   ',', false, true, 1, 3},
        FormatCase{"valueBeforeTheTime", "flow;time\n45;2026-03-01 00:00\n50;2026-03-01 00:15\n",
                   ';', false, true, 1, 0},
        FormatCase{"splitDateAndTime", "03/01/2026,11:30 PM,60\n03/01/2026,11:45 PM,61\n", ',',
                   false, false, 0, 2},
        FormatCase{"numbersOnly", "flow\n45.5\n50\n", ',', false, true, std::nullopt, 0},
        FormatCase{"numbersWithDecimalCommas", "45,5\n50,25\n61\n", ';', true, false, std::nullopt,
                   0},
        FormatCase{"empty", "", ',', false, false, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Each choice set in LogFormatChoice overrides detection. With a comma delimiter the semicolon
// line stays a single field, and with no header row the header text becomes the first of the two
// rows.
TEST(LogFormatDetection, TheUsersChoicesWin) {
  LogFormatChoice choice;
  choice.Delimiter = ',';
  choice.DecimalComma = false;
  choice.HeaderRow = false;
  choice.Encoding = LogEncoding::Windows1252;
  const LogPreview preview = PreviewLog("Zeit;Wert\n01.03.2026 00:00;45,5\n", true, choice, 10);
  EXPECT_EQ(preview.Format.Delimiter, ',');
  EXPECT_FALSE(preview.Format.DecimalComma);
  EXPECT_FALSE(preview.Format.HeaderRow);
  EXPECT_EQ(preview.Format.Encoding, LogEncoding::Windows1252);
  EXPECT_EQ(preview.Rows.size(), 2u);
  EXPECT_EQ(preview.Rows[0], (std::vector<std::string>{"Zeit;Wert"}));
}

TEST(LogFormatDetection, KeepsHeaderNamesAsUtf8AndTheFirstRows) {
  const LogPreview preview =
      PreviewLog("Zeit;Durchflu\xDF\r\n01.03.2026 00:00;45,5\r\n01.03.2026 00:15;46\r\n01.03.20",
                 false, {}, 1);
  EXPECT_EQ(preview.Format.Encoding, LogEncoding::Windows1252);
  EXPECT_EQ(preview.HeaderNames, (std::vector<std::string>{"Zeit", "Durchflu\xC3\x9F"}));
  ASSERT_EQ(preview.Rows.size(), 1u);
  EXPECT_EQ(preview.Rows[0], (std::vector<std::string>{"01.03.2026 00:00", "45,5"}));
  EXPECT_EQ(preview.ColumnCount, 2);
}

TEST(SplitLogFields, UnquotesAndKeepsDelimitersInQuotes) {
  std::vector<std::string_view> fields;
  std::string storage;
  // fields and storage are passed in and reused, and each call replaces the previous fields. A
  // doubled quote inside quotes becomes one quote, a missing closing quote takes the rest of the
  // line, and an empty line gives one empty field.
  SplitLogFields("a;\"b;c\";\"say \"\"hi\"\"\";;", ';', fields, storage);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"a", "b;c", "say \"hi\"", "", ""}));
  SplitLogFields("\"unterminated;x", ';', fields, storage);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"unterminated;x"}));
  SplitLogFields("", ',', fields, storage);
  EXPECT_EQ(fields, (std::vector<std::string_view>{""}));
}

TEST(LogColumnChoice, NumbersNamesAndNone) {
  // Column numbers are one-based and names match regardless of case. An empty choice keeps the
  // detected value column. "none" is accepted only when the third argument allows it, and unknown
  // names fail.
  const LogPreview preview = PreviewLog("Time,Flow %,Speed\n2026-03-01 00:00,45,50\n", true, {}, 1);
  std::optional<int> column;
  EXPECT_TRUE(ResolveLogColumn(ParseLogColumnChoice("3"), preview, false, column));
  EXPECT_EQ(column, 2);
  EXPECT_TRUE(ResolveLogColumn(ParseLogColumnChoice("flow %"), preview, false, column));
  EXPECT_EQ(column, 1);
  EXPECT_TRUE(ResolveLogColumn(ParseLogColumnChoice(""), preview, false, column));
  EXPECT_EQ(column, 1);
  EXPECT_TRUE(ResolveLogColumn(ParseLogColumnChoice("none"), preview, true, column));
  EXPECT_EQ(column, std::nullopt);
  EXPECT_FALSE(ResolveLogColumn(ParseLogColumnChoice("none"), preview, false, column));
  EXPECT_FALSE(ResolveLogColumn(ParseLogColumnChoice("Pressure"), preview, false, column));
}

}  // namespace
}  // namespace kavro
