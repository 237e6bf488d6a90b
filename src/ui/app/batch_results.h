#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace kavro {

// kavro-tallowin --results FILE|DIR...: opens each analysis as the Open command does, moves
// the wizard to the energy-savings step through its page-change checks and prints the results
// as JSON: one object for a single file, else an array in argument order whose failed
// elements carry their exit code and message. Exit codes: 0 all printed, else the highest of
// 2 the file cannot be read or loaded, 3 the system data are incomplete or invalid, 4 the
// calculation failed; the messages go to stderr.
// With `dutyLog` (a single file only) the log's duty cycle replaces the file's time shares as
// if typed before the page change, and the output carries "dutyLog" with the log's counts; a
// log that cannot be read exits 2, one without a usable row 3.
int RunResultsCommand(int argc, char** argv, const std::vector<std::string>& inputs,
                      const std::optional<DutyLogOptions>& dutyLog = std::nullopt);

// kavro-tallowin --summary FILE|DIR...: the same analyses as one CSV row each.
int RunSummaryCommand(int argc, char** argv, const std::vector<std::string>& inputs);

}  // namespace kavro
