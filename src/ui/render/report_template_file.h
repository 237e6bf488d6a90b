#pragma once

#include <QString>

#include "output/report_template.h"

namespace kavro {

// Reads a report template file; a file that is missing or not a template gives an empty report
// (no pages), and no message.
ReportTemplate ReadReportTemplate(const QString& path);

// The template of a report language from the program's folder: "ENG.FR3" or "GER.FR3".
ReportTemplate LoadReportTemplate(const std::string& programDir, int languageIndex);

}  // namespace kavro
