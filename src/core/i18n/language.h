#pragma once

#include <string_view>

namespace kavro {

struct AnalysisState;
class TranslationTable;

// The table column of a LanguageIndex: German (1) is column 3, anything else English, column 1.
int LanguageColumn(int languageIndex);

// Base name of the help file for a LanguageIndex: "ZOMRA32G" for German, else "ZOMRA32E".
std::string_view HelpFileBaseFor(int languageIndex);

// HelpFileBase := the help file of the state's LanguageIndex.
void SelectHelpFile(AnalysisState& state);

// SelectHelpFile, and the translation holder's table in the state's language: done whenever the
// stored options are loaded or saved.
void SelectLanguage(AnalysisState& state, TranslationTable& holder);

// A stored LANGUAGE value outside 0..1 reads as English.
int LimitLanguageIndex(int storedValue);

}  // namespace kavro
