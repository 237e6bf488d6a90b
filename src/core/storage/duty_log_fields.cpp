/*
 * Parses duty-log fields: full timestamps, times of day, date-only checks and numbers with a
 * chosen decimal separator. A Cursor walks the trimmed text left to right. Date, TimeOfDay and
 * Offset each consume their part from the shared cursor and give nullopt on any mismatch, and the
 * public functions also require the cursor to end at the text's end. Timestamps come out as
 * milliseconds since 1970-01-01, moved by any zone offset; times of day come out as milliseconds
 * since midnight.
 */
#include "storage/duty_log_fields.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kavro {

namespace {

// All durations are in milliseconds.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only space and tab count as blanks here.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads left to right through a field.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  // At the end this returns '\0', so digit and character tests just fail without going past the
  // text.
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  // Between `least` and `most` digits.
  std::optional<int> Digits(int least, int most) {
    // Reads greedily up to `most` digits and leaves any further digits for the caller. With most
    // 4, "12345" gives 1234 and leaves "5".
    int value = 0, count = 0;
    while (count < most && IsDigit(Peek())) value = value * 10 + (text_[at_++] - '0'), ++count;
    if (count < least) return std::nullopt;
    return value;
  }
  int SkipBlanks() {
    int count = 0;
    while (IsBlank(Peek())) ++at_, ++count;
    return count;
  }
  // The next letters, without regard to case, when they are `word`.
  bool TakeWord(std::string_view word) {
    // The length is checked first, so the comparison never reads past the end.
    if (text_.size() - at_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      // OR-ing with 0x20 lowercases ASCII capitals, so `word` must be lowercase. '.' already has
      // that bit, so "a.m." still matches.
      if ((text_[at_ + i] | 0x20) != word[i]) return false;
    }
    at_ += word.size();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Counts years from March, so the leap day falls at the end of a year. The month formula gives 0
  // for March and (153 * 10 + 2) / 5 = 306 for January.
  year -= month <= 2;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

bool ValidDate(int year, int month, int day) {
  // February is listed as 29 days and cut to 28 in non-leap years.
  constexpr std::array<int, 12> kDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && !leap ? 28 : kDays[month - 1]);
}

// YYYY-MM-DD (or YYYY/MM/DD), DD.MM.YYYY or MM/DD/YYYY: days since 1970-01-01.
std::optional<std::int64_t> Date(Cursor& in) {
  const auto first = in.Digits(1, 4);
  if (!first) return std::nullopt;
  int year = 0, month = 0, day = 0;
  // A first number of 1000 or more means the year comes first. Anything smaller means a day or
  // month comes first, with a four-digit year last.
  if (*first >= 1000) {
    const char separator = in.Peek();
    if (separator != '-' && separator != '/') return std::nullopt;
    // The same separator must appear twice, so YYYY-MM/DD fails.
    in.Take(separator);
    const auto m = in.Digits(1, 2);
    if (!m || !in.Take(separator)) return std::nullopt;
    const auto d = in.Digits(1, 2);
    if (!d) return std::nullopt;
    year = *first, month = *m, day = *d;
  } else {
    const char separator = in.Peek();
    if (separator != '.' && separator != '/') return std::nullopt;
    in.Take(separator);
    const auto second = in.Digits(1, 2);
    if (!second || !in.Take(separator)) return std::nullopt;
    const auto y = in.Digits(4, 4);
    if (!y) return std::nullopt;
    year = *y;
    // With '.' the order is day.month.year; with '/' the first number is the month.
    month = separator == '.' ? *second : *first;
    day = separator == '.' ? *first : *second;
  }
  if (!ValidDate(year, month, day)) return std::nullopt;
  return DaysFromCivil(year, month, day);
}

// H:MM[:SS[.fff]] with an optional AM/PM: milliseconds since midnight.
std::optional<std::int64_t> TimeOfDay(Cursor& in) {
  const auto hour = in.Digits(1, 2);
  if (!hour || !in.Take(':')) return std::nullopt;
  // Minutes need exactly two digits; hours take one or two.
  const auto minute = in.Digits(2, 2);
  if (!minute || *minute > 59) return std::nullopt;
  int second = 0, millis = 0;
  if (in.Take(':')) {
    const auto s = in.Digits(2, 2);
    if (!s || *s > 59) return std::nullopt;
    second = *s;
    if (in.Take('.') || in.Take(',')) {
      // Fraction digits weigh 100, 10, 1 and then 0, so digits past the third are consumed but add
      // nothing. ".5" gives 500 ms and ".1234" gives 123.
      int scale = 100, digits = 0;
      while (IsDigit(in.Peek())) {
        // Peek has just seen a digit, so Digits cannot be empty here.
        const int digit = *in.Digits(1, 1);
        millis += digit * scale;
        scale /= 10;
        ++digits;
      }
      if (digits == 0) return std::nullopt;
    }
  }
  int h = *hour;
  const int blanks = in.SkipBlanks();
  // TakeWord moves forward only on a match, so each spelling is tried from the same place.
  const bool am = in.TakeWord("am") || in.TakeWord("a.m.");
  const bool pm = !am && (in.TakeWord("pm") || in.TakeWord("p.m."));
  if (am || pm) {
    if (h < 1 || h > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13.
    h = h % 12 + (pm ? 12 : 0);
  } else if (blanks > 0 && !in.AtEnd()) {
    return std::nullopt;
  }
  if (h > 23) return std::nullopt;
  return h * kHour + *minute * kMinute + second * kSecond + millis;
}

// "Z", "+01:00", "-0500" after an ISO time: the offset from UTC in milliseconds.
std::optional<std::int64_t> Offset(Cursor& in) {
  // A time without a zone is taken as given, with offset 0.
  if (in.Take('Z') || in.Take('z') || in.AtEnd()) return 0;
  const int sign = in.Take('+') ? 1 : in.Take('-') ? -1 : 0;
  if (sign == 0) return std::nullopt;
  const auto hours = in.Digits(2, 2);
  if (!hours) return std::nullopt;
  // The colon is optional, so "+0100" and "+01:00" both read.
  in.Take(':');
  const auto minutes = in.Digits(2, 2);
  if (!minutes || *hours > 14 || *minutes > 59) return std::nullopt;
  return sign * (*hours * kHour + *minutes * kMinute);
}

}  // namespace

std::optional<std::int64_t> ParseLogTime(std::string_view text) {
  Cursor in(Trimmed(text));
  const auto days = Date(in);
  if (!days) return std::nullopt;
  // A date alone gives midnight of that day.
  if (in.AtEnd()) return *days * kDay;
  // A 'T' or at least one blank must separate the date from the time.
  if (!in.Take('T') && in.SkipBlanks() == 0) return std::nullopt;
  const auto time = TimeOfDay(in);
  if (!time) return std::nullopt;
  const auto offset = Offset(in);
  if (!offset || !in.AtEnd()) return std::nullopt;
  // The offset is subtracted, so 10:00 with "+01:00" counts as 09:00.
  return *days * kDay + *time - *offset;
}

std::optional<std::int64_t> ParseLogTimeOfDay(std::string_view text) {
  Cursor in(Trimmed(text));
  const auto time = TimeOfDay(in);
  if (!time || !in.AtEnd()) return std::nullopt;
  return time;
}

bool IsLogDateOnly(std::string_view text) {
  Cursor in(Trimmed(text));
  return Date(in) && in.AtEnd();
}

std::optional<double> ParseLogNumber(std::string_view text, bool decimalComma) {
  text = Trimmed(text);
  const char decimal = decimalComma ? ',' : '.';
  // Only signs, digits, one decimal separator and an exponent: from_chars alone would also take
  // "nan", "inf" and a separator of the other kind as the end of the number.
  std::array<char, 64> buffer{};
  // Longer texts are rejected before copying, which keeps the copy inside the 64-byte buffer.
  if (text.empty() || text.size() >= buffer.size()) return std::nullopt;
  std::size_t length = 0;
  bool digits = false, separator = false, exponent = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      digits = true;
    } else if (c == decimal && !separator && !exponent) {
      separator = true;
      // from_chars only reads '.', so the chosen separator is stored as '.'.
      c = '.';
    } else if ((c == 'e' || c == 'E') && digits && !exponent) {
      exponent = true;
      // Clearing `digits` makes the exponent need digits of its own, so "1e" fails.
      digits = false;
    } else if ((c == '+' || c == '-') && (i == 0 || text[i - 1] == 'e' || text[i - 1] == 'E')) {
      if (c == '+') continue;
    } else {
      return std::nullopt;
    }
    buffer[length++] = c;
  }
  if (!digits) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
  // An out-of-range value gives an error from from_chars, and isfinite rejects any infinity that
  // gets through.
  if (error != std::errc() || end != buffer.data() + length || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kavro
