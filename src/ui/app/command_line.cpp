/*
 * Turns the program's arguments into a CommandLine. The first argument chooses the mode: --help or
 * -h, --version, --results, --summary, --export or --output; any other word starting with "--" is
 * invalid, and anything else names a file for the interactive program. The results and export
 * parsers walk the remaining arguments themselves and return Invalid with a message at the first
 * problem; checks that need all arguments, such as a known format or a single analysis for a duty
 * log, run after the walk.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "storage/batch_inputs.h"

namespace kavro {

namespace {

constexpr std::array<std::string_view, 4> kExportFormats{"pdf", "rtf", "xls", "xlsx"};

// Every other field keeps its default, so callers look only at RunMode and Error.
CommandLine Invalid(std::string error) {
  CommandLine line;
  line.RunMode = CommandLine::Mode::Invalid;
  line.Error = std::move(error);
  return line;
}

CommandLine ParseExport(const std::vector<std::string>& args) {
  CommandLine line;
  line.RunMode = CommandLine::Mode::Export;
  // The walk starts at index 0, since the first argument is itself --export or --output and is
  // handled by the loop.
  std::size_t i = 0;
  while (i < args.size()) {
    if (args[i] == "--output") {
      if (i + 1 >= args.size()) return Invalid("--output needs a file name");
      line.ExportOutput = args[i + 1];
      i += 2;
    } else if (args[i] == "--export") {
      if (i + 1 >= args.size()) return Invalid("--export needs a format");
      line.ExportFormat = args[i + 1];
      i += 2;
    } else if (line.File.empty()) {
      line.File = args[i++];
    } else {
      return Invalid("unexpected argument: " + args[i]);
    }
  }
  // The format is checked only after the walk, so a repeated --export counts with its last value.
  if (std::find(kExportFormats.begin(), kExportFormats.end(), line.ExportFormat) ==
      kExportFormats.end()) {
    return Invalid("unknown export format: " + line.ExportFormat);
  }
  if (line.ExportOutput.empty()) return Invalid("--export needs --output OUT");
  if (line.File.empty()) return Invalid("--export needs an analysis file");
  return line;
}

// A number as a command line writes it: "." decimals, nothing after it.
std::optional<double> NumberArgument(std::string_view text) {
  double value = 0;
  // from_chars always reads "." as the decimal point, whatever the locale; "2,5" stops at the
  // comma and is refused because the end check fails.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan", which the isfinite test then refuses.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

bool ParseKind(const std::string& text, DutyLogOptions& options) {
  const std::pair<std::string_view, LogValueKind> kinds[] = {
      {"percent", LogValueKind::PercentOfDesignFlow},
      {"flow", LogValueKind::Flow},
      {"speed", LogValueKind::PercentOfSpeed}};
  for (const auto& [name, kind] : kinds) {
    if (text == name) {
      options.Kind = kind;
      return true;
    }
  }
  // "hz:50" gives Frequency with base 50; "hz:", "hz:0" and "hz:-5" are refused.
  if (!text.starts_with("hz:")) return false;
  const auto base = NumberArgument(std::string_view(text).substr(3));
  if (!base || *base <= 0) return false;
  options.Kind = LogValueKind::Frequency;
  options.BaseFrequency = *base;
  return true;
}

// --results FILE|DIR... with the duty-log options anywhere after --results.
CommandLine ParseResults(const std::vector<std::string>& args) {
  CommandLine line;
  line.RunMode = CommandLine::Mode::Results;
  DutyLogOptions options;
  bool logOptions = false;
  // The index starts at 1 to skip "--results" itself.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Any other argument, even one starting with "--", is taken as an input file or folder.
    const bool logOption = arg == "--duty-log" || arg == "--column" || arg == "--time-column" ||
                           arg == "--kind" || arg == "--stopped";
    if (!logOption) {
      line.Inputs.push_back(arg);
      continue;
    }
    // The next argument is taken as the value even when it starts with "--".
    if (i + 1 >= args.size()) return Invalid(arg + " needs a value");
    const std::string& value = args[++i];
    logOptions = true;
    if (arg == "--duty-log") {
      options.Log = value;
    } else if (arg == "--column") {
      options.Column = value;
    } else if (arg == "--time-column") {
      options.TimeColumn = value;
    } else if (arg == "--kind") {
      if (!ParseKind(value, options)) return Invalid("unknown --kind: " + value);
    } else if (const auto stopped = NumberArgument(value)) {
      options.Stopped = *stopped;
    } else {
      return Invalid("--stopped needs a number, not " + value);
    }
  }
  if (line.Inputs.empty()) return Invalid("--results needs an analysis file or folder");
  if (logOptions) {
    // --column, --time-column, --kind or --stopped without --duty-log leaves Log empty and is
    // refused.
    if (options.Log.empty())
      return Invalid(
          "--column, --time-column, --kind and --stopped "
          "belong to --duty-log LOG");
    // A folder or several files are refused when IsSingleAnalysis does not accept the inputs.
    if (!IsSingleAnalysis(line.Inputs)) {
      return Invalid("--duty-log applies to a single analysis file");
    }
    line.DutyLog = options;
  }
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // Without arguments the default CommandLine is returned unchanged.
  if (args.empty()) return line;
  const std::string& first = args.front();
  if (first == "--help" || first == "-h") {
    line.RunMode = CommandLine::Mode::Help;
  } else if (first == "--version") {
    line.RunMode = CommandLine::Mode::Version;
  } else if (first == "--results") {
    return ParseResults(args);
  } else if (first == "--summary") {
    // --summary alone has no input to read, so it is refused.
    if (args.size() < 2) return Invalid(first + " needs an analysis file or folder");
    line.RunMode = CommandLine::Mode::Summary;
    line.Inputs.assign(args.begin() + 1, args.end());
  } else if (first == "--export" || first == "--output") {
    return ParseExport(args);
  } else if (first.starts_with("--")) {
    return Invalid("unknown option: " + first);
  } else {
    // Joined with single blanks, so an unquoted path containing blanks is still found.
    for (const std::string& arg : args) {
      if (!line.File.empty()) line.File += ' ';
      line.File += arg;
    }
  }
  return line;
}

std::string UsageText() {
  // The exit codes listed here are the values of kBatchCannotLoad through kBatchExportFailed, with
  // 0 meaning success.
  return "Usage:\n"
         "  kavro-tallowin [FILE...]       start the program; the arguments, joined with\n"
         "                                 blanks, name an analysis file (.SVX or .DAD) to open\n"
         "  kavro-tallowin --results FILE|DIR...\n"
         "                                 print the results as JSON: one object for one file,\n"
         "                                 an array for several (a folder stands for every\n"
         "                                 .SVX and .DAD file below it)\n"
         "  kavro-tallowin --results FILE --duty-log LOG [--column NAME|N]\n"
         "                 [--time-column NAME|N|none] [--kind percent|flow|speed|hz:BASE]\n"
         "                 [--stopped X]\n"
         "                                 the results of FILE with the duty cycle of a logged\n"
         "                                 CSV, semicolon or tab file: its value is percent of\n"
         "                                 design flow, flow in the analysis's flow unit,\n"
         "                                 percent of full speed or drive frequency in Hz with\n"
         "                                 BASE Hz at full speed; values at or below X (in the\n"
         "                                 log's unit, default 0) count as stopped\n"
         "  kavro-tallowin --summary FILE|DIR...\n"
         "                                 print one CSV row of savings per analysis\n"
         "  kavro-tallowin --export pdf|rtf|xls|xlsx --output OUT FILE\n"
         "                                 write the energy report of one analysis to OUT\n"
         "  kavro-tallowin --help          show this text\n"
         "  kavro-tallowin --version       show the program version\n"
         "\n"
         "The batch commands print every message the window would show on stderr, one line\n"
         "each (--results also lists them as \"warnings\"), and exit with\n"
         "  0  success\n"
         "  2  the analysis file (or the duty log) cannot be read or loaded\n"
         "  3  the analysis data are incomplete or invalid (also a duty cycle not making 100 %,\n"
         "     or a duty log without a usable row)\n"
         "  4  the calculation failed\n"
         "  5  the report cannot be written (disk full, output not a regular file, ...)\n";
}

}  // namespace kavro
