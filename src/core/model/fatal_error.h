#pragma once

#include <functional>
#include <string>

namespace kavro {

// A configuration error in the program's own tables: the program shows the message and stops.
// The program installs a handler that shows an error box; a test installs one that throws.
using FatalErrorHandler = std::function<void(const std::string& message)>;

// Installs `handler` and returns the one it replaces.
FatalErrorHandler SetFatalErrorHandler(FatalErrorHandler handler);

// Hands `message` to the handler. Should the handler return, the process ends here.
[[noreturn]] void RaiseFatalError(const std::string& message);

}  // namespace kavro
