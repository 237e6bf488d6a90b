#pragma once

#include <optional>
#include <vector>

#include "model/number_separators.h"

namespace kavro::test {

// A locale that reports the separators it was given and records what the program sets.
class FakeLocale : public LocaleProvider {
 public:
  explicit FakeLocale(std::optional<NumberSeparators> separators = NumberSeparators{})
      : separators_(std::move(separators)) {}

  std::optional<NumberSeparators> ReadSeparators() override { return separators_; }
  void SetProcessSeparators(const NumberSeparators& separators) override {
    processSeparators.push_back(separators);
  }

  std::vector<NumberSeparators> processSeparators;

 private:
  std::optional<NumberSeparators> separators_;
};

}  // namespace kavro::test
