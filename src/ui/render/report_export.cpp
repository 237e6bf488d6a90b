/*
 * Maps each export format to its translation keys and its command-line name, and sends a prepared
 * report to the writer of the chosen format. A report with no pages is refused before any writer
 * runs.
 */
#include "render/report_export.h"

#include "render/export/report_engines.h"
#include "render/report_painter.h"

namespace kavro {

ExportFormatTexts TextsOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::Pdf: return {"IDS_129", "IDS_130", "IDS_131", "IDS_132"};
    case ExportFormat::Rtf: return {"IDS_147", "IDS_148", "IDS_149", "IDS_150"};
    case ExportFormat::Xls: return {"IDS_162", "IDS_163", "IDS_164", "IDS_165"};
    case ExportFormat::Xlsx: return {"IDS_225", "IDS_226", "IDS_227", "IDS_228"};
  }
  // The switch names every format, so this line is reached only by a value outside the enum, which
  // gets the PDF keys.
  return {"IDS_129", "IDS_130", "IDS_131", "IDS_132"};
}

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
  if (name == "pdf") return ExportFormat::Pdf;
  if (name == "rtf") return ExportFormat::Rtf;
  if (name == "xls") return ExportFormat::Xls;
  if (name == "xlsx") return ExportFormat::Xlsx;
  return std::nullopt;
}

bool ExportReport(const PreparedReport& report, ExportFormat format, const QString& path,
                  QString* error) {
  // An empty page list means the template did not load, so no file is attempted; the reason is
  // stored only when the caller passed `error`.
  if (report.Pages.empty()) {
    if (error != nullptr) *error = QStringLiteral("the report template is missing");
    return false;
  }
  switch (format) {
    case ExportFormat::Pdf: return WriteReportPdf(report, path, error);
    case ExportFormat::Rtf: return WriteReportRtf(report, path, error);
    case ExportFormat::Xls: return WriteReportXls(report, path, error);
    case ExportFormat::Xlsx: return WriteReportXlsx(report, path, error);
  }
  return false;
}

}  // namespace kavro
