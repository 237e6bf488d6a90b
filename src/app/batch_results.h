#pragma once

#include <string>
#include <vector>

namespace kavro {

// kavro-tallowin --results FILE|DIR...: opens each analysis as the Open command does, moves
// the wizard to the energy-savings step through its page-change checks and prints the results
// as JSON: one object for a single file, else an array in argument order whose failed
// elements carry their exit code and message. Exit codes: 0 all printed, else the highest of
// 2 the file cannot be read or loaded, 3 the system data are incomplete or invalid, 4 the
// calculation failed; the messages go to stderr.
int RunResultsCommand(int argc, char** argv, const std::vector<std::string>& inputs);

// kavro-tallowin --summary FILE|DIR...: the same analyses as one CSV row each.
int RunSummaryCommand(int argc, char** argv, const std::vector<std::string>& inputs);

}  // namespace kavro
