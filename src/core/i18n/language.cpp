/*
 * Maps the stored LanguageIndex to a translation table column and a help file base name. Only
 * index 1 selects German; every other value selects English.
 */
#include "i18n/language.h"

#include "i18n/translation_table.h"
#include "model/analysis_state.h"

namespace kavro {

int LanguageColumn(int languageIndex) {
  return languageIndex == 1 ? kGermanColumn : kEnglishColumn;
}

std::string_view HelpFileBaseFor(int languageIndex) {
  return languageIndex == 1 ? "ZOMRA32G" : "ZOMRA32E";
}

void SelectHelpFile(AnalysisState& state) {
  state.HelpFileBase = HelpFileBaseFor(state.LanguageIndex);
}

void SelectLanguage(AnalysisState& state, TranslationTable& holder) {
  // Both steps read the same LanguageIndex, so help and texts follow one language.
  SelectHelpFile(state);
  holder.ApplyLanguage(LanguageColumn(state.LanguageIndex));
}

int LimitLanguageIndex(int storedValue) { return storedValue == 1 ? 1 : 0; }

}  // namespace kavro
