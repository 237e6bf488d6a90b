/*
 * Checks how a stored language index chooses the table column and the help file base. Index 1
 * means German, and every other value reads as English. Selecting a language switches the
 * translation holder and the help base together.
 */
#include "i18n/language.h"

#include <gtest/gtest.h>

#include <memory>

#include "i18n/translation_table.h"
#include "model/analysis_state.h"

namespace kavro {
namespace {

TEST(Language, IndexMapsToColumnAndHelpFile) {
  const struct {
    int languageIndex;
    int column;
    const char* help;
  } cases[] = {{0, 1, "ZOMRA32E"}, {1, 3, "ZOMRA32G"}, {2, 1, "ZOMRA32E"}, {-1, 1, "ZOMRA32E"}};
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageColumn(c.languageIndex), c.column) << c.languageIndex;
    EXPECT_EQ(HelpFileBaseFor(c.languageIndex), c.help) << c.languageIndex;
  }
}

TEST(Language, StoredValuesOutsideTheRangeReadAsEnglish) {
  EXPECT_EQ(LimitLanguageIndex(0), 0);
  EXPECT_EQ(LimitLanguageIndex(1), 1);
  EXPECT_EQ(LimitLanguageIndex(2), 0);
  EXPECT_EQ(LimitLanguageIndex(-1), 0);
}

TEST(Language, SelectHelpFileFollowsTheLanguage) {
  auto state = std::make_unique<AnalysisState>();
  state->LanguageIndex = 1;
  SelectHelpFile(*state);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
  state->LanguageIndex = 0;
  SelectHelpFile(*state);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32E");
}

TEST(Language, SelectLanguageSwitchesTheHolderAndTheHelpTogether) {
  auto state = std::make_unique<AnalysisState>();
  // IDS_4 has both English and German cells. IDS_5 has only an English cell, which checks the
  // fallback.
  TranslationTable holder = TranslationTable::Parse(
      "stStrings\r\nIDS_4\x01"
      "Continue?\x01\x01Weiter?\r\nIDS_5\x01Only English\r\n");
  state->LanguageIndex = 1;
  SelectLanguage(*state, holder);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32G");
  EXPECT_EQ(holder.LookUpText("IDS_4"), "Weiter?");
  EXPECT_EQ(holder.LookUpText("IDS_5"), "Only English") << "an empty German cell shows English";
  // Switching back to index 0 brings the English text back in the same holder, so applying a
  // language keeps every column.
  state->LanguageIndex = 0;
  SelectLanguage(*state, holder);
  EXPECT_EQ(state->HelpFileBase, "ZOMRA32E");
  EXPECT_EQ(holder.LookUpText("IDS_4"), "Continue?");
}

}  // namespace
}  // namespace kavro
