#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavro {

// Sections of an analysis file; a line equal to a header opens its section.
enum class FileSection {
  None,     // before the first header
  Ignored,  // "[FILE INFO]", "[INFO]"
  Application,
  SystemDataSelection,
  System,
  Curve,
  Pressure,
  Units,  // the pressure section of old files
  Flow,
  Power,
  Currency,
  CurrencySymbol,
  FlowLock,
  ProjectName,
  CustomerInfo,
  CostInfo,
  Data,
  TwoSpeedMotor,  // the motor poles; written after the values, so older readers skip it
};

// The section whose header equals `trimmed` exactly (letter case counts).
std::optional<FileSection> FindSectionHeader(std::string_view trimmed);

// Without the blanks and control characters at both ends.
std::string_view TrimBlanks(std::string_view line);

// 1 for "FAN", 2 for "PUMP", 3 for "COOLING TOWER", otherwise 0.
int ApplicationCode(std::string_view trimmed);

// A selection line: a digit first and the whole number it starts within lo..hi. On success the
// number goes to `target`, `seen` is set and the result is true.
bool Accept(std::string_view trimmed, int lo, int hi, int& target, bool& seen);

// `value` in fixed notation with `decimals` decimals, no grouping, whatever the locale.
std::string FixedDecimalText(double value, int decimals, std::string_view decimalSeparator = ".");

}  // namespace kavro
