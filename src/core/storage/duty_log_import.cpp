/*
 * Imports a duty log in bounded memory. The head settles the format and columns through PreviewLog
 * and ResolveLogColumn; then DutyLogReader reads the stream from the start, first to collect time
 * stamps for an automatic gap limit when the rows are timed and no limit is set, then to feed
 * DutyLogBinning. The progress callback is told the fraction done every 8192 rows and can stop
 * either pass. Each exit sets Outcome, which DutyLogFailureText puts into English.
 */
#include "storage/duty_log_import.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "storage/duty_log_reader.h"

namespace kavro {

namespace {

// Progress is told and the stop asked for every so many rows.
constexpr long kRowsPerProgress = 8192;

std::filesystem::path PathOf(const std::string& utf8) {
  // Building from std::u8string reads the bytes as UTF-8 on every platform rather than in the
  // narrow system encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Opens a regular file only; the reason in `error` otherwise.
bool OpenRegular(const std::string& path, std::ifstream& in, std::uint64_t& size,
                 std::string& error) {
  std::error_code code;
  const auto status = std::filesystem::status(PathOf(path), code);
  // A missing file becomes an error code so that `error` names the cause like any other failure.
  if (!code && status.type() == std::filesystem::file_type::not_found) {
    code = std::make_error_code(std::errc::no_such_file_or_directory);
  }
  if (code) {
    error = code.message();
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = std::filesystem::is_directory(status) ? "it is a folder" : "it is not a regular file";
    return false;
  }
  size = std::filesystem::file_size(PathOf(path), code);
  in.open(PathOf(path), std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

// `whole` is true when the file fit in the head or the read hit its end. The flags a short read
// leaves are cleared and the stream rewound, so the next read starts at byte 0.
std::string HeadOf(std::istream& in, std::uint64_t size, bool& whole) {
  std::string head(kLogHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  whole = head.size() >= size || in.eof();
  in.clear();
  in.seekg(0);
  return head;
}

// Runs `each` over the records of the stream, telling the progress between `from` and `to`;
// false when stopped.
template <typename Each>
bool ForEachRecord(std::istream& in, std::uint64_t size, const DutyLogImport& import,
                   const DutyLogProgress& progress, double from, double to, Each each) {
  // Each pass rewinds, so the second pass starts from the beginning again.
  in.clear();
  in.seekg(0);
  DutyLogReader reader(in, import.Preview.Format, import.Columns);
  LogRecord record;
  for (long count = 1; reader.Next(record); ++count) {
    each(record);
    if (progress && count % kRowsPerProgress == 0) {
      // The fraction read is capped at 1, and a size of 0 counts as done; with from 0, to 0.5 and
      // 40% read, 0.2 is told.
      const double done = size > 0 ? static_cast<double>(reader.BytesRead()) / size : 1.0;
      if (!progress(from + (to - from) * std::min(done, 1.0))) return false;
    }
  }
  return !in.bad();
}

}  // namespace

LogHead ReadLogHead(const std::string& path) {
  LogHead head;
  std::ifstream in;
  if (!OpenRegular(path, in, head.Size, head.Error)) return head;
  head.Bytes = HeadOf(in, head.Size, head.Whole);
  head.Read = !in.bad();
  if (!head.Read) head.Error = std::strerror(errno);
  return head;
}

DutyLogImport ImportDutyLog(const std::string& path, const DutyLogRequest& request,
                            const DutyLogProgress& progress) {
  std::ifstream in;
  std::uint64_t size = 0;
  DutyLogImport import;
  if (!OpenRegular(path, in, size, import.SystemError)) {
    import.Outcome = DutyLogOutcome::CannotRead;
    return import;
  }
  return ImportDutyLog(in, size, request, progress);
}

DutyLogImport ImportDutyLog(std::istream& in, std::uint64_t size, const DutyLogRequest& request,
                            const DutyLogProgress& progress) {
  DutyLogImport import;
  // Sets the outcome and returns a copy of the import so far; every exit goes through it.
  const auto fail = [&import](DutyLogOutcome outcome) {
    import.Outcome = outcome;
    return import;
  };
  bool whole = false;
  const std::string head = HeadOf(in, size, whole);
  if (in.bad()) {
    import.SystemError = std::strerror(errno);
    return fail(DutyLogOutcome::CannotRead);
  }
  import.Preview = PreviewLog(head, whole, request.Format, 1);
  // For example, "none" for the value column or an unknown header name fails here.
  if (!ResolveLogColumn(request.TimeColumn, import.Preview, true, import.Columns.Time) ||
      !ResolveLogColumn(request.ValueColumn, import.Preview, false, import.Columns.Value)) {
    return fail(DutyLogOutcome::NoSuchColumn);
  }
  if (!import.Columns.Value && import.Preview.Rows.empty()) {
    // No whole row in the head: an empty log, or one whose first line is too long to be one;
    // the rows then tell which.
    if (whole) return fail(DutyLogOutcome::NoUsableRows);
    import.Columns.Value = 0;
  }
  if (!import.Columns.Value) return fail(DutyLogOutcome::NoValueColumn);
  // A user's column number is checked only here: column 5 of a three-column log gives index 4 ≥ 3.
  // It is not checked when no field was seen, as after the fallback to column 0.
  if (*import.Columns.Value >= import.Preview.ColumnCount && import.Preview.ColumnCount > 0) {
    return fail(DutyLogOutcome::NoSuchColumn);
  }
  // Checked before reading, so an impossible conversion costs no pass over the file.
  if (!CanConvertToFlow(request.Settings)) return fail(DutyLogOutcome::CannotConvert);

  DutyLogSettings settings = request.Settings;
  const bool timed = import.Columns.Time.has_value();
  // Otherwise one pass carries the progress from 0 to 1.
  const bool twoPasses = timed && !settings.GapLimitHours;
  if (twoPasses) {
    LogIntervalMedian median;
    if (!ForEachRecord(in, size, import, progress, 0, 0.5, [&median](const LogRecord& record) {
          if (!record.Fault) median.Add(record.TimeMs);
        })) {
      return fail(in.bad() ? DutyLogOutcome::CannotRead : DutyLogOutcome::Cancelled);
    }
    // Only this copy gets the limit; the request stays unchanged.
    settings.GapLimitHours = AutomaticGapLimitHours(median);
  }
  DutyLogBinning binning(settings, request.BandFlowPercent, timed);
  if (!ForEachRecord(in, size, import, progress, twoPasses ? 0.5 : 0, 1,
                     [&binning](const LogRecord& record) {
                       if (record.Fault) {
                         // Faulty rows are still handed to the binning, with their line number and
                         // fault.
                         binning.Skip(record.Line, *record.Fault);
                       } else {
                         binning.Add(record.Line, record.TimeMs, record.Value);
                       }
                     })) {
    return fail(in.bad() ? DutyLogOutcome::CannotRead : DutyLogOutcome::Cancelled);
  }
  import.Result = binning.Finish();
  if (progress) progress(1.0);
  return fail(import.Result.Usable() ? DutyLogOutcome::Binned : DutyLogOutcome::NoUsableRows);
}

std::string DutyLogFailureText(const DutyLogImport& import) {
  const DutyLogCounts& counts = import.Result.Counts;
  switch (import.Outcome) {
    case DutyLogOutcome::Binned: return {};
    case DutyLogOutcome::CannotRead: return "the log cannot be read: " + import.SystemError;
    case DutyLogOutcome::NoSuchColumn: return "the log has no such column";
    case DutyLogOutcome::NoValueColumn: return "the log has no column of numbers";
    case DutyLogOutcome::CannotConvert:
      return "the values cannot be turned into flow: the design flow or the base frequency is "
             "missing";
    case DutyLogOutcome::NoUsableRows:
      // The counts tell the three cases apart: no rows, no row used, or rows used that show no
      // running time.
      if (counts.Rows == 0) return "the log holds no rows";
      if (counts.Used == 0) return "no row of the log can be used";
      return "the log shows no running time to divide into the duty bands";
    case DutyLogOutcome::Cancelled: return "reading the log was stopped";
  }
  return {};
}

}  // namespace kavro
