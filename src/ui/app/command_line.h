#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/duty_log_binning.h"

namespace kavro {

// --duty-log LOG and its options: the log whose duty cycle replaces the file's time shares.
struct DutyLogOptions {
  std::string Log;
  std::string Column;      // value column, a 1-based number or a header name; empty: the first
                           // number after the time column
  std::string TimeColumn;  // empty: the first time stamp column; "none": no time stamps
  LogValueKind Kind = LogValueKind::PercentOfDesignFlow;
  double BaseFrequency = 0;  // hz:BASE
  double Stopped = 0;        // in the log's unit
};

// What the program was asked to do.
struct CommandLine {
  enum class Mode { Desktop, Results, Summary, Export, Help, Version, Invalid };
  Mode RunMode = Mode::Desktop;
  std::string File;                 // analysis to open (all desktop arguments joined with blanks)
  std::vector<std::string> Inputs;  // --results and --summary: files and folders, as given
  std::optional<DutyLogOptions> DutyLog;  // --results FILE --duty-log LOG ...
  std::string ExportFormat;               // pdf, rtf, xls or xlsx
  std::string ExportOutput;
  std::string Error;  // why the arguments were not understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text printed by --help and after a command-line error.
std::string UsageText();

}  // namespace kavro
