#include "calc/duty_log_binning.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace kavro {
namespace {

using Bands = std::array<int, kDutyBands>;
constexpr Bands kDefaultFlows{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::int64_t kMinute = 60 * 1000;

struct Row {
  double Minutes;  // time stamp
  double Value;
};

DutyLogResult Bin(const std::vector<Row>& rows, DutyLogSettings settings = {}, bool timed = true,
                  const Bands& flows = kDefaultFlows) {
  DutyLogBinning binning(settings, flows, timed);
  long line = 1;
  for (const Row& row : rows) {
    binning.Add(++line, static_cast<std::int64_t>(row.Minutes * kMinute), row.Value);
  }
  return binning.Finish();
}

// Band time shares written band 0 (10 %) first, as the data model keeps them.
struct BinningCase {
  const char* name;
  std::vector<Row> rows;
  DutyLogSettings settings;
  bool timed;
  Bands timePercent;
  long gaps;
  double hoursCovered;
  double stoppedShare;
};

class DutyLogBinningTable : public testing::TestWithParam<BinningCase> {};

TEST_P(DutyLogBinningTable, GivesTheHandComputedShares) {
  const BinningCase& c = GetParam();
  const DutyLogResult result = Bin(c.rows, c.settings, c.timed);
  EXPECT_EQ(result.TimePercent, c.timePercent);
  EXPECT_EQ(std::accumulate(result.TimePercent.begin(), result.TimePercent.end(), 0), 100);
  EXPECT_EQ(result.Counts.Rows, static_cast<long>(c.rows.size()));
  EXPECT_EQ(result.Counts.Used, static_cast<long>(c.rows.size()));
  EXPECT_EQ(result.Counts.Gaps, c.gaps);
  EXPECT_DOUBLE_EQ(result.Counts.HoursCovered, c.hoursCovered);
  EXPECT_DOUBLE_EQ(result.Counts.StoppedShare, c.stoppedShare);
}

DutyLogSettings WithGapLimit(double hours) {
  DutyLogSettings settings;
  settings.GapLimitHours = hours;
  return settings;
}

DutyLogSettings Stopped(double level) {
  DutyLogSettings settings;
  settings.StoppedLevel = level;
  return settings;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Logs, DutyLogBinningTable,
    testing::Values(
        // 15 minutes each to 50 %, 50 %, 80 %, 100 %; the last sample has no interval.
        BinningCase{"equalIntervals",
                    {{0, 45}, {15, 45}, {30, 75}, {45, 100}, {60, 20}},
                    {}, true, {0, 0, 0, 0, 50, 0, 0, 25, 0, 25}, 0, 1.0, 0},
        // 10, 30 and 60 minutes: 10 %, 30 %, 60 % of 100 minutes.
        BinningCase{"unequalIntervals",
                    {{0, 30}, {10, 60}, {40, 90}, {100, 50}},
                    {}, true, {0, 0, 10, 0, 0, 30, 0, 0, 60, 0}, 0, 100.0 / 60, 0},
        // The five hours after 00:45 are past the 2.5 h limit: 45 min at 50 %, 30 min at 70 %.
        BinningCase{"gapLeftOut",
                    {{0, 50}, {15, 50}, {30, 50}, {45, 70}, {345, 70}, {360, 70}, {375, 70}},
                    WithGapLimit(2.5), true, {0, 0, 0, 0, 60, 0, 40, 0, 0, 0}, 1, 1.25, 0},
        // An interval exactly at the limit is no gap.
        BinningCase{"intervalAtTheLimit",
                    {{0, 50}, {150, 70}, {165, 70}},
                    WithGapLimit(2.5), true, {0, 0, 0, 0, 91, 0, 9, 0, 0, 0}, 0, 2.75, 0},
        // 30 of 120 minutes stopped (at or below 5): shares of the 90 running minutes.
        BinningCase{"stoppedTime",
                    {{0, 5}, {30, 40}, {60, 3}, {60.5, 80}, {120, 60}},
                    Stopped(5), true, {0, 0, 0, 34, 0, 0, 0, 66, 0, 0}, 0, 2.0, 30.5 / 120},
        // Without time stamps every sample weighs one: three running bands of a third each,
        // the missing point to the lowest band; half the samples stopped.
        BinningCase{"untimedEqualWeights",
                    {{0, 0}, {0, 0}, {0, 50}, {0, 100}, {0, -1}, {0, 55}},
                    {}, false, {0, 0, 0, 0, 34, 33, 0, 0, 0, 33}, 0, 0, 0.5},
        // Above the largest band's flow: into that band.
        BinningCase{"aboveFullFlow",
                    {{0, 120}, {0, 100.5}, {0, 95}, {0, 10}},
                    {}, false, {25, 0, 0, 0, 0, 0, 0, 0, 0, 75}, 0, 0, 0},
        // Seven equal shares of 14 2/7: 98 whole points, the two left to the lowest bands.
        BinningCase{"roundedToExactlyHundred",
                    {{0, 10}, {0, 20}, {0, 30}, {0, 40}, {0, 50}, {0, 60}, {0, 70}},
                    {}, false, {15, 15, 14, 14, 14, 14, 14, 0, 0, 0}, 0, 0, 0},
        // 1/6, 1/6, 2/3 by time: equal remainders of 2/3, so the two missing points go to the
        // larger weight, then to the lower band: 17, 16, 67.
        BinningCase{"equalRemainders",
                    {{0, 15}, {10, 25}, {20, 85}, {60, 85}},
                    {}, true, {0, 17, 16, 0, 0, 0, 0, 0, 67, 0}, 0, 1.0, 0},
        // 35.5, 33.25, 31.25 by time: the point goes to the largest remainder, 0.5.
        BinningCase{"largestRemainder",
                    {{0, 15}, {35.5, 25}, {68.75, 35}, {100, 35}},
                    {}, true, {0, 36, 33, 31, 0, 0, 0, 0, 0, 0}, 0, 100.0 / 60, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct KindCase {
  const char* name;
  LogValueKind kind;
  double value;
  int band;
};

class DutyLogValueKinds : public testing::TestWithParam<KindCase> {};

TEST_P(DutyLogValueKinds, TurnValuesIntoFlowBands) {
  const KindCase& c = GetParam();
  DutyLogSettings settings;
  settings.Kind = c.kind;
  settings.DesignFlow = 67596;
  settings.BaseFrequency = 50;
  ASSERT_TRUE(CanConvertToFlow(settings));
  EXPECT_EQ(DutyBandOf(LogFlowPercent(c.value, settings), kDefaultFlows), c.band);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, DutyLogValueKinds,
    testing::Values(KindCase{"percentOnABand", LogValueKind::PercentOfDesignFlow, 50, 4},
                    KindCase{"percentBetween", LogValueKind::PercentOfDesignFlow, 50.01, 5},
                    KindCase{"flowHalfDesign", LogValueKind::Flow, 33798, 4},
                    KindCase{"flowSixtyPercent", LogValueKind::Flow, 67596 * 0.6, 5},
                    KindCase{"flowAboveDesign", LogValueKind::Flow, 80000, 9},
                    KindCase{"speedPercent", LogValueKind::PercentOfSpeed, 61, 6},
                    KindCase{"hertzOnABand", LogValueKind::Frequency, 30, 5},
                    KindCase{"hertzBetween", LogValueKind::Frequency, 30.5, 6},
                    KindCase{"hertzAboveBase", LogValueKind::Frequency, 55, 9},
                    KindCase{"belowTheLowestBand", LogValueKind::PercentOfDesignFlow, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(DutyLogValueKinds, NeedADesignFlowOrABaseFrequency) {
  DutyLogSettings settings;
  settings.Kind = LogValueKind::Flow;
  settings.DesignFlow = 0;
  EXPECT_FALSE(CanConvertToFlow(settings));
  settings.Kind = LogValueKind::Frequency;
  settings.BaseFrequency = -50;
  EXPECT_FALSE(CanConvertToFlow(settings));
}

TEST(DutyBandOf, TakesThePanelsOwnFlowsInAnyOrder) {
  const Bands flows{95, 15, 25, 35, 45, 55, 65, 75, 85, 85};
  EXPECT_EQ(DutyBandOf(50, flows), 5);  // 55 %
  EXPECT_EQ(DutyBandOf(80, flows), 8);  // the first of the two 85 % bands
  EXPECT_EQ(DutyBandOf(99, flows), 0);  // above every band: the largest, 95 %
  EXPECT_EQ(DutyBandOf(15, flows), 1);
}

TEST(DutyLogBinning, SkipsRepeatedAndEarlierTimeStampsAndKeepsTheFirstFew) {
  DutyLogBinning binning({}, kDefaultFlows, true);
  binning.Add(2, 0, 50);
  binning.Add(3, 0, 60);  // repeated
  binning.Add(4, 15 * kMinute, 50);
  binning.Add(5, 10 * kMinute, 90);  // earlier than the row before
  for (long line = 6; line < 12; ++line) binning.Skip(line, LogRowFault::NotANumber);
  binning.Add(12, 30 * kMinute, 70);
  const DutyLogResult result = binning.Finish();
  EXPECT_EQ(result.Counts.Rows, 11);
  EXPECT_EQ(result.Counts.Used, 3);
  EXPECT_EQ(result.Counts.Skipped, 8);
  ASSERT_EQ(result.FirstSkipped.size(), kKeptSkippedRows);
  EXPECT_EQ(result.FirstSkipped[0].Line, 3);
  EXPECT_EQ(result.FirstSkipped[0].Fault, LogRowFault::TimeRepeated);
  EXPECT_EQ(result.FirstSkipped[1].Fault, LogRowFault::TimeBackwards);
  EXPECT_EQ(result.FirstSkipped[4].Line, 8);
  EXPECT_EQ(result.TimePercent[4], 100);
  EXPECT_DOUBLE_EQ(result.Counts.HoursCovered, 0.5);
}

TEST(DutyLogBinning, AllStoppedOrASingleSampleIsNotUsable) {
  EXPECT_FALSE(Bin({{0, 0}, {15, 0}, {30, 0}}).Usable());
  EXPECT_FALSE(Bin({{0, 50}}).Usable());
  const DutyLogResult stopped = Bin({{0, 0}, {15, 0}, {30, 0}});
  EXPECT_DOUBLE_EQ(stopped.Counts.StoppedShare, 1.0);
  EXPECT_EQ(stopped.TimePercent, Bands{});
}

TEST(WholePercentShares, TotalExactlyHundredForAnyWeights) {
  const std::vector<std::array<double, kDutyBands>> cases = {
      {1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
      {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
      {1e-9, 1e-9, 1e9, 0, 0, 0, 0, 0, 0, 3},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 7}};
  for (const auto& weights : cases) {
    const auto shares = WholePercentShares(weights);
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 100);
    for (int band = 0; band < kDutyBands; ++band) {
      EXPECT_LE(std::abs(shares[band] - weights[band] * 100 /
                                            std::accumulate(weights.begin(), weights.end(), 0.0)),
                1.0);
    }
  }
  EXPECT_EQ(WholePercentShares({}), Bands{});
}

TEST(LogIntervalMedian, IsTheMiddleIntervalOfRisingTimeStamps) {
  LogIntervalMedian median;
  EXPECT_FALSE(median.MedianMs());
  for (const std::int64_t minute : {0, 15, 30, 45, 345, 360, 375}) median.Add(minute * kMinute);
  median.Add(360 * kMinute);  // earlier: left out, as the binning leaves it out
  EXPECT_DOUBLE_EQ(*median.MedianMs(), 15.0 * kMinute);
  EXPECT_DOUBLE_EQ(*AutomaticGapLimitHours(median), 2.5);

  LogIntervalMedian even;
  for (const std::int64_t minute : {0, 1, 3, 6, 10}) even.Add(minute * kMinute);
  EXPECT_DOUBLE_EQ(*even.MedianMs(), 2.5 * kMinute);  // intervals 1, 2, 3, 4
}

TEST(LogIntervalMedian, StaysNearTheMedianWithEveryIntervalDifferent) {
  LogIntervalMedian median;
  std::int64_t time = 0;
  // 100,000 intervals of 1..100,000 ms in a scrambled order: the median is about 50,000 ms.
  for (std::int64_t i = 0; i < 100000; ++i) {
    time += 1 + (i * 7919) % 100000;
    median.Add(time);
  }
  EXPECT_NEAR(*median.MedianMs(), 50000.0, 50000.0 * 0.05);
}

}  // namespace
}  // namespace kavro
