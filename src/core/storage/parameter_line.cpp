/*
 * Recognizes one trimmed line of a parameter block in three stages. First a fixed shape is checked
 * at characters 0 and 5..9. Then the P number is read between character 1 and the first separator.
 * Last, a fixed-notation value is read from character 11 up to a ";". Once the shape matches,
 * every later failure returns LineError with the tag and field number already filled in.
 */
#include "storage/parameter_line.h"

#include <charconv>

namespace kavro {

namespace {

constexpr std::size_t kShortestLine = 12;
// The separator index plus one may be at most 5, so the separator sits at index 1..4 and the
// number has 0..3 digits.
constexpr std::size_t kNumberEndLimit = 5;
constexpr std::size_t kValueStart = 11;  // character 12
// The ";" index plus one may be at most 30, so the ";" sits at index 29 or earlier.
constexpr std::size_t kValueEndLimit = 30;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsValueCharacter(char c) { return IsDigit(c) || c == '-' || c == '.'; }

}  // namespace

ParameterLineReading ReadParameterLine(std::string_view line) {
  using Kind = ParameterLineReading::Kind;
  ParameterLineReading reading;
  // A length of at least 12 covers every index read here and the value start at 11.
  if (line.size() < kShortestLine || line[0] != 'P' || line[5] != 'A' || line[6] != '1' ||
      line[7] != '-' || !IsDigit(line[8]) || !IsDigit(line[9])) {
    return reading;
  }
  reading.kind = Kind::LineError;
  reading.TagLetter = line[5];
  reading.TagDigit = line[6];
  reading.FieldNumber = (line[8] - '0') * 10 + (line[9] - '0');

  // The search starts after the "P". With "P123=A1-05=2.75;" the "=" is at 4, so 4+1 ≤ 5, Number
  // is 123 and FieldNumber is 5.
  const std::size_t numberEnd = line.find_first_of(",:=", 1);
  // A separator at index 1 means the number has no digits.
  if (numberEnd == std::string_view::npos || numberEnd + 1 > kNumberEndLimit || numberEnd == 1) {
    return reading;
  }
  int number = 0;
  for (std::size_t i = 1; i < numberEnd; ++i) {
    if (!IsDigit(line[i])) return reading;
    number = number * 10 + (line[i] - '0');
  }
  // An all-zero number such as "P000" is rejected.
  if (number == 0) return reading;

  std::size_t valueEnd = kValueStart;
  while (valueEnd < line.size() && IsValueCharacter(line[valueEnd])) ++valueEnd;
  if (valueEnd >= line.size() || line[valueEnd] != ';' || valueEnd + 1 > kValueEndLimit) {
    return reading;
  }
  const char* first = line.data() + kValueStart;
  const char* last = line.data() + valueEnd;
  double value = 0.0;
  // Fixed format rejects exponents. Requiring ptr == last rejects text like "1-2" or "1.2.3", and
  // first == last rejects an empty value such as ";" at index 11.
  const auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::fixed);
  if (first == last || error != std::errc() || ptr != last) return reading;

  reading.kind = Kind::Parameter;
  reading.Number = number;
  reading.Value = value;
  return reading;
}

}  // namespace kavro
