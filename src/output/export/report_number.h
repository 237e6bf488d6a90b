#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace kavro {

// A report text that is wholly a number in the report's number format, with what it takes to
// show the number the same way in a spreadsheet.
struct ReportNumber {
  double Value = 0;
  int Decimals = 0;
  bool Grouped = false;
};

// The number a text shows, or nothing when a spreadsheet could not show it with the same
// characters: units or signs around it, leading zeros, irregular grouping, more digits than a
// double keeps. Such texts stay text.
std::optional<ReportNumber> ParseReportNumber(const QString& text, QChar decimalSeparator,
                                              QChar groupSeparator);

// The spreadsheet number format code that shows the number as the text did ("#,##0.00").
QString SpreadsheetNumberFormat(const ReportNumber& number);

}  // namespace kavro
