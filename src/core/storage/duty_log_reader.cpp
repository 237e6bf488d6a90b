/*
 * Turns the lines of a log stream into LogRecords, one per call to Next. Blank lines are skipped,
 * and so is the first full line when the format has a header row. Each remaining line is either
 * reported with a fault or split by the format's delimiter so its value and optional time can be
 * read from the configured columns. The field list and its text buffer are members, so each row
 * reuses them.
 */
#include "storage/duty_log_reader.h"

#include "storage/duty_log_fields.h"

namespace kavro {

namespace {

bool IsBlankLine(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

DutyLogReader::DutyLogReader(std::istream& in, const LogFormat& format, const LogColumns& columns)
    : format_(format),
      columns_(columns),
      lines_(in, format.Encoding),
      headerPending_(format.HeaderRow) {}

bool DutyLogReader::Next(LogRecord& record) {
  LogLine line;
  for (;;) {
    if (!lines_.Next(line)) return false;
    // Only lines read in full can be skipped as blank; an overlong line is always returned, as a
    // LineTooLong fault.
    if (!line.TooLong && IsBlankLine(line.Text)) continue;
    // An overlong line never counts as the header, so the header is still pending after one.
    if (headerPending_ && !line.TooLong) {
      headerPending_ = false;
      continue;
    }
    break;
  }
  // Starts from a fresh record, so no fault, value or time from the previous row remains.
  record = LogRecord{};
  record.Line = line.Number;
  if (line.TooLong) {
    record.Fault = LogRowFault::LineTooLong;
    return true;
  }
  SplitLogFields(line.Text, format_.Delimiter, fields_, storage_);
  // Without a value column, column 0 is read. The size check comes before indexing, so a short row
  // gives MissingValue rather than reading past the fields.
  const int valueColumn = columns_.Value.value_or(0);
  if (valueColumn >= static_cast<int>(fields_.size()) || IsBlankLine(fields_[valueColumn])) {
    record.Fault = LogRowFault::MissingValue;
    return true;
  }
  const auto value = ParseLogNumber(fields_[valueColumn], format_.DecimalComma);
  if (!value) {
    record.Fault = LogRowFault::NotANumber;
    return true;
  }
  record.Value = *value;
  // The time is read only when a time column is set; otherwise TimeMs stays 0. RowTime receives
  // every field, not only the time column.
  if (columns_.Time) {
    const int timeColumn = *columns_.Time;
    if (timeColumn >= static_cast<int>(fields_.size()) || IsBlankLine(fields_[timeColumn])) {
      record.Fault = LogRowFault::MissingTime;
      return true;
    }
    const auto time = RowTime(fields_, timeColumn);
    if (!time) {
      record.Fault = LogRowFault::NotATime;
      return true;
    }
    record.TimeMs = *time;
  }
  return true;
}

}  // namespace kavro
