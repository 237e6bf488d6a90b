/*
 * Recognises report texts that consist of exactly one number in the report's separators, keeping
 * the value, the decimal count and whether it was grouped. This lets a spreadsheet format code
 * show the number with the same characters.
 */
#include "output/export/report_number.h"

#include <QRegularExpression>

namespace kavro {

namespace {

constexpr int kExactDigits = 15;  // a double keeps 15 significant decimal digits

}  // namespace

std::optional<ReportNumber> ParseReportNumber(const QString& text, QChar decimalSeparator,
                                              QChar groupSeparator) {
  // With equal separators a text such as "1,234" could not be read one way, so nothing is
  // recognised.
  if (decimalSeparator == groupSeparator) return std::nullopt;
  const QString decimal = QRegularExpression::escape(QString(decimalSeparator));
  const QString group = QRegularExpression::escape(QString(groupSeparator));
  // A whole part without leading zeros, grouped by threes or not at all.
  const QRegularExpression pattern(
      QStringLiteral("^(-?)(0|[1-9][0-9]*|[1-9][0-9]{0,2}(?:%1[0-9]{3})+)(?:%2([0-9]+))?$")
          .arg(group, decimal));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;

  QString whole = match.captured(2);
  const QString fraction = match.captured(3);
  ReportNumber number;
  number.Grouped = whole.contains(groupSeparator);
  whole.remove(groupSeparator);
  number.Decimals = static_cast<int>(fraction.size());
  // Grouping is removed before counting. "1.234.567,891" has 7 + 3 = 10 digits and is kept, while
  // 16 or more digits fall back to text.
  if (whole.size() + fraction.size() > kExactDigits) return std::nullopt;
  bool ok = false;
  number.Value = (whole + (fraction.isEmpty() ? QString() : "." + fraction)).toDouble(&ok);
  if (!ok) return std::nullopt;
  if (!match.captured(1).isEmpty()) {
    if (number.Value == 0) return std::nullopt;  // "-0" would show without its sign
    number.Value = -number.Value;
  }
  return number;
}

// For example, a grouped number with 2 decimals gives "#,##0.00" and an ungrouped integer gives
// "0".
QString SpreadsheetNumberFormat(const ReportNumber& number) {
  QString format = number.Grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
  if (number.Decimals > 0) format += "." + QString(number.Decimals, QLatin1Char('0'));
  return format;
}

}  // namespace kavro
