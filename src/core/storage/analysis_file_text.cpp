/*
 * Recognises the lines of an analysis file when reading it, and formats decimal numbers when
 * writing it. FindSectionHeader, ApplicationCode and Accept expect a line that has already passed
 * through TrimBlanks. Accept reads a selection number, checks its range, and only on success
 * writes to the caller's target and flag. FixedDecimalText formats with to_chars, which does not
 * depend on the locale, and then swaps the point for the separator it is given.
 */
#include "storage/analysis_file_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace kavro {

namespace {

// Headers match only as whole, exact strings. Both "[FILE INFO]" and "[INFO]" map to Ignored, so
// their lines are read as no data.
constexpr std::array<std::pair<std::string_view, FileSection>, 18> kHeaders{{
    {"[TWO-SPEED MOTOR]", FileSection::TwoSpeedMotor},
    {"[FILE INFO]", FileSection::Ignored},
    {"[INFO]", FileSection::Ignored},
    {"[APPLICATION]", FileSection::Application},
    {"[SYSTEM DATA SELECTION]", FileSection::SystemDataSelection},
    {"[SYSTEM]", FileSection::System},
    {"[CURVE]", FileSection::Curve},
    {"[PRESSURE]", FileSection::Pressure},
    {"[UNITS]", FileSection::Units},
    {"[FLOW]", FileSection::Flow},
    {"[POWER]", FileSection::Power},
    {"[CURRENCY]", FileSection::Currency},
    {"[CURRENCY-C1]", FileSection::CurrencySymbol},
    {"[FLOWLOCK]", FileSection::FlowLock},
    {"[PROJECT NAME]", FileSection::ProjectName},
    {"[CUSTOMER INFO]", FileSection::CustomerInfo},
    {"[COST INFO]", FileSection::CostInfo},
    {"[DATA VEZE]", FileSection::Data},
}};

// Long enough for any selection; longer runs of digits read as this.
constexpr int kLargestNumber = 1000000;

// Any byte up to the space counts as blank, so tabs, CR and other control characters are trimmed.
// The cast keeps Windows-1252 letters at 0x80 and above from turning negative and being taken for
// blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::optional<FileSection> FindSectionHeader(std::string_view trimmed) {
  for (const auto& [header, section] : kHeaders) {
    if (trimmed == header) return section;
  }
  return std::nullopt;
}

std::string_view TrimBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

int ApplicationCode(std::string_view trimmed) {
  if (trimmed == "FAN") return 1;
  if (trimmed == "PUMP") return 2;
  if (trimmed == "COOLING TOWER") return 3;
  return 0;
}

// Only the leading digits count, and any text after them is ignored, so "3 extra" reads as 3. A
// line without a leading digit, such as "-1" or an empty one, fails even when lo is 0. On failure
// `target` and `seen` keep their values.
bool Accept(std::string_view trimmed, int lo, int hi, int& target, bool& seen) {
  int number = 0;
  std::size_t i = 0;
  for (; i < trimmed.size() && trimmed[i] >= '0' && trimmed[i] <= '9'; ++i) {
    // Clamping at each step keeps number * 10 + 9 far below the int limit. "99999999999" ends as
    // 1000000 and fails any hi below that.
    number = std::min(number * 10 + (trimmed[i] - '0'), kLargestNumber);
  }
  if (i == 0 || number < lo || number > hi) return false;
  target = number;
  seen = true;
  return true;
}

std::string FixedDecimalText(double value, int decimals, std::string_view decimalSeparator) {
  // -0.0 compares equal to 0.0, so this stores positive zero. For example, -0.0 with 2 decimals
  // gives "0.00".
  if (value == 0.0) value = 0.0;  // no "-0.00"
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  // to_chars always writes '.', whatever the locale. With 0 decimals there is no point and the
  // text is unchanged.
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalSeparator);
  }
  return text;
}

}  // namespace kavro
