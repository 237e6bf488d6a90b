/*
 * Loads translation tables by window name from the program's resources. It checks a lookup before
 * and after switching to the German column, and shows that an unknown name yields an empty table
 * whose lookups return an empty string.
 */
#include "platform/message_tables.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

TEST(MessageTables, LoadFromTheProgramsResources) {
  TranslationTable main = LoadTranslationTable("TFANFORM");
  EXPECT_EQ(main.LookUpText("IDS_55"), "Exit Program?");
  main.ApplyLanguage(kGermanColumn);
  EXPECT_EQ(main.LookUpText("IDS_55"), "Programm beenden?");

  const TranslationTable holder = LoadTranslationTable("TTranslation_Form");
  EXPECT_EQ(holder.LookUpText("IDS_30"), "TOO MANY FILES");
}

TEST(MessageTables, MissingTableIsEmpty) {
  const TranslationTable none = LoadTranslationTable("TNoSuchWindow");
  EXPECT_TRUE(none.Sections().empty());
  EXPECT_EQ(none.LookUpText("IDS_1"), "");
}

}  // namespace
}  // namespace kavro
