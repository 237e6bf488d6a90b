/*
 * Runs one analysis from the command line by opening the file with the wizard on the
 * energy-savings page, returning the session's nonzero code if that fails. It then reports the
 * warnings and writes the results JSON to standard output.
 */
#include "app/batch_results.h"

#include <cstdio>
#include <cstdlib>

#include "app/batch_session.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "app/wizard.h"
#include "calc/analysis_window.h"
#include "storage/results_json.h"

namespace kavro {

int RunResultsCommand(int argc, char** argv, const std::string& file) {
  BatchSession session(argc, argv);
  if (const int failed = session.OpenAt(file, kEnergySavingsPage)) return failed;
  MainWindow& window = session.Window();
  session.ReportWarnings();
  const std::string json =
      ResultsJson(window.Analysis().state, window.Form(), session.Warnings());
  std::fwrite(json.data(), 1, json.size(), stdout);
  return EXIT_SUCCESS;
}

}  // namespace kavro
