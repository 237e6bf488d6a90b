// Reads arbitrary bytes as a logged trend: detecting its format, previewing it and binning it
// must never crash or hang, and the counts must add up, whatever the bytes hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "storage/duty_log_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kavro;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the settings, so that every kind and column choice is reached.
  const unsigned choice = size > 0 ? data[0] : 0;
  DutyLogRequest request;
  request.Settings.Kind = static_cast<LogValueKind>(choice % 4);
  request.Settings.DesignFlow = 1000;
  request.Settings.StoppedLevel = (choice >> 2) % 3;
  if (choice & 0x10) request.Settings.GapLimitHours = 0.25;
  if (choice & 0x20) request.TimeColumn = ParseLogColumnChoice("none");
  if (choice & 0x40) request.ValueColumn = ParseLogColumnChoice("2");
  request.BandFlowPercent = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

  PreviewLog(bytes, true, {}, 20);
  std::istringstream in(bytes);
  const DutyLogImport import = ImportDutyLog(in, size, request);
  const DutyLogCounts& counts = import.Result.Counts;
  if (counts.Rows != counts.Used + counts.Skipped) std::abort();
  if (import.Ok()) {
    int total = 0;
    for (const int share : import.Result.TimePercent) total += share;
    if (total != 100) std::abort();
  }
  return 0;
}
