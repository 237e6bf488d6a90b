#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavro {

// The fields of a logged row: time stamps and numbers as building automation systems and drive
// loggers write them.

// A time stamp in milliseconds since 1970-01-01 on the log's own clock. Accepted forms, the time
// of day optional (midnight) and the seconds optional:
//   ISO     2026-03-01 13:05:00, 2026-03-01T13:05, also with fractions of a second and with
//           "Z" or an offset such as +01:00 (then counted in UTC)
//   German  01.03.2026 13:05
//   US      03/01/2026 1:05 PM (also a 24-hour time without AM/PM)
std::optional<std::int64_t> ParseLogTime(std::string_view text);

// A time of day alone ("13:05", "1:05:30 PM") in milliseconds since midnight, for logs that keep
// the date and the time in two columns.
std::optional<std::int64_t> ParseLogTimeOfDay(std::string_view text);

// True when `text` is a date without a time of day.
bool IsLogDateOnly(std::string_view text);

// A plain decimal number ("12.5", "-3", "1e3"; with `decimalComma` "12,5"), blanks around it
// allowed. Text, grouping, "nan" and "inf" are no numbers.
std::optional<double> ParseLogNumber(std::string_view text, bool decimalComma);

}  // namespace kavro
