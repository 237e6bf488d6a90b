#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/fixed_text.h"

namespace kavro {

struct AnalysisState;

inline constexpr int kParameterSlots = 300;
inline constexpr int kRegisteredParameters = 76;
inline constexpr int kParameterWithoutField = 24;  // "Fan Curve Efficiency" has no input field

// The definition and working value of one numeric input. Parameter n belongs to the input
// field "A1" followed by n in two digits.
struct ParameterEntry {
  std::uint16_t Number = 0;
  char TagLetter = 'A';
  char TagDigit = '1';
  std::uint16_t FieldNumber = 0;
  FixedText<38> Name;
  FixedText<10> UnitLabel;
  float Default = 0.0F;
  float Value = 0.0F;
  float Minimum = 0.0F;
  float Maximum = 0.0F;
  float Resolution = 1.0F;  // 1, 10, 100 or 1000: ten to the power of the decimals shown
  std::uint8_t EditType = 0;
};

// 300 slots numbered 1..300; slot n holds parameter n once it has been registered.
// Entries are created once, in place, and never move or go away.
class ParameterTable {
 public:
  bool Has(int number) const;
  // Precondition: Has(number).
  ParameterEntry& operator[](int number) { return *slots_[Index(number)]; }
  const ParameterEntry& operator[](int number) const { return *slots_[Index(number)]; }
  // Creates the entry of slot `number` if it does not exist yet; `number` must lie in 1..300.
  ParameterEntry& Allocate(int number);

 private:
  static std::size_t Index(int number) { return static_cast<std::size_t>(number - 1); }
  std::array<std::optional<ParameterEntry>, kParameterSlots> slots_;
};

// Everything `RegisterParameter` takes besides the allocate flag.
struct ParameterDefinition {
  int Number = 0;
  char TagLetter = 'A';
  char TagDigit = '1';
  int FieldNumber = 0;
  std::string_view Name;
  std::string_view UnitLabel;
  float Default = 0.0F;
  float Minimum = 0.0F;
  float Maximum = 0.0F;
  float Resolution = 1.0F;
  int EditType = 0;
};

// Defines or redefines one parameter identically in the ParameterList and the
// StagingParameterList; value := default. With `allocate` the parameter is counted and its
// entries created. A faulty definition is a configuration error and stops the program.
void RegisterParameter(AnalysisState& state, const ParameterDefinition& definition, bool allocate);

// The input field of parameter `number`: "A1" followed by the number in two digits ("A105").
std::string FieldNameOf(int number);

// Decimals shown for a resolution r: r <= 1 gives 0, <= 10 gives 1, <= 100 gives 2,
// <= 1000 gives 3, above that 4.
int DecimalsForResolution(float resolution);

}  // namespace kavro
