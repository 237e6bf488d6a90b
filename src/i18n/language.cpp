/*
 * Maps the stored language index to a table column and a help file base name: 1 selects the
 * kGermanColumn entries, any other value the kEnglishColumn ones.
 */
#include "i18n/language.h"

#include "i18n/translation_table.h"

namespace kavro {

int LanguageColumn(int languageIndex) {
  return languageIndex == 1 ? kGermanColumn : kEnglishColumn;
}

std::string_view HelpFileBaseFor(int languageIndex) {
  return languageIndex == 1 ? "ZOMRA32G" : "ZOMRA32E";
}

int LimitLanguageIndex(int storedValue) {
  return storedValue == 1 ? 1 : 0;
}

}  // namespace kavro
