#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "calc/duty_log_binning.h"
#include "storage/duty_log_format.h"

namespace kavro {

// One data row of a log: its value and time stamp, or why it cannot be used.
struct LogRecord {
  long Line = 0;
  std::optional<LogRowFault> Fault;
  std::int64_t TimeMs = 0;  // without a time column 0
  double Value = 0;
};

// Reads the data rows of a log stream in its format, one at a time, in bounded memory: the
// header row and empty lines are passed over.
class DutyLogReader {
 public:
  DutyLogReader(std::istream& in, const LogFormat& format, const LogColumns& columns);

  // The next data row; false at the end of the stream.
  bool Next(LogRecord& record);
  std::uint64_t BytesRead() const { return lines_.BytesRead(); }

 private:
  LogFormat format_;
  LogColumns columns_;
  LogLineSource lines_;
  bool headerPending_;
  std::vector<std::string_view> fields_;
  std::string storage_;
};

}  // namespace kavro
