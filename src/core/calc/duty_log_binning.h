#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "model/calculation_results.h"

namespace kavro {

// What the logged value means.
enum class LogValueKind {
  PercentOfDesignFlow,
  Flow,            // in the analysis's flow unit, divided by the design flow
  PercentOfSpeed,  // flow is proportional to speed (fan and pump laws)
  Frequency,       // drive output in Hz, divided by the base frequency
};

struct DutyLogSettings {
  LogValueKind Kind = LogValueKind::PercentOfDesignFlow;
  double DesignFlow = 0;      // Flow: the design flow, in the unit of the log
  double BaseFrequency = 50;  // Frequency: Hz at full speed
  double StoppedLevel = 0;    // in the log's own unit: a value at or below it is no running
  std::optional<double> GapLimitHours;  // unset: ten times the median interval
};

// False when the kind cannot give a flow: no design flow, no base frequency.
bool CanConvertToFlow(const DutyLogSettings& settings);

// The flow of a logged value in percent of design flow.
double LogFlowPercent(double value, const DutyLogSettings& settings);

// The band a flow falls into: the one with the smallest flow percentage not below it (the first
// of equal ones); a flow above every band's goes into the band with the largest.
int DutyBandOf(double flowPercent, const std::array<int, kDutyBands>& bandFlowPercent);

// Whole percentages of `weights` that total exactly 100: each share rounded down, then the
// missing points to the largest remainders (ties: the larger weight, then the lower band).
// All zero when the weights are.
std::array<int, kDutyBands> WholePercentShares(const std::array<double, kDutyBands>& weights);

// Why a row of a log was left out.
enum class LogRowFault {
  LineTooLong,
  MissingValue,
  NotANumber,
  MissingTime,
  NotATime,
  TimeRepeated,
  TimeBackwards,
};

// The reason in English, for error output.
const char* LogRowFaultText(LogRowFault fault);

struct SkippedLogRow {
  long Line = 0;
  LogRowFault Fault = LogRowFault::NotANumber;
};

// How many skipped rows are kept to be shown.
inline constexpr std::size_t kKeptSkippedRows = 5;

struct DutyLogCounts {
  long Rows = 0;            // data rows read (empty lines and the header row not counted)
  long Used = 0;            // rows that gave a sample
  long Skipped = 0;         // rows left out, for a reason
  long Gaps = 0;            // intervals longer than the gap limit, left out
  double HoursCovered = 0;  // time between the samples without the gaps; 0 without time stamps
  double StoppedShare = 0;  // of the covered time (of the samples without time stamps)
};

struct DutyLogResult {
  DutyLogCounts Counts;
  std::vector<SkippedLogRow> FirstSkipped;
  bool Timed = false;
  double GapLimitHours = 0;  // 0: no limit applied
  // Running time per band: hours with time stamps, samples without.
  std::array<double, kDutyBands> BandWeight{};
  double RunningWeight = 0;
  double StoppedWeight = 0;
  std::array<int, kDutyBands> TimePercent{};  // total 100 when Usable

  bool Usable() const { return RunningWeight > 0; }
  // The share of the covered time (of the samples) the fan or pump was running.
  double RunningShare() const;
};

// The median of the intervals between rising time stamps, in bounded memory: intervals are
// counted exactly while there are at most 4096 different ones, then in ever wider bins.
class LogIntervalMedian {
 public:
  // Time stamps in file order; one not after the last is left out, as the binning does.
  void Add(std::int64_t timeMs);
  std::optional<double> MedianMs() const;

 private:
  std::map<std::int64_t, std::uint64_t> counts_;
  std::uint64_t total_ = 0;
  std::int64_t binWidth_ = 1;
  std::optional<std::int64_t> last_;
};

// The default gap limit: ten times the median interval.
std::optional<double> AutomaticGapLimitHours(const LogIntervalMedian& median);

// Bins the samples of a log, row by row in file order, into the duty bands. With time stamps
// each sample weighs the time until the next one; an interval longer than the gap limit is left
// out and counted; the last sample has no interval. Without time stamps each sample weighs one.
class DutyLogBinning {
 public:
  DutyLogBinning(const DutyLogSettings& settings,
                 const std::array<int, kDutyBands>& bandFlowPercent, bool timed);

  void Skip(long line, LogRowFault fault);
  // A row's value with its time stamp (ignored without time stamps); a time stamp not after
  // the one before skips the row.
  void Add(long line, std::int64_t timeMs, double value);
  DutyLogResult Finish() const;

 private:
  struct Sample {
    std::int64_t TimeMs;
    int Band;  // -1 when stopped
  };
  void Credit(const Sample& sample, double weight);

  DutyLogSettings settings_;
  std::array<int, kDutyBands> bandFlowPercent_;
  std::optional<double> gapLimitMs_;
  DutyLogResult result_;
  double coveredWeight_ = 0;
  std::optional<Sample> pending_;
};

}  // namespace kavro
