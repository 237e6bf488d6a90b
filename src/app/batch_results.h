#pragma once

#include <string>

namespace kavro {

// kavro-tallowin --results FILE: opens the file as the Open command does, moves the wizard to
// the energy-savings step through its page-change checks and prints the results as JSON.
// Exit codes: 0 printed, 2 the file cannot be read or loaded, 3 the system data are incomplete
// or invalid, 4 the calculation failed; the messages go to stderr.
int RunResultsCommand(int argc, char** argv, const std::string& file);

}  // namespace kavro
