#pragma once

#include <string_view>

namespace kavro {

// A line of the file's parameter block, read from its trimmed text.
struct ParameterLineReading {
  enum class Kind {
    NotParameterLine,  // too short or not shaped "Pnnn=A1-ff=": ignored
    LineError,         // shaped like one, but its number or value is malformed
    Parameter,
  };
  Kind kind = Kind::NotParameterLine;
  int Number = 0;  // the P number, 1..999
  char TagLetter = 'A';
  char TagDigit = '1';
  int FieldNumber = 0;  // 0..99
  double Value = 0.0;
};

// Shape: longer than 11 characters, "P" first, "A1-" at characters 6..8 and two digits at 9..10.
// Then the P number runs from character 2 to the first ",", ":" or "=", which must come within
// the first 5 characters, and may not be 0; the value starts at character 12, holds digits, "-"
// and "." only, must read as a number and ends with a ";" within the first 30 characters.
ParameterLineReading ReadParameterLine(std::string_view trimmed);

}  // namespace kavro
