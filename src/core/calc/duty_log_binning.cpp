/*
 * Turns a log of fan or pump values into duty-band time shares. LogFlowPercent turns each value
 * into percent of design flow, and DutyBandOf picks its band. DutyLogBinning weighs each sample by
 * the time until the next accepted one, or by one without time stamps, and keeps stopped values
 * and gaps apart. Finish converts the weights to hours and to whole percentages through
 * WholePercentShares. LogIntervalMedian can read the same time stamps to give
 * AutomaticGapLimitHours. A binning holds the previous sample as pending until the next row
 * arrives, so rows must be added in file order.
 */
#include "calc/duty_log_binning.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kavro {

namespace {

constexpr double kMillisecondsPerHour = 3600.0 * 1000.0;
constexpr std::size_t kMostIntervalBins = 4096;
constexpr double kGapLimitMedians = 10;

// A flow computed by a division may miss a band's whole percentage in the last bit.
bool NotBelow(int bandPercent, double flowPercent) {
  // The tolerance scales with the flow. Band 50 still holds a flow of 50.0000000001, since 50 +
  // 5e-8 is not below it.
  return bandPercent + 1e-9 * std::max(1.0, std::abs(flowPercent)) >= flowPercent;
}

}  // namespace

bool CanConvertToFlow(const DutyLogSettings& settings) {
  switch (settings.Kind) {
    // Percentage kinds always convert; Flow needs a positive finite design flow and Frequency a
    // positive finite base frequency, since LogFlowPercent divides by them.
    case LogValueKind::Flow: return std::isfinite(settings.DesignFlow) && settings.DesignFlow > 0;
    case LogValueKind::Frequency:
      return std::isfinite(settings.BaseFrequency) && settings.BaseFrequency > 0;
    default: return true;
  }
}

double LogFlowPercent(double value, const DutyLogSettings& settings) {
  switch (settings.Kind) {
    // For example, 40 with a design flow of 80 gives 50 percent; 25 Hz of a 50 Hz base also gives
    // 50. Percentage kinds pass the value through unchanged.
    case LogValueKind::Flow: return value * 100.0 / settings.DesignFlow;
    case LogValueKind::Frequency: return value * 100.0 / settings.BaseFrequency;
    default: return value;
  }
}

int DutyBandOf(double flowPercent, const std::array<int, kDutyBands>& bandFlowPercent) {
  // The strict comparisons keep the first band on ties. For bands 10..100 in steps of 10, a flow
  // of 55 chooses the band of 60, and a flow of 120 chooses the band of 100.
  int chosen = -1, largest = 0;
  for (int band = 0; band < kDutyBands; ++band) {
    const int percent = bandFlowPercent[band];
    if (percent > bandFlowPercent[largest]) largest = band;
    if (NotBelow(percent, flowPercent) && (chosen < 0 || percent < bandFlowPercent[chosen])) {
      chosen = band;
    }
  }
  return chosen < 0 ? largest : chosen;
}

std::array<int, kDutyBands> WholePercentShares(const std::array<double, kDutyBands>& weights) {
  std::array<int, kDutyBands> shares{};
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  // A total that is zero, negative, NaN or infinite gives all-zero shares.
  if (!(total > 0) || !std::isfinite(total)) return shares;
  std::array<double, kDutyBands> remainders{};
  int given = 0;
  for (int band = 0; band < kDutyBands; ++band) {
    // For example, three equal weights give 33.33 each: shares 33, 33, 33 with 1 point missing.
    // The remainders and weights tie, and stable_sort keeps the lower band first, so band 0 gets
    // 34.
    const double exact = weights[band] * 100.0 / total;
    shares[band] = static_cast<int>(std::floor(exact));
    // Remainders equal but for rounding noise count as equal.
    remainders[band] = std::round((exact - shares[band]) * 1e9) / 1e9;
    given += shares[band];
  }
  std::array<int, kDutyBands> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (remainders[a] != remainders[b]) return remainders[a] > remainders[b];
    return weights[a] > weights[b];
  });
  // Rounding down loses less than one point per band, so the missing points never exceed the
  // number of bands.
  for (int i = 0; given < 100 && i < kDutyBands; ++i, ++given) ++shares[order[i]];
  return shares;
}

const char* LogRowFaultText(LogRowFault fault) {
  switch (fault) {
    case LogRowFault::LineTooLong: return "line too long";
    case LogRowFault::MissingValue: return "no value";
    case LogRowFault::NotANumber: return "value is not a number";
    case LogRowFault::MissingTime: return "no time stamp";
    case LogRowFault::NotATime: return "time stamp not recognised";
    case LogRowFault::TimeRepeated: return "time stamp repeated";
    case LogRowFault::TimeBackwards: return "time stamp earlier than the row before";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

double DutyLogResult::RunningShare() const {
  const double covered = RunningWeight + StoppedWeight;
  // Zero when no weight was covered at all.
  return covered > 0 ? RunningWeight / covered : 0;
}

void LogIntervalMedian::Add(std::int64_t timeMs) {
  // A time stamp that is not after the last does not replace it, just as a skipped row does not
  // become the pending sample in DutyLogBinning.
  if (last_ && timeMs <= *last_) return;
  if (last_) {
    const std::int64_t interval = timeMs - *last_;
    // The interval is counted at the start of its bin; with width 1 this is the exact interval.
    ++counts_[interval / binWidth_ * binWidth_];
    ++total_;
    // Too many different intervals: twice as wide bins, so that the memory stays bounded.
    if (counts_.size() > kMostIntervalBins) {
      // For example, when width 1 becomes 2, intervals 2 and 3 both land in bin 2.
      binWidth_ *= 2;
      std::map<std::int64_t, std::uint64_t> wider;
      for (const auto& [start, count] : counts_) wider[start / binWidth_ * binWidth_] += count;
      counts_ = std::move(wider);
    }
  }
  last_ = timeMs;
}

std::optional<double> LogIntervalMedian::MedianMs() const {
  if (total_ == 0) return std::nullopt;
  // The middle interval, or the mean of the two middle ones.
  const std::uint64_t low = (total_ - 1) / 2, high = total_ / 2;
  std::optional<double> lowValue;
  std::uint64_t seen = 0;
  for (const auto& [start, count] : counts_) {
    seen += count;
    if (!lowValue && seen > low) lowValue = static_cast<double>(start);
    if (seen > high) return (*lowValue + static_cast<double>(start)) / 2;
  }
  return std::nullopt;
}

std::optional<double> AutomaticGapLimitHours(const LogIntervalMedian& median) {
  const auto ms = median.MedianMs();
  if (!ms) return std::nullopt;
  // For example, a median of 60000 ms gives 10 × 60000 / 3600000 ≈ 0.167 hours.
  return kGapLimitMedians * *ms / kMillisecondsPerHour;
}

DutyLogBinning::DutyLogBinning(const DutyLogSettings& settings,
                               const std::array<int, kDutyBands>& bandFlowPercent, bool timed)
    : settings_(settings), bandFlowPercent_(bandFlowPercent) {
  result_.Timed = timed;
  // Without a positive limit in the settings, or without time stamps, no interval counts as a gap
  // and GapLimitHours stays 0.
  if (timed && settings.GapLimitHours && *settings.GapLimitHours > 0) {
    result_.GapLimitHours = *settings.GapLimitHours;
    // Time stamps are whole milliseconds; so is the limit, exactly ten medians included.
    gapLimitMs_ = std::round(*settings.GapLimitHours * kMillisecondsPerHour);
  }
}

void DutyLogBinning::Skip(long line, LogRowFault fault) {
  ++result_.Counts.Rows;
  ++result_.Counts.Skipped;
  // Every skipped row is counted, but only the first kKeptSkippedRows are kept with their line and
  // reason.
  if (result_.FirstSkipped.size() < kKeptSkippedRows) result_.FirstSkipped.push_back({line, fault});
}

void DutyLogBinning::Credit(const Sample& sample, double weight) {
  coveredWeight_ += weight;
  // Band -1 marks a stopped sample, whose weight goes to the stopped time instead of a band.
  if (sample.Band < 0) {
    result_.StoppedWeight += weight;
  } else {
    result_.BandWeight[sample.Band] += weight;
    result_.RunningWeight += weight;
  }
}

void DutyLogBinning::Add(long line, std::int64_t timeMs, double value) {
  // Only the pending sample, the last accepted one, is compared; a skipped row is neither counted
  // as used nor made pending.
  if (result_.Timed && pending_ && timeMs <= pending_->TimeMs) {
    Skip(line, timeMs == pending_->TimeMs ? LogRowFault::TimeRepeated : LogRowFault::TimeBackwards);
    return;
  }
  ++result_.Counts.Rows;
  ++result_.Counts.Used;
  // The stopped test uses the raw value in the log's own unit, before it is turned into a flow
  // percentage.
  const Sample sample{timeMs, value <= settings_.StoppedLevel
                                  ? -1
                                  : DutyBandOf(LogFlowPercent(value, settings_), bandFlowPercent_)};
  if (!result_.Timed) {
    Credit(sample, 1);
    return;
  }
  if (pending_) {
    // The interval is credited to the earlier, pending sample. For example, samples at 0 and 60000
    // ms give the first one 60000 ms. A gap credits neither sample, but the new sample still
    // becomes pending.
    const double interval = static_cast<double>(timeMs - pending_->TimeMs);
    if (gapLimitMs_ && interval > *gapLimitMs_) {
      ++result_.Counts.Gaps;
    } else {
      // Whole milliseconds add up exactly; they become hours at the end.
      Credit(*pending_, interval);
    }
  }
  // The last sample stays pending and is never credited.
  pending_ = sample;
}

DutyLogResult DutyLogBinning::Finish() const {
  DutyLogResult result = result_;
  // Shares and percentages are taken from the millisecond weights; converting to hours afterwards
  // leaves the ratios unchanged.
  result.Counts.StoppedShare = coveredWeight_ > 0 ? result.StoppedWeight / coveredWeight_ : 0;
  result.TimePercent = WholePercentShares(result.BandWeight);
  if (result.Timed) {
    result.Counts.HoursCovered = coveredWeight_ / kMillisecondsPerHour;
    for (double& weight : result.BandWeight) weight /= kMillisecondsPerHour;
    result.RunningWeight /= kMillisecondsPerHour;
    result.StoppedWeight /= kMillisecondsPerHour;
  }
  return result;
}

}  // namespace kavro
