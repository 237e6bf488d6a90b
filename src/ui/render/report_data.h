#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kavro {

// One value of a data table: a number, shown grouped with `Decimals` decimals, or a text.
struct ReportDataValue {
  std::optional<double> Number;
  int Decimals = 0;
  QString Text;
};

// A table of the analysis for reuse in a spreadsheet: a title, one heading per column with its
// unit, and rows of values.
struct ReportDataTable {
  QString Title;
  std::vector<QString> Headings;
  std::vector<std::vector<ReportDataValue>> Rows;
};

// The analysis behind a report as tables, with the sheet names of the report's language.
struct ReportData {
  QString PageSheetName = QStringLiteral("Page %1");  // %1 is the page number
  QString DataSheetName = QStringLiteral("Data");
  std::vector<ReportDataTable> Tables;
};

struct AnalysisState;
class FormTexts;

// The analysis of the last calculation as tables, worded in the report's language: the inputs
// as the wizard shows them, the ten duty bands and the power at every flow percent of each
// control method, the two-speed motor, the costs and the savings (with the CO2 of the savings
// box when the report prints it), and every baseline against the drive when the report has the
// page of every control method.
ReportData CollectReportData(const AnalysisState& state, const FormTexts& form);

}  // namespace kavro
