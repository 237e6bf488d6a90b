#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/duty_log_lines.h"

namespace kavro {

// How a log's text is laid out.
struct LogFormat {
  LogEncoding Encoding = LogEncoding::Utf8;
  char Delimiter = ',';  // ',', ';' or '\t'
  bool DecimalComma = false;
  bool HeaderRow = false;
};

// What the user fixed of the format; anything left unset is detected.
struct LogFormatChoice {
  std::optional<LogEncoding> Encoding;
  std::optional<char> Delimiter;
  std::optional<bool> DecimalComma;
  std::optional<bool> HeaderRow;
};

// The time and the value column of a log, 0-based; no time column means samples without time
// stamps, which weigh equally.
struct LogColumns {
  std::optional<int> Time;
  std::optional<int> Value;
};

// A column as the user names it: automatic, none (only for the time column), a 1-based number
// or a header name.
struct LogColumnChoice {
  enum class Kind { Automatic, None, Number, Name };
  Kind How = Kind::Automatic;
  int Number = 0;
  std::string Name;
};

// "3" is column 3, "none" or "0" no column, anything else a header name.
LogColumnChoice ParseLogColumnChoice(std::string_view text);

// Splits a row at `delimiter`; a field in double quotes may hold the delimiter, and a doubled
// quote inside it stands for one quote. `storage` keeps the unquoted texts the fields may point
// into; it is reused from row to row.
void SplitLogFields(std::string_view line, char delimiter, std::vector<std::string_view>& fields,
                    std::string& storage);

// The first part of a log, with what was detected from it.
struct LogPreview {
  LogFormat Format;
  std::vector<std::string> HeaderNames;        // UTF-8; empty without a header row
  std::vector<std::vector<std::string>> Rows;  // the first data rows, UTF-8
  int ColumnCount = 0;                         // the most fields of a row seen
  LogColumns Columns;                          // the first time column, the first number after
};

// The format and the columns of a log from its first bytes `head` (`whole` when that is the
// entire file, so that its last line is complete), with at most `rows` data rows kept for a
// preview.
LogPreview PreviewLog(std::string_view head, bool whole, const LogFormatChoice& choice, int rows);

// The column `choice` names among the preview's into `column`; false when there is no such
// column. Automatic takes the detected time or value column (`time` says which).
bool ResolveLogColumn(const LogColumnChoice& choice, const LogPreview& preview, bool time,
                      std::optional<int>& column);

// The time stamp of a row whose time column is `column`: the field itself, or a date there and
// the time of day in the next field.
std::optional<std::int64_t> RowTime(const std::vector<std::string_view>& fields, int column);

// A field as UTF-8 text, whatever the log's encoding.
std::string LogText(std::string_view field, LogEncoding encoding);

}  // namespace kavro
