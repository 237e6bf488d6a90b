/*
 * Tests ImportDutyLog, which reads a duty log from a file or from a stream of known size and
 * detects its format. It turns each value into a share of flow according to the request, then
 * returns the share of running time in each flow band along with row counts, skipped rows and an
 * outcome. Stored logs come from the storage data folder, while other logs are built as text. A
 * parameterised table and random bytes check that odd input still ends in a defined outcome.
 */
#include "storage/duty_log_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

namespace kavro {
namespace {

using Bands = std::array<int, kDutyBands>;

// KAVRO_STORAGE_DATA_DIR names the folder of stored test data.
const std::string kLogs = std::string(KAVRO_STORAGE_DATA_DIR) + "/duty_logs/";

// Ten bands at 10 to 100 percent of flow; each test changes only what it needs.
DutyLogRequest Request(LogValueKind kind = LogValueKind::PercentOfDesignFlow) {
  DutyLogRequest request;
  request.Settings.Kind = kind;
  request.BandFlowPercent = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  return request;
}

// The stream form also takes the total size in bytes.
DutyLogImport FromText(const std::string& text, const DutyLogRequest& request = Request()) {
  std::istringstream in(text);
  return ImportDutyLog(in, text.size(), request);
}

TEST(DutyLogImport, GermanExportWithSemicolonsDecimalCommasAndAStop) {
  const DutyLogImport import = ImportDutyLog(kLogs + "german_semicolon.csv", Request());
  ASSERT_TRUE(import.Ok()) << DutyLogFailureText(import);
  EXPECT_EQ(import.Preview.Format.Delimiter, ';');
  EXPECT_TRUE(import.Preview.Format.DecimalComma);
  EXPECT_EQ(import.Preview.Format.Encoding, LogEncoding::Windows1252);
  // The bands add up to 100 while StoppedShare is 0.2, so the bands split the running time only
  // and stopped time is reported separately.
  EXPECT_EQ(import.Result.TimePercent, (Bands{0, 0, 0, 0, 50, 0, 0, 50, 0, 0}));
  EXPECT_EQ(import.Result.Counts.Rows, 6);
  EXPECT_EQ(import.Result.Counts.Used, 6);
  EXPECT_DOUBLE_EQ(import.Result.Counts.HoursCovered, 1.25);
  EXPECT_DOUBLE_EQ(import.Result.Counts.StoppedShare, 0.2);
}

TEST(DutyLogImport, Utf16DriveFrequenciesAgainstTheBaseFrequency) {
  DutyLogRequest request = Request(LogValueKind::Frequency);
  request.Settings.BaseFrequency = 50;
  const DutyLogImport import = ImportDutyLog(kLogs + "drive_utf16.txt", request);
  ASSERT_TRUE(import.Ok()) << DutyLogFailureText(import);
  // Both the encoding and a decoded header name are checked, so the UTF-16 text must reach
  // detection and the column names intact.
  EXPECT_EQ(import.Preview.Format.Encoding, LogEncoding::Utf16LE);
  EXPECT_EQ(import.Preview.HeaderNames[1], "Output frequency (Hz)");
  EXPECT_EQ(import.Result.TimePercent, (Bands{0, 0, 0, 0, 0, 50, 0, 25, 25, 0}));
}

TEST(DutyLogImport, UsDateAndTwelveHourTimeInTwoColumnsAcrossMidnight) {
  const DutyLogImport import = ImportDutyLog(kLogs + "us_split_columns.csv", Request());
  ASSERT_TRUE(import.Ok()) << DutyLogFailureText(import);
  // In the split layout the date column stands as the time column. The time read beside it must
  // carry over midnight for 0.75 hours to be covered.
  EXPECT_EQ(import.Columns.Time, 0);
  EXPECT_EQ(import.Columns.Value, 2);
  EXPECT_EQ(import.Result.TimePercent, (Bands{0, 0, 0, 0, 0, 67, 0, 33, 0, 0}));
  EXPECT_DOUBLE_EQ(import.Result.Counts.HoursCovered, 0.75);
}

TEST(DutyLogImport, HostileRowsAreSkippedWithTheirLinesAndReasons) {
  const DutyLogImport import = ImportDutyLog(kLogs + "hostile.csv", Request());
  ASSERT_TRUE(import.Ok()) << DutyLogFailureText(import);
  const DutyLogResult& result = import.Result;
  EXPECT_EQ(result.Counts.Rows, 10);
  EXPECT_EQ(result.Counts.Used, 4);
  EXPECT_EQ(result.Counts.Skipped, 6);
  // Each entry pairs a line number of the file with the reason that row was dropped.
  const std::vector<std::pair<long, LogRowFault>> expected{{3, LogRowFault::NotANumber},
                                                           {5, LogRowFault::TimeRepeated},
                                                           {6, LogRowFault::TimeBackwards},
                                                           {7, LogRowFault::MissingValue},
                                                           {8, LogRowFault::NotATime}};
  ASSERT_EQ(result.FirstSkipped.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(result.FirstSkipped[i].Line, expected[i].first);
    EXPECT_EQ(result.FirstSkipped[i].Fault, expected[i].second);
  }
  // 15 min at 50 %, 45 min at 60 %, 15 min at 100 %.
  EXPECT_EQ(result.TimePercent, (Bands{0, 0, 0, 0, 20, 60, 0, 0, 0, 20}));
  EXPECT_EQ(result.Counts.Gaps, 0);
}

TEST(DutyLogImport, AGapOfTenMedianIntervalsIsLeftOutAndCounted) {
  // Eight rows every 15 minutes from 00:10 to 01:55, since i / 4 picks the hour and i % 4 the
  // quarter, then two rows at 05:10 and 05:25.
  std::string text = "time,flow\n";
  for (int i = 0; i < 8; ++i)
    text +=
        "2026-03-01 0" + std::to_string(i / 4) + ":" + std::to_string(10 + (i % 4) * 15) + ",50\n";
  text += "2026-03-01 05:10,80\n2026-03-01 05:25,80\n";
  const DutyLogImport import = FromText(text);
  ASSERT_TRUE(import.Ok()) << DutyLogFailureText(import);
  EXPECT_EQ(import.Result.Counts.Gaps, 1);
  // The median interval is 15 minutes, so the limit is 10 x 15 min = 2.5 hours, and the 3.25-hour
  // step from 01:55 to 05:10 counts as a gap.
  EXPECT_DOUBLE_EQ(import.Result.GapLimitHours, 2.5);
  // 7 x 15 min at 50 %, 15 min at 80 %; 01:55 to 05:10 is left out.
  EXPECT_EQ(import.Result.TimePercent, (Bands{0, 0, 0, 0, 88, 0, 0, 12, 0, 0}));
  // Eight 15-minute intervals make 2 hours. 7/8 = 87.5 percent shows as 88 and 1/8 = 12.5 shows as
  // 12, so the bands still sum to 100.
  EXPECT_DOUBLE_EQ(import.Result.Counts.HoursCovered, 2.0);

  DutyLogRequest noLimit = Request();
  // A limit set in the settings replaces the derived one, and at 4 hours the 3.25-hour step is
  // kept.
  noLimit.Settings.GapLimitHours = 4;
  EXPECT_EQ(FromText(text, noLimit).Result.Counts.Gaps, 0);
}

TEST(DutyLogImport, ColumnsByNumberOrNameAndNoTimeColumn) {
  const std::string text =
      "time,flow,speed\n2026-03-01 00:00,40,90\n2026-03-01 00:10,70,90\n"
      "2026-03-01 00:40,70,55\n";
  DutyLogRequest request = Request(LogValueKind::PercentOfSpeed);
  request.ValueColumn = ParseLogColumnChoice("Speed");
  // Speed, chosen by name, reads 90, 90, 55. The intervals of 10 and 30 minutes take the value of
  // the row they start at, so all the time falls in the 90 band and the last row adds none.
  EXPECT_EQ(FromText(text, request).Result.TimePercent, (Bands{0, 0, 0, 0, 0, 0, 0, 0, 100, 0}));
  request.ValueColumn = ParseLogColumnChoice("2");
  request.TimeColumn = ParseLogColumnChoice("none");
  const DutyLogImport untimed = FromText(text, request);
  EXPECT_FALSE(untimed.Result.Timed);
  // Without a time column each row weighs the same, so flow values of 40, 70, 70 give one third in
  // the 40 band and two thirds in the 70 band.
  EXPECT_EQ(untimed.Result.TimePercent, (Bands{0, 0, 0, 33, 0, 0, 67, 0, 0, 0}));
  request.ValueColumn = ParseLogColumnChoice("pressure");
  EXPECT_EQ(FromText(text, request).Outcome, DutyLogOutcome::NoSuchColumn);
  request.ValueColumn = ParseLogColumnChoice("9");
  // Column 9 is past the three columns, so an out-of-range number fails the same way an unknown
  // name does.
  EXPECT_EQ(FromText(text, request).Outcome, DutyLogOutcome::NoSuchColumn);
}

TEST(DutyLogImport, FlowAgainstTheDesignFlow) {
  DutyLogRequest request = Request(LogValueKind::Flow);
  const std::string text = "33798\n60836.4\n70000\n";
  // A flow cannot become a percentage without DesignFlow.
  EXPECT_EQ(FromText(text, request).Outcome, DutyLogOutcome::CannotConvert);
  request.Settings.DesignFlow = 67596;
  // Against 67596, 33798 is 50 percent and 60836.4 is 90 percent, while 70000, about 103.6
  // percent, lands in the top band. The three equal thirds show as 34, 33 and 33.
  EXPECT_EQ(FromText(text, request).Result.TimePercent, (Bands{0, 0, 0, 0, 34, 0, 0, 0, 33, 33}));
}

// The same seed gives the same bytes, so a failure can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

struct HostileLogCase {
  const char* name;
  std::string text;
  DutyLogOutcome outcome;
  // Rows the import counted, whether or not they were used.
  long rows;
};

class HostileDutyLogs : public testing::TestWithParam<HostileLogCase> {};

TEST_P(HostileDutyLogs, EndWithAClearOutcome) {
  const DutyLogImport import = FromText(GetParam().text);
  EXPECT_EQ(import.Outcome, GetParam().outcome) << DutyLogFailureText(import);
  EXPECT_EQ(import.Result.Counts.Rows, GetParam().rows);
  if (!import.Ok()) {
    // Every failed outcome must come with a reason that can be shown.
    EXPECT_FALSE(DutyLogFailureText(import).empty());
  }
}

// A lone sample, or samples all at one time, give no interval to weigh, and a log of stops has
// nothing running. Each of these ends in NoUsableRows, though its rows are still counted. An
// overlong line counts as one row and is dropped, while the rows around it are still binned.
INSTANTIATE_TEST_SUITE_P(
    Logs, HostileDutyLogs,
    testing::Values(
        HostileLogCase{"empty", "", DutyLogOutcome::NoUsableRows, 0},
        HostileLogCase{"blankLines", "\r\n \r\n\t\n", DutyLogOutcome::NoUsableRows, 0},
        HostileLogCase{"headerOnly", "time;flow\r\n", DutyLogOutcome::NoUsableRows, 0},
        HostileLogCase{"textOnly", "time,flow\nnoon,high\nlater,low\n",
                       DutyLogOutcome::NoValueColumn, 0},
        HostileLogCase{"allStopped", "0\n0\n0\n", DutyLogOutcome::NoUsableRows, 3},
        HostileLogCase{"oneTimedSample", "2026-03-01 00:00,50\n", DutyLogOutcome::NoUsableRows, 1},
        HostileLogCase{"allTimesEqual", "2026-03-01 00:00,50\n2026-03-01 00:00,60\n",
                       DutyLogOutcome::NoUsableRows, 2},
        HostileLogCase{"zeroBytes", std::string(100000, '\0'), DutyLogOutcome::NoUsableRows, 1},
        HostileLogCase{"oneHugeLine", "1" + std::string(3 << 20, '5'), DutyLogOutcome::NoUsableRows,
                       1},
        HostileLogCase{"hugeLineAmongRows", "40\n" + std::string(1 << 20, 'x') + "\n60\n",
                       DutyLogOutcome::Binned, 3},
        HostileLogCase{"onlyDelimiters", ";;;\n;;;\n", DutyLogOutcome::NoValueColumn, 0},
        HostileLogCase{"mixedDelimiters",
                       "2026-03-01 00:00;40\n2026-03-01 00:15,50\n"
                       "2026-03-01 00:30;60\n2026-03-01 00:45;60\n",
                       DutyLogOutcome::Binned, 4},
        HostileLogCase{"hugeNumbers", "1e308\n-1e308\n1e999\n", DutyLogOutcome::Binned, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DutyLogImport, RandomBytesEndWithAnOutcomeAndCounts) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    const DutyLogImport import = FromText(RandomBytes(300000, seed));
    const DutyLogCounts& counts = import.Result.Counts;
    // Whatever the bytes, every counted row is either used or skipped, and a failure text exists
    // exactly when the import failed.
    EXPECT_EQ(counts.Rows, counts.Used + counts.Skipped);
    EXPECT_EQ(import.Ok(), DutyLogFailureText(import).empty());
  }
}

TEST(DutyLogImport, RefusesFoldersAndMissingFilesWithTheReason) {
  // A folder is refused with a fixed message. For a missing file, the text carries the system's
  // own error message.
  const DutyLogImport folder = ImportDutyLog(kLogs, Request());
  EXPECT_EQ(folder.Outcome, DutyLogOutcome::CannotRead);
  EXPECT_EQ(DutyLogFailureText(folder), "the log cannot be read: it is a folder");
  const DutyLogImport missing = ImportDutyLog(kLogs + "no-such-log.csv", Request());
  EXPECT_EQ(missing.Outcome, DutyLogOutcome::CannotRead);
  EXPECT_NE(DutyLogFailureText(missing).find("No such file"), std::string::npos);
}

TEST(DutyLogImport, StopsWhenTheProgressSaysSo) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "50\n";
  std::istringstream in(text);
  double last = 0;
  // The callback receives how far the import has come, and returning false stops the import. last
  // must be above zero, so at least one report came before the cancel.
  const DutyLogImport import = ImportDutyLog(in, text.size(), Request(), [&last](double done) {
    last = done;
    return false;
  });
  EXPECT_EQ(import.Outcome, DutyLogOutcome::Cancelled);
  EXPECT_GT(last, 0);
}

}  // namespace
}  // namespace kavro
