/*
 * Works out a log's layout from its first bytes and splits its rows into fields. PreviewLog
 * decides in a fixed order, each step using the ones before it unless the user fixed that part:
 * the encoding, up to 200 non-blank head lines, the delimiter, the table of fields, the decimal
 * comma, the header row, and last the time and value columns below the header. ResolveLogColumn
 * then maps a user's column choice onto that preview, while SplitLogFields and RowTime each work
 * on a single row.
 */
#include "storage/duty_log_format.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "storage/code_page.h"
#include "storage/duty_log_fields.h"

namespace kavro {

namespace {

// Enough lines to see the layout; detection never reads more than the head anyway.
constexpr std::size_t kDetectionLines = 200;
// The order breaks ties, since a later delimiter wins only with a strictly higher score: tab beats
// semicolon, which beats comma.
constexpr std::array<char, 3> kDelimiters{'\t', ';', ','};

// Lines are copied because a LogLine's text lasts only until the next call of Next; too-long and
// blank lines are skipped, so they neither count toward the 200 nor affect detection.
std::vector<std::string> HeadLines(std::string_view head, bool whole, LogEncoding encoding) {
  std::istringstream in{std::string(head)};
  LogLineSource source(in, encoding);
  std::vector<std::string> lines;
  LogLine line;
  while (lines.size() < kDetectionLines && source.Next(line)) {
    if (line.TooLong || line.Text.find_first_not_of(" \t") == std::string_view::npos) continue;
    lines.emplace_back(line.Text);
  }
  // A head cut from a longer file may end inside its last line.
  if (!whole && lines.size() < kDetectionLines && !lines.empty()) lines.pop_back();
  return lines;
}

// Each quote toggles the state, so a doubled quote inside a quoted field toggles twice and leaves
// it quoted; for "a,b",c the comma count is 1.
int CountOutsideQuotes(std::string_view line, char delimiter) {
  int count = 0;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == delimiter && !quoted) ++count;
  }
  return count;
}

// The delimiter that splits most lines into the same number of fields.
char DetectDelimiter(const std::vector<std::string>& lines) {
  char best = ',';
  std::size_t bestScore = 0;
  for (const char delimiter : kDelimiters) {
    std::map<int, std::size_t> counts;
    for (const std::string& line : lines) {
      if (const int n = CountOutsideQuotes(line, delimiter); n > 0) ++counts[n];
    }
    // A delimiter's score is the largest number of lines sharing one nonzero count of it: three
    // lines with two semicolons and one with three score 3. With no candidate in any line every
    // score is 0 and the comma stays.
    std::size_t score = 0;
    for (const auto& [n, lineCount] : counts) score = std::max(score, lineCount);
    if (score > bestScore) best = delimiter, bestScore = score;
  }
  // One column of numbers with decimal commas is no table split by commas.
  if (best == ',') {
    // A line such as "12,5" passes as one number, so a file of such lines gets ';', which leaves
    // each line one field; bestScore above 0 means some line held a comma.
    const bool singleColumn = std::all_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find(',') == std::string::npos || ParseLogNumber(l, true).has_value();
    });
    if (singleColumn && bestScore > 0) return ';';
  }
  return best;
}

// True only for digits, separator, digits, with an optional minus and blanks around: "-12.5" for
// '.', "1,234" for ',', but not "12" or ",5"; a second separator fails the digit test.
bool IsDecimalText(std::string_view field, char separator) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (!field.empty() && field.front() == '-') field.remove_prefix(1);
  const std::size_t at = field.find(separator);
  if (at == std::string_view::npos || at == 0 || at + 1 == field.size()) return false;
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(field.substr(0, at)) && digits(field.substr(at + 1));
}

bool DetectDecimalComma(const std::vector<std::vector<std::string>>& rows) {
  std::size_t commas = 0, points = 0;
  for (const auto& row : rows) {
    for (const std::string& field : row) {
      commas += IsDecimalText(field, ',');
      points += IsDecimalText(field, '.');
    }
  }
  // A tie, including no decimal text at all, keeps the decimal point.
  return commas > points;
}

bool IsNumberOrTime(std::string_view field, bool decimalComma) {
  return ParseLogNumber(field, decimalComma) || ParseLogTime(field) || ParseLogTimeOfDay(field);
}

// The first row names the columns when one of its fields is text where the rows below mostly
// hold numbers or time stamps.
bool DetectHeader(const std::vector<std::vector<std::string>>& rows, bool decimalComma) {
  if (rows.empty()) return false;
  const std::vector<std::string>& first = rows.front();
  // A blank or numeric first-row field says nothing. A text field makes a header when it is the
  // only row, or when more than half of the rows below hold a number or time there: with four rows
  // below, three are needed, as 2 × 3 > 4. Rows too short for the column count against it.
  for (std::size_t column = 0; column < first.size(); ++column) {
    const std::string& name = first[column];
    if (name.find_first_not_of(" \t") == std::string::npos) continue;
    if (IsNumberOrTime(name, decimalComma)) continue;
    if (rows.size() == 1) return true;
    std::size_t data = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      data += column < rows[r].size() && IsNumberOrTime(rows[r][column], decimalComma);
    }
    if (2 * data > rows.size() - 1) return true;
  }
  return false;
}

// The views point into the strings of `row` and are valid only while it lives.
std::vector<std::string_view> Views(const std::vector<std::string>& row) {
  return {row.begin(), row.end()};
}

// The first column whose fields are mostly time stamps, then the first after it whose fields
// are mostly numbers (or, when there is none, the first before it).
LogColumns DetectColumns(const std::vector<std::vector<std::string>>& rows, int columnCount,
                         bool decimalComma) {
  LogColumns columns;
  if (rows.empty()) return columns;
  const auto mostly = [&rows](auto test) {
    return 2 * static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), test)) >
           rows.size();
  };
  for (int c = 0; c < columnCount && !columns.Time; ++c) {
    // Because RowTime is used here, a date column followed by a time-of-day column makes the date
    // column the time column.
    if (mostly([c](const auto& row) { return RowTime(Views(row), c).has_value(); })) {
      columns.Time = c;
    }
  }
  const auto numbers = [&](int c) {
    return mostly([c, decimalComma](const auto& row) {
      return c < static_cast<int>(row.size()) && ParseLogNumber(row[c], decimalComma).has_value();
    });
  };
  // Rows too short for a column count as holding no number there.
  for (int c = columns.Time ? *columns.Time + 1 : 0; c < columnCount && !columns.Value; ++c) {
    if (numbers(c)) columns.Value = c;
  }
  // A log that writes its value before the time stamp.
  for (int c = 0; columns.Time && c < *columns.Time && !columns.Value; ++c) {
    if (numbers(c)) columns.Value = c;
  }
  return columns;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Only A to Z are folded; every other byte must match exactly.
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

LogColumnChoice ParseLogColumnChoice(std::string_view text) {
  const std::string name = Trimmed(text);
  LogColumnChoice choice;
  if (name.empty()) return choice;
  if (SameLetters(name, "none") || name == "0") {
    choice.How = LogColumnChoice::Kind::None;
  } else if (name.size() <= 6 &&
             std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // At most six digits keeps std::stoi within a 32-bit int. "03" gives 3, but "00" gives 0,
    // which ResolveLogColumn refuses; longer digit runs become names.
    choice.How = LogColumnChoice::Kind::Number;
    choice.Number = std::stoi(name);
  } else {
    choice.How = LogColumnChoice::Kind::Name;
    choice.Name = name;
  }
  return choice;
}

void SplitLogFields(std::string_view line, char delimiter, std::vector<std::string_view>& fields,
                    std::string& storage) {
  fields.clear();
  // Without quotes the fields are views into `line` itself: "a,,b" gives three fields, an empty
  // line one empty field.
  if (line.find('"') == std::string_view::npos) {
    for (std::size_t at = 0;;) {
      const std::size_t end = line.find(delimiter, at);
      fields.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
      if (end == std::string_view::npos) return;
      at = end + 1;
    }
  }
  // Quoted fields are copied without their quotes; the storage never grows past the line, so
  // the views stay valid.
  storage.clear();
  storage.reserve(line.size());
  std::size_t start = 0;
  bool quoted = false;
  // The position just past the end acts as a final delimiter that emits the last field. A quote
  // toggles quoting even mid-field, so ab"c,d"e is one field, abc,de.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    const char c = i < line.size() ? line[i] : delimiter;
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        storage += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else if (i < line.size()) {
        storage += c;
      } else {
        // A quote still open at the line's end yields its field up to that end.
        fields.emplace_back(storage.data() + start, storage.size() - start);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == delimiter) {
      fields.emplace_back(storage.data() + start, storage.size() - start);
      start = storage.size();
    } else {
      storage += c;
    }
  }
}

std::optional<std::int64_t> RowTime(const std::vector<std::string_view>& fields, int column) {
  if (column < 0 || column >= static_cast<int>(fields.size())) return std::nullopt;
  const auto time = ParseLogTime(fields[column]);
  // A date alone takes its time of day from the next field: "01.03.2026" then "13:05" adds
  // 47,100,000 ms to midnight. When the next field is no time of day, midnight stands.
  if (time && IsLogDateOnly(fields[column]) && column + 1 < static_cast<int>(fields.size())) {
    if (const auto ofDay = ParseLogTimeOfDay(fields[column + 1])) return *time + *ofDay;
  }
  return time;
}

// Detection reads the raw bytes; only the kept header names and rows are converted to UTF-8.
// ColumnCount also counts the header row's fields.
LogPreview PreviewLog(std::string_view head, bool whole, const LogFormatChoice& choice, int rows) {
  LogPreview preview;
  LogFormat& format = preview.Format;
  format.Encoding = choice.Encoding.value_or(DetectLogEncoding(head));
  const std::vector<std::string> lines = HeadLines(head, whole, format.Encoding);
  format.Delimiter = choice.Delimiter.value_or(DetectDelimiter(lines));

  std::vector<std::vector<std::string>> table;
  std::vector<std::string_view> fields;
  std::string storage;
  for (const std::string& line : lines) {
    SplitLogFields(line, format.Delimiter, fields, storage);
    table.emplace_back(fields.begin(), fields.end());
    preview.ColumnCount = std::max(preview.ColumnCount, static_cast<int>(fields.size()));
  }
  format.DecimalComma = choice.DecimalComma.value_or(DetectDecimalComma(table));
  format.HeaderRow = choice.HeaderRow.value_or(DetectHeader(table, format.DecimalComma));

  if (format.HeaderRow && !table.empty()) {
    for (const std::string& name : table.front()) {
      preview.HeaderNames.push_back(Trimmed(LogText(name, format.Encoding)));
    }
    // Dropped before column detection so the names do not count against the columns' majorities.
    table.erase(table.begin());
  }
  preview.Columns = DetectColumns(table, preview.ColumnCount, format.DecimalComma);
  for (int r = 0; r < rows && r < static_cast<int>(table.size()); ++r) {
    std::vector<std::string>& row = preview.Rows.emplace_back();
    for (const std::string& field : table[r]) row.push_back(LogText(field, format.Encoding));
  }
  return preview;
}

bool ResolveLogColumn(const LogColumnChoice& choice, const LogPreview& preview, bool time,
                      std::optional<int>& column) {
  switch (choice.How) {
    case LogColumnChoice::Kind::Automatic:
      // Succeeds even when nothing was detected, leaving `column` empty.
      column = time ? preview.Columns.Time : preview.Columns.Value;
      return true;
    // No column is allowed only for the time column.
    case LogColumnChoice::Kind::None: column.reset(); return time;
    case LogColumnChoice::Kind::Number:
      if (choice.Number < 1) return false;
      // Not checked against the column count here.
      column = choice.Number - 1;
      return true;
    case LogColumnChoice::Kind::Name:
      // An exact match is sought among all names first, then one ignoring case. The first of equal
      // names wins, and without a header row nothing matches.
      for (const bool exact : {true, false}) {
        for (std::size_t i = 0; i < preview.HeaderNames.size(); ++i) {
          const std::string& name = preview.HeaderNames[i];
          if (exact ? name == choice.Name : SameLetters(name, choice.Name)) {
            column = static_cast<int>(i);
            return true;
          }
        }
      }
      return false;
  }
  return false;
}

std::string LogText(std::string_view field, LogEncoding encoding) {
  // UTF-16 needs no conversion here because LogLineSource already yields it as UTF-8.
  return encoding == LogEncoding::Windows1252 ? FromWindows1252(field) : std::string(field);
}

}  // namespace kavro
