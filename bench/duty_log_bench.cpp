// A year of one-minute samples (525,600 rows, about 14 MB) read and binned into the duty bands:
// with the gap limit found from the median interval (two passes) and with a given one (one).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "storage/duty_log_import.h"

namespace kavro {
namespace {

// Written once, line by line, and removed at exit.
class YearLog {
 public:
  // Writes 365 days of 1440 minutes after one header line, 525,600 CRLF rows in all. The minute
  // counter runs across the whole year, so the sine load keeps changing from day to day.
  YearLog() {
    path_ = std::filesystem::temp_directory_path() /
            ("kavro-duty-log-bench-" + std::to_string(getpid()) + ".csv");
    std::ofstream out(path_, std::ios::binary);
    out << "Timestamp,Flow (%)\r\n";
    constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char line[64];
    int minute = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
        for (int ofDay = 0; ofDay < 1440; ++ofDay, ++minute) {
          // Stopped from midnight to six, then a slowly changing load.
          const double flow =
              ofDay < 360 ? 0.0 : 60 + 30 * std::sin(minute * 0.001) + 5 * std::sin(minute * 0.37);
          std::snprintf(line, sizeof line, "2026-%02d-%02d %02d:%02d:00,%.2f\r\n", month, day,
                        ofDay / 60, ofDay % 60, flow);
          out << line;
        }
      }
    }
  }
  ~YearLog() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }
  std::uintmax_t Bytes() const { return std::filesystem::file_size(path_); }

 private:
  std::filesystem::path path_;
};

// Built on first call and shared by both benchmarks, so the file is written once per process; the
// static's destructor removes it at exit.
const YearLog& Log() {
  static const YearLog log;
  return log;
}

// Returns the process's resident high-water mark, taking ru_maxrss as kilobytes as Linux reports
// it; 2,048,000 gives 2000 MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void ReadAndBin(benchmark::State& run, bool automaticGapLimit) {
  const YearLog& log = Log();
  DutyLogRequest request;
  request.BandFlowPercent = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  // Left unset in the automatic case, where the gap limit is found from the median interval; here
  // it is fixed at half an hour.
  if (!automaticGapLimit) request.Settings.GapLimitHours = 0.5;
  // Read after Log(), so writing the file is not counted. The high-water mark only grows, so the
  // difference shows only how far the imports pushed it above the earlier peak.
  const double peakBefore = PeakMegabytes();
  DutyLogImport import;
  for (auto _ : run) {
    import = ImportDutyLog(log.Path(), request);
    benchmark::DoNotOptimize(import.Result.TimePercent);
  }
  if (!import.Ok()) run.SkipWithError(DutyLogFailureText(import).c_str());
  run.counters["rows"] = static_cast<double>(import.Result.Counts.Rows);
  run.counters["file_MB"] = log.Bytes() / 1e6;
  // An iteration-invariant rate multiplies the file size by the iteration count and divides by the
  // elapsed time, giving megabytes read per second.
  run.counters["MB_per_s"] = benchmark::Counter(static_cast<double>(log.Bytes()) * 1e-6,
                                                benchmark::Counter::kIsIterationInvariantRate);
  run.counters["peak_growth_MB"] = PeakMegabytes() - peakBefore;
}

void BM_YearOfMinutesAutomaticGapLimit(benchmark::State& run) { ReadAndBin(run, true); }
void BM_YearOfMinutesGivenGapLimit(benchmark::State& run) { ReadAndBin(run, false); }

BENCHMARK(BM_YearOfMinutesAutomaticGapLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfMinutesGivenGapLimit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavro
