#pragma once

#include <string>
#include <vector>

#include "app/component_lookup.h"

namespace kavro::test {

// Records the names the program asks for and finds no component of, in place of the test
// run's handler that fails the test, for as long as it lives.
class MissingComponentRecorder {
 public:
  MissingComponentRecorder()
      : previous_(SetMissingComponentHandler(
            [this](std::string_view name, std::string_view) { names.emplace_back(name); })) {}
  ~MissingComponentRecorder() { SetMissingComponentHandler(previous_); }
  MissingComponentRecorder(const MissingComponentRecorder&) = delete;
  MissingComponentRecorder& operator=(const MissingComponentRecorder&) = delete;

  std::vector<std::string> names;

 private:
  MissingComponentHandler previous_;
};

}  // namespace kavro::test
