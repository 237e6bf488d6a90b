#include "model/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kavro {

namespace {

void WriteToStandardError(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
}

FatalErrorHandler& CurrentHandler() {
  static FatalErrorHandler handler = WriteToStandardError;
  return handler;
}

}  // namespace

FatalErrorHandler SetFatalErrorHandler(FatalErrorHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

void RaiseFatalError(const std::string& message) {
  if (CurrentHandler()) CurrentHandler()(message);
  // Stop at once: nothing may be saved from a program whose tables are wrong.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace kavro
