/*
 * Reads the user's decimal and group separators from Qt's system locale, and sets Qt's default
 * locale to a language and country pair that gives the wanted language and decimal separator.
 */
#include "platform/system_locale.h"

#include <QLocale>

namespace kavro {

std::optional<NumberSeparators> SystemLocale::ReadSeparators() {
  const QLocale locale = QLocale::system();
  const QString decimal = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  // A missing separator counts as unknown, so the caller gets no separators rather than an empty
  // one.
  if (decimal.isEmpty() || group.isEmpty()) return std::nullopt;
  return NumberSeparators{decimal.toStdString(), group.toStdString()};
}

QLocale ProcessLocale(bool german, bool commaDecimal) {
  if (german) {
    return commaDecimal ? QLocale(QLocale::German, QLocale::Germany)
                        : QLocale(QLocale::German, QLocale::Switzerland);
  }
  return commaDecimal ? QLocale(QLocale::English, QLocale::Germany)
                      : QLocale(QLocale::English, QLocale::UnitedStates);
}

void UseProcessLanguage(bool german) {
  // The current default is read before it is replaced, so its decimal separator carries over and
  // only the language changes.
  QLocale::setDefault(ProcessLocale(german, QLocale().decimalPoint() == QStringLiteral(",")));
}

void SystemLocale::SetProcessSeparators(const NumberSeparators& separators) {
  // Here the current default's language carries over and only the decimal separator changes.
  QLocale::setDefault(
      ProcessLocale(QLocale().language() == QLocale::German, separators.DecimalSeparator == ","));
}

}  // namespace kavro
