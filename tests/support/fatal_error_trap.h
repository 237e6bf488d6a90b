#pragma once

#include <stdexcept>
#include <string>

#include "model/fatal_error.h"

namespace kavro::test {

// Thrown in place of stopping the program, so a test can see the message.
struct FatalErrorRaised : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Replaces the fatal-error handler for the lifetime of the trap.
class FatalErrorTrap {
 public:
  FatalErrorTrap()
      : previous_(SetFatalErrorHandler(
            [](const std::string& message) { throw FatalErrorRaised(message); })) {}
  ~FatalErrorTrap() { SetFatalErrorHandler(previous_); }
  FatalErrorTrap(const FatalErrorTrap&) = delete;
  FatalErrorTrap& operator=(const FatalErrorTrap&) = delete;

 private:
  FatalErrorHandler previous_;
};

}  // namespace kavro::test
