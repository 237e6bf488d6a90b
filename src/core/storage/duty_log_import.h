#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>

#include "calc/duty_log_binning.h"
#include "storage/duty_log_format.h"

namespace kavro {

// A log to turn into a duty cycle, and how to read it.
struct DutyLogRequest {
  LogFormatChoice Format;
  LogColumnChoice TimeColumn;
  LogColumnChoice ValueColumn;
  DutyLogSettings Settings;
  std::array<int, kDutyBands> BandFlowPercent{};  // the duty panel's flows
};

enum class DutyLogOutcome {
  Binned,
  CannotRead,     // no such file, not a regular file, no permission, a read error
  NoSuchColumn,   // a column named or numbered that the log does not have
  NoValueColumn,  // no column of numbers found
  CannotConvert,  // flow without a design flow, frequency without a base frequency
  NoUsableRows,   // nothing left to bin, or nothing running
  Cancelled,
};

struct DutyLogImport {
  DutyLogOutcome Outcome = DutyLogOutcome::Binned;
  std::string SystemError;  // CannotRead: the system's reason
  LogPreview Preview;       // the format as read
  LogColumns Columns;       // the columns used
  DutyLogResult Result;

  bool Ok() const { return Outcome == DutyLogOutcome::Binned; }
};

// Told the fraction done now and then; answers false to stop.
using DutyLogProgress = std::function<bool(double fraction)>;

// The first bytes of a log for its format and a preview.
inline constexpr std::size_t kLogHeadBytes = 64 * 1024;

struct LogHead {
  bool Read = false;
  std::string Error;  // when not read
  std::string Bytes;
  bool Whole = false;  // the file ends within Bytes
  std::uint64_t Size = 0;
};

// Reads the head of the file at `path` (UTF-8); refuses anything but a regular file, which
// could block (a FIFO) or never end (a device).
LogHead ReadLogHead(const std::string& path);

// Reads and bins the log at `path` in bounded memory: once for the median interval when the
// gap limit is automatic and the rows have time stamps, once more for the bands.
DutyLogImport ImportDutyLog(const std::string& path, const DutyLogRequest& request,
                            const DutyLogProgress& progress = {});

// The same for a log in a seekable stream of `size` bytes.
DutyLogImport ImportDutyLog(std::istream& in, std::uint64_t size, const DutyLogRequest& request,
                            const DutyLogProgress& progress = {});

// Why a log was not binned, in English, for error output.
std::string DutyLogFailureText(const DutyLogImport& import);

}  // namespace kavro
