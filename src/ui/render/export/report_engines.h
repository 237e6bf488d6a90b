#pragma once

#include <QString>

#include "render/prepared_report.h"

namespace kavro {

// The document export engines. Each writes the whole file or nothing: on failure the path is
// left as it was and `error` (when given) gets a short reason.

// A Rich Text document: one page per prepared page, texts in positioned frames, pictures as
// embedded JPEG, rectangles and lines as drawing shapes.
bool WriteReportRtf(const PreparedReport& report, const QString& path, QString* error = nullptr);

// An Excel 97-2003 workbook (BIFF8 in a compound file): one sheet per page, texts as cells
// placed by position, pictures embedded.
bool WriteReportXls(const PreparedReport& report, const QString& path, QString* error = nullptr);

// An Excel workbook in the Office Open XML format with the same cells and pictures.
bool WriteReportXlsx(const PreparedReport& report, const QString& path, QString* error = nullptr);

}  // namespace kavro
