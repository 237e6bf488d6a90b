#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "render/prepared_report.h"

namespace kavro {

// The formats of the export box, in its order.
enum class ExportFormat { Pdf, Rtf, Xls, Xlsx };

// The translation holder's keys of a format: file dialog filter and title, and the two
// spellings of its extension.
struct ExportFormatTexts {
  const char* FilterKey;
  const char* TitleKey;
  const char* LowerKey;
  const char* UpperKey;
};

ExportFormatTexts TextsOf(ExportFormat format);

// "pdf", "rtf", "xls", "xlsx" as the command line names them.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// Writes the prepared report in a format; false with a reason when it cannot. A report
// without pages (no template) is not written.
bool ExportReport(const PreparedReport& report, ExportFormat format, const QString& path,
                  QString* error = nullptr);

}  // namespace kavro
