/*
 * Runs the export batch command: one session opens the file and moves the wizard to the report
 * page, then the prepared report is written to the output path in the named format.
 */
#include "app/batch_export.h"

#include <cstdio>
#include <cstdlib>

#include "app/batch_session.h"
#include "app/main_window.h"
#include "render/report_export.h"
#include "workflow/wizard.h"

namespace kavro {

int RunExportCommand(int argc, char** argv, const std::string& format, const std::string& output,
                     const std::string& file) {
  BatchSession session(argc, argv);
  // OpenAt returns 2, 3 or 4; Fail prints the window's messages, or the reason when there are
  // none, and passes that code on as the exit code.
  if (const int failed = session.OpenAt(file, kReportPage)) return session.Fail(failed);
  session.ReportWarnings();
  // No page event draws the charts here; the report's pictures need them.
  session.Window().RefreshCharts();
  const PreparedReport report = session.Window().PrepareCurrentReport();
  QString error;
  // A format name that ExportFormatNamed does not recognise falls back to PDF.
  if (!ExportReport(report, ExportFormatNamed(format).value_or(ExportFormat::Pdf),
                    QString::fromStdString(output), &error)) {
    std::fprintf(stderr, "kavro-tallowin: the report cannot be written to %s: %s\n", output.c_str(),
                 error.toLocal8Bit().constData());
    return kBatchExportFailed;
  }
  return EXIT_SUCCESS;
}

}  // namespace kavro
