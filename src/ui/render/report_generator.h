#pragma once

#include <QDate>

#include "output/report_template.h"
#include "render/prepared_report.h"

namespace kavro {

struct AnalysisState;
class FormTexts;

// One report run: fills the freshly loaded template from the wizard, then lays out its printed
// pages: objects placed on the sheet, auto-width texts widened, "[Date]" and "[Page#]"
// resolved, pictures loaded (a picture that is missing or does not load is left out).
PreparedReport PrepareReport(ReportTemplate report, const AnalysisState& state,
                             const FormTexts& form, const QDate& date);

}  // namespace kavro
