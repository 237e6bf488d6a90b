#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace kavro {

// A report text that is wholly a number in the report's number format, perhaps with a unit or
// currency around it, with what it takes to show the number the same way in a spreadsheet.
struct ReportNumber {
  double Value = 0;
  int Decimals = 0;
  bool Grouped = false;
  bool WholeDigits = true;  // false for ".5", written without a digit before the point
  QString Prefix;           // exactly as written before the sign and digits: "$ "
  QString Suffix;           // exactly as written after the digits: " Years", "*", " "
};

// The number a text shows, or nothing when a spreadsheet could not show it with the same
// characters: leading zeros, irregular grouping, more digits than a double keeps, or words
// around it other than one of `units` (currency symbols, unit labels) before or after it, a
// "*" design-limit mark and blanks after it. Such texts stay text.
std::optional<ReportNumber> ParseReportNumber(const QString& text, QChar decimalSeparator,
                                              QChar groupSeparator, const QStringList& units = {});

// The spreadsheet number format code that shows the number as the text did ("#,##0.00",
// "\"$ \"#,##0" with the sign after the symbol, "0.00\" Years\"").
QString SpreadsheetNumberFormat(const ReportNumber& number);

}  // namespace kavro
