#pragma once

#include "model/number_separators.h"

namespace kavro {

// The user's locale as Qt reports it.
class SystemLocale : public LocaleProvider {
 public:
  std::optional<NumberSeparators> ReadSeparators() override;
  void SetProcessSeparators(const NumberSeparators& separators) override;
};

}  // namespace kavro
