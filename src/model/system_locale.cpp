#include "model/system_locale.h"

#include <QLocale>

namespace kavro {

std::optional<NumberSeparators> SystemLocale::ReadSeparators() {
  const QLocale locale = QLocale::system();
  const QString decimal = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  if (decimal.isEmpty() || group.isEmpty()) return std::nullopt;
  return NumberSeparators{decimal.toStdString(), group.toStdString()};
}

void SystemLocale::SetProcessSeparators(const NumberSeparators& separators) {
  // Qt cannot take separators one by one; pick a locale that uses the pair.
  const bool commaDecimal = separators.DecimalSeparator == ",";
  QLocale::setDefault(commaDecimal ? QLocale(QLocale::German, QLocale::Germany)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace kavro
