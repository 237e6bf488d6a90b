#pragma once

#include <string>
#include <vector>

namespace kavro {

// What the program was asked to do.
struct CommandLine {
  enum class Mode { Desktop, Results, Summary, Export, Help, Version, Invalid };
  Mode RunMode = Mode::Desktop;
  std::string File;          // analysis to open (all desktop arguments joined with blanks)
  std::vector<std::string> Inputs;  // --results and --summary: files and folders, as given
  std::string ExportFormat;  // pdf, rtf, xls or xlsx
  std::string ExportOutput;
  std::string Error;         // why the arguments were not understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text printed by --help and after a command-line error.
std::string UsageText();

}  // namespace kavro
