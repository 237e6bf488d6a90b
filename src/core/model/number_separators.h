#pragma once

#include <optional>

#include "model/fixed_text.h"

namespace kavro {

// The user's decimal and grouping characters, used whenever a number is shown or read.
struct NumberSeparators {
  FixedText<1> DecimalSeparator = ".";
  FixedText<1> ThousandSeparator = ",";
};

// The platform's view of the user's locale. The program reads it through this seam so that a
// test can hand it any pair of separators.
class LocaleProvider {
 public:
  virtual ~LocaleProvider() = default;
  // The locale's separators, or nothing when they cannot be read.
  virtual std::optional<NumberSeparators> ReadSeparators() = 0;
  // Makes the process-wide number formatting (the platform's default locale) use these separators.
  virtual void SetProcessSeparators(const NumberSeparators& separators) = 0;
};

}  // namespace kavro
