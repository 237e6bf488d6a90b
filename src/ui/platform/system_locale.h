#pragma once

#include <QLocale>

#include "model/number_separators.h"

namespace kavro {

// The locale Qt formats numbers and dates with: the language of the program and the decimal
// separator of its notation. Qt cannot take separators one by one, so this picks the locale of
// that language which uses the decimal separator.
QLocale ProcessLocale(bool german, bool commaDecimal);

// Makes ProcessLocale the default, keeping the default's decimal separator or its language.
void UseProcessLanguage(bool german);

// The user's locale as Qt reports it.
class SystemLocale : public LocaleProvider {
 public:
  std::optional<NumberSeparators> ReadSeparators() override;
  void SetProcessSeparators(const NumberSeparators& separators) override;
};

}  // namespace kavro
