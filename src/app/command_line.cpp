/*
 * Turns the program's arguments into a CommandLine, with the first argument picking the mode. Help
 * and version ignore the rest, --results and --summary take every later argument as an input, and
 * --export or --output hand the whole list to the export parser. Any other argument starting with
 * two dashes is rejected. Otherwise every argument is joined into one file name for the desktop.
 * Errors come back as Mode::Invalid with the reason in Error, and UsageText holds the text shown
 * for help.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>

namespace kavro {

namespace {

// Compared exactly, so "PDF" is rejected.
constexpr std::array<std::string_view, 4> kExportFormats{"pdf", "rtf", "xls", "xlsx"};

CommandLine Invalid(std::string error) {
  CommandLine line;
  line.RunMode = CommandLine::Mode::Invalid;
  line.Error = std::move(error);
  return line;
}

// Options may come in any order, and the first bare argument is the file. For example, --output
// r.pdf --export pdf a.SVX gives format pdf, output r.pdf and file a.SVX. A repeated option keeps
// its last value, and a second bare argument is rejected.
CommandLine ParseExport(const std::vector<std::string>& args) {
  CommandLine line;
  line.RunMode = CommandLine::Mode::Export;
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
  // Checked after the loop. A missing --export leaves the format empty, so it is reported as an
  // unknown format before any missing output or file.
  if (std::find(kExportFormats.begin(), kExportFormats.end(), line.ExportFormat) ==
      kExportFormats.end()) {
    return Invalid("unknown export format: " + line.ExportFormat);
  }
  if (line.ExportOutput.empty()) return Invalid("--export needs --output OUT");
  if (line.File.empty()) return Invalid("--export needs an analysis file");
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // No arguments leave the default Desktop mode with no file.
  if (args.empty()) return line;
  const std::string& first = args.front();
  if (first == "--help" || first == "-h") {
    line.RunMode = CommandLine::Mode::Help;
  } else if (first == "--version") {
    line.RunMode = CommandLine::Mode::Version;
  } else if (first == "--results" || first == "--summary") {
    // Needs at least one input; the inputs are kept as given and in order.
    if (args.size() < 2) return Invalid(first + " needs an analysis file or folder");
    line.RunMode =
        first == "--results" ? CommandLine::Mode::Results : CommandLine::Mode::Summary;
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
  return "Usage:\n"
         "  kavro-tallowin [FILE...]       start the program; the arguments, joined with\n"
         "                                 blanks, name an analysis file (.SVX or .DAD) to open\n"
         "  kavro-tallowin --results FILE|DIR...\n"
         "                                 print the results as JSON: one object for one file,\n"
         "                                 an array for several (a folder stands for every\n"
         "                                 .SVX and .DAD file below it)\n"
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
         "  2  the analysis file cannot be read or loaded\n"
         "  3  the analysis data are incomplete or invalid (also a duty cycle not making 100 %)\n"
         "  4  the calculation failed\n"
         "  5  the report cannot be written (disk full, output not a regular file, ...)\n";
}

}  // namespace kavro
