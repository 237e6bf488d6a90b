#include "render/export/report_number.h"

#include <QRegularExpression>

namespace kavro {

namespace {

constexpr int kExactDigits = 15;  // a double keeps 15 significant decimal digits
const QString kDesignLimitMark = QStringLiteral("*");

// Words may stand before or after a number only on its own line, and only as given.
bool IsUnit(const QString& affix, const QStringList& units) {
  const QString word = affix.trimmed();
  return !affix.contains(QLatin1Char('\n')) && (word.isEmpty() || units.contains(word));
}

bool IsSuffix(const QString& suffix, const QStringList& units) {
  if (suffix.trimmed() == kDesignLimitMark) return true;
  QString word = suffix;
  if (word.endsWith(kDesignLimitMark)) word.chop(1);
  return IsUnit(word, units);
}

// A text a number format shows as it is.
QString Literal(QString text) {
  if (text.isEmpty()) return {};
  text.replace(QLatin1Char('"'), QStringLiteral("\"\\\"\""));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

std::optional<ReportNumber> ParseReportNumber(const QString& text, QChar decimalSeparator,
                                              QChar groupSeparator, const QStringList& units) {
  if (decimalSeparator == groupSeparator) return std::nullopt;
  const QString decimal = QRegularExpression::escape(QString(decimalSeparator));
  const QString group = QRegularExpression::escape(QString(groupSeparator));
  // Words, a sign, a whole part without leading zeros grouped by threes or not at all, the
  // decimals, words.
  const QRegularExpression pattern(
      QStringLiteral("^([^0-9]*?)(-?)(0|[1-9][0-9]{0,2}(?:%1[0-9]{3})+|[1-9][0-9]*)?"
                     "(?:%2([0-9]+))?([^0-9]*)$")
          .arg(group, decimal),
      QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;

  ReportNumber number;
  QString whole = match.captured(3);
  const QString fraction = match.captured(4);
  if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
  number.Prefix = match.captured(1);
  number.Suffix = match.captured(5);
  if (!IsUnit(number.Prefix, units) || !IsSuffix(number.Suffix, units)) return std::nullopt;
  number.WholeDigits = !whole.isEmpty();
  number.Grouped = whole.contains(groupSeparator);
  whole.remove(groupSeparator);
  number.Decimals = static_cast<int>(fraction.size());
  if (whole.size() + fraction.size() > kExactDigits) return std::nullopt;
  bool ok = false;
  number.Value = ((whole.isEmpty() ? QStringLiteral("0") : whole) +
                  (fraction.isEmpty() ? QString() : "." + fraction))
                     .toDouble(&ok);
  if (!ok) return std::nullopt;
  if (!match.captured(2).isEmpty()) {
    if (number.Value == 0) return std::nullopt;  // "-0" would show without its sign
    number.Value = -number.Value;
  }
  return number;
}

QString SpreadsheetNumberFormat(const ReportNumber& number) {
  QString digits = number.Grouped
                       ? QStringLiteral("#,##0")
                       : (number.WholeDigits ? QStringLiteral("0") : QStringLiteral("#"));
  if (number.Decimals > 0) digits += "." + QString(number.Decimals, QLatin1Char('0'));
  const QString prefix = Literal(number.Prefix);
  const QString suffix = Literal(number.Suffix);
  QString positive = prefix + digits + suffix;  // not const: the return moves it
  // Spreadsheets put the minus before the whole format; the report writes it after the symbol.
  if (prefix.isEmpty()) return positive;
  return positive + QLatin1Char(';') + prefix + QLatin1Char('-') + digits + suffix;
}

}  // namespace kavro
