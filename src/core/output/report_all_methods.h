#pragma once

namespace kavro {

struct AnalysisState;
struct BaselineComparison;
class FormTexts;
struct ReportTemplate;

// The page "All control methods compared" (ALL_METHODS_PAGE), printed only with its report
// option: the drive's annual energy and cost as the savings step shows them, then one row per
// baseline of `comparison` in its texts, the chosen method's row framed and bold. The CO2
// column and the factor show only while the factor shows CO2 figures; rows the application
// lacks stay empty.
void FillAllMethodsPage(ReportTemplate& report, const AnalysisState& state, const FormTexts& form,
                        const BaselineComparison& comparison);

}  // namespace kavro
