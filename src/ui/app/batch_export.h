#pragma once

#include <string>

namespace kavro {

// kavro-tallowin --export FORMAT --output OUT FILE: opens the file as the Open command does,
// moves the wizard to the report step through its page-change checks and writes the report
// with the stored report options and chart choices. Exit codes as --results, and 5 when the
// report cannot be written; the messages go to stderr.
int RunExportCommand(int argc, char** argv, const std::string& format, const std::string& output,
                     const std::string& file);

}  // namespace kavro
