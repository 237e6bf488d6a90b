/*
 * Prints analysis results for the --results and --summary batch commands. A single file goes
 * through SingleResults, which may apply a duty log between opening the file and changing the
 * page. Several files share one session through ForEachAnalysis, which clears the messages before
 * each file, opens it at the energy-savings page and calls either the success or the failure
 * callback. The callbacks write a JSON array element or a CSV row to stdout, while warnings and
 * failure reasons go to stderr.
 */
#include "app/batch_results.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/batch_session.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "storage/batch_inputs.h"
#include "storage/duty_log_import.h"
#include "storage/results_json.h"
#include "storage/summary_csv.h"
#include "workflow/analysis_window.h"
#include "workflow/duty_log_apply.h"
#include "workflow/wizard.h"

namespace kavro {

namespace {

// fwrite with the string's size writes the text exactly as it is, with no format string
// interpreting its characters.
void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// A JSON string literal.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  // Reading bytes as unsigned char keeps 0x80 and above, such as UTF-8 sequences, out of the
  // control-byte test, so they pass through unchanged.
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      quoted += escaped;
    } else {
      quoted += static_cast<char>(c);
    }
  }
  return quoted + "\"";
}

// Opens every file in turn in one session and hands each outcome on; returns the highest exit
// code (0 when all succeeded). A failed file's messages go to stderr after its name.
int ForEachAnalysis(
    BatchSession& session, const std::vector<std::string>& files,
    const std::function<void(const std::string&)>& succeeded,
    const std::function<void(const std::string&, int, const std::string&)>& failed) {
  int worst = 0;
  for (const std::string& file : files) {
    session.BeginAnalysis();
    const int code = session.OpenAt(file, kEnergySavingsPage);
    // Warnings are printed for succeeded and failed files alike, each prefixed with the file name.
    for (const std::string& warning : session.Warnings()) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), warning.c_str());
    }
    if (code == 0) {
      succeeded(file);
    } else {
      // The bare reason is printed only when the window showed no message, because FailureMessage
      // would otherwise repeat the warnings already printed.
      if (session.Warnings().empty()) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), session.FailureMessage().c_str());
      }
      failed(file, code, session.FailureMessage());
      // The highest code wins: a run with one unloadable file (2) and one failed calculation (4)
      // returns 4.
      worst = std::max(worst, code);
    }
  }
  return worst;
}

// Bins the log against the open analysis's duty bands and types its shares into the duty
// cycle; 0, or the exit code after the reason went to stderr.
int ApplyDutyLog(AnalysisWindow& w, const DutyLogOptions& options, DutyLogCounts& counts) {
  DutyLogRequest request;
  request.TimeColumn = ParseLogColumnChoice(options.TimeColumn);
  request.ValueColumn = ParseLogColumnChoice(options.Column);
  request.Settings.Kind = options.Kind;
  request.Settings.BaseFrequency = options.BaseFrequency;
  request.Settings.StoppedLevel = options.Stopped;
  // The design flow and band flows are read from the open analysis, so the file must be opened
  // before the log is binned.
  request.Settings.DesignFlow = DisplayedDesignFlow(w.state, w.form);
  request.BandFlowPercent = DutyPanelFlows(w.state, w.form);
  const DutyLogImport import = ImportDutyLog(options.Log, request);
  // Each row listed in FirstSkipped is reported with its line number, even when the import as a
  // whole succeeds.
  for (const SkippedLogRow& row : import.Result.FirstSkipped) {
    std::fprintf(stderr, "kavro-tallowin: %s: line %ld: %s\n", options.Log.c_str(), row.Line,
                 LogRowFaultText(row.Fault));
  }
  if (!import.Ok()) {
    std::fprintf(stderr, "kavro-tallowin: %s: %s\n", options.Log.c_str(),
                 DutyLogFailureText(import).c_str());
    // A log that cannot be read, or that lacks the named column, exits 2; any other failed
    // outcome, such as no usable row, exits 3.
    const bool unreadable = import.Outcome == DutyLogOutcome::CannotRead ||
                            import.Outcome == DutyLogOutcome::NoSuchColumn;
    return unreadable ? kBatchCannotLoad : kBatchInvalidData;
  }
  // The counts are filled only on success; on failure the caller's counts stay as they were.
  counts = import.Result.Counts;
  ApplyDutyLogShares(w, import.Result.TimePercent);
  return 0;
}

int SingleResults(BatchSession& session, const std::string& file,
                  const std::optional<DutyLogOptions>& dutyLog) {
  if (const int failed = session.Open(file)) return session.Fail(failed);
  MainWindow& window = session.Window();
  DutyLogCounts counts;
  if (dutyLog) {
    // ApplyDutyLog has already printed its reason, so its code is returned without going through
    // Fail.
    if (const int failed = ApplyDutyLog(window.Analysis(), *dutyLog, counts)) return failed;
  }
  // The page change comes after the shares were typed in, so its checks and calculation use the
  // log's duty cycle.
  if (const int failed = session.MoveTo(kEnergySavingsPage)) return session.Fail(failed);
  // The same warnings go to stderr here and into the JSON object below.
  session.ReportWarnings();
  Print(ResultsJson(window.Analysis().state, window.Form(), session.Warnings(), file,
                    dutyLog ? &counts : nullptr));
  return EXIT_SUCCESS;
}

}  // namespace

int RunResultsCommand(int argc, char** argv, const std::vector<std::string>& inputs,
                      const std::optional<DutyLogOptions>& dutyLog) {
  BatchSession session(argc, argv);
  if (IsSingleAnalysis(inputs)) return SingleResults(session, inputs.front(), dutyLog);
  MainWindow& window = session.Window();
  bool first = true;
  // Writes "[" before the first element and "," before each later one; first stays true when no
  // file was handled, and the closing print then gives "[]".
  const auto separate = [&first] {
    Print(first ? "[\n" : ",\n");
    first = false;
  };
  const int worst = ForEachAnalysis(
      session, BatchAnalysisFiles(inputs),
      [&](const std::string& file) {
        separate();
        std::string json =
            ResultsJson(window.Analysis().state, window.Form(), session.Warnings(), file);
        // The trailing newline is dropped so the comma or the closing bracket follows the object
        // directly.
        if (!json.empty() && json.back() == '\n') json.pop_back();
        Print(json);
      },
      [&](const std::string& file, int code, const std::string& message) {
        separate();
        Print("{\"file\":" + Quoted(file) + ",\"error\":{\"exitCode\":" + std::to_string(code) +
              ",\"message\":" + Quoted(message) + "}}");
      });
  // An empty file list still prints a valid empty JSON array.
  Print(first ? "[]\n" : "\n]\n");
  return worst;
}

int RunSummaryCommand(int argc, char** argv, const std::vector<std::string>& inputs) {
  BatchSession session(argc, argv);
  MainWindow& window = session.Window();
  // The CSV header is printed before any file is opened, so even an empty run prints it.
  Print(SummaryCsvHeader());
  return ForEachAnalysis(
      session, BatchAnalysisFiles(inputs),
      [&](const std::string& file) {
        Print(SummaryCsvRow(file, window.Analysis().state, CheckedMethod(window.Form())));
      },
      [&](const std::string& file, int, const std::string& message) {
        Print(SummaryCsvFailure(file, message));
      });
}

}  // namespace kavro
