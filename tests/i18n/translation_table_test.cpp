/*
 * Tests that TranslationTable::Parse turns stored text into named sections of keyed rows, that
 * lookups follow the active language column, and that SplitCommaText splits comma text into items.
 * Each test parses kStored again, so a language switched in one test never reaches another.
 */
#include "i18n/translation_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavro {
namespace {

// A small table in the stored form: CR LF lines, columns separated by the character of code 1.
constexpr std::string_view kStored =
    "stCaptions\r\n"
    "TFANFORM\x01Kavro\xC2\xAE Tallowin\r\n"
    "R1\x01"
    "Constant Volume\x01\x01Konstantes Volumen\r\n"
    "stStrings\r\n"
    "IDS_35\x01"
    "An error occurred while previewing.\x01\x01"
    "Fehler bei der Vorschau.\r\n"
    "IDS_55\x01"
    "Exit Program?\x01"
    "Afslut?\x01"
    "Programm beenden?\x01\x01\x01\x01\x01\x01\r\n"
    "IDS_89\x01Years\x01\x01\r\n"
    "IDS_47\x01\r\n"
    "ids_55\x01"
    "Duplicate\r\n"
    "stDisplayLabels\r\n"
    "stHints\r\n"
    "R1\x01"
    "Compare against constant volume\r\n";

TranslationTable German() {
  TranslationTable table = TranslationTable::Parse(kStored);
  table.ApplyLanguage(kGermanColumn);
  return table;
}

TEST(TranslationTable, ReadsSectionsRowsAndColumns) {
  const TranslationTable table = TranslationTable::Parse(kStored);
  // Four sections are read. stDisplayLabels is kept as a section with no rows because the next
  // header follows it directly.
  ASSERT_EQ(table.Sections().size(), 4U);
  EXPECT_EQ(table.Sections()[0].Name, "stCaptions");
  EXPECT_EQ(table.Sections()[2].Name, "stDisplayLabels");
  EXPECT_TRUE(table.Sections()[2].Rows.empty());
  const TranslationTable::Section* strings = table.FindSection("stStrings");
  ASSERT_NE(strings, nullptr);
  // The rows are IDS_35, IDS_55, IDS_89 and IDS_47. The later ids_55 row is dropped, which shows
  // that keys compare regardless of case and that the first row wins.
  ASSERT_EQ(strings->Rows.size(), 4U) << "a repeated key keeps its first row";
  // Columns start at the first cell after the key, so Columns[0] is the English text. The empty
  // cells at the end of the IDS_55 row do not shift these indexes.
  EXPECT_EQ(strings->Rows[1].Columns[1], "Afslut?");
  EXPECT_EQ(strings->Rows[1].Columns[2], "Programm beenden?");
  // Bytes outside ASCII, here the two UTF-8 bytes of one sign, come back unchanged.
  EXPECT_EQ(table.Text("stCaptions", "TFANFORM"), "Kavro\xC2\xAE Tallowin");
  EXPECT_EQ(table.Text("stHints", "R1"), "Compare against constant volume");
}

// LookUpText reads only stStrings and matches keys in any case. It returns the active column's
// cell and falls back to the English cell when that cell is empty. An empty English cell or an
// unknown key gives an empty text.
TEST(TranslationTable, LookUpRules) {
  const TranslationTable english = TranslationTable::Parse(kStored);
  const TranslationTable german = German();
  const struct {
    const char* key;
    const TranslationTable* table;
    const char* expected;
  } cases[] = {
      {"IDS_55", &english, "Exit Program?"},
      {"IDS_55", &german, "Programm beenden?"},
      {"ids_35", &english, "An error occurred while previewing."},
      {"Ids_35", &german, "Fehler bei der Vorschau."},
      {"IDS_89", &german, "Years"},  // empty German cell shows English
      {"IDS_47", &german, ""},
      {"IDS_999", &english, ""},  // a missing key is an empty text, not an error
      {"R1", &german, ""},        // captions are not messages
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.table->LookUpText(c.key), c.expected) << c.key;
  }
  // Text also matches keys in any case and reads the active column, so "r1" finds the German
  // caption.
  EXPECT_EQ(german.Text("stCaptions", "r1"), "Konstantes Volumen");
}

TEST(TranslationTable, ApplyLanguageSwitchesOnlyToAnotherValidColumn) {
  TranslationTable table = TranslationTable::Parse(kStored);
  // A parsed table starts on kEnglishColumn. ApplyLanguage returns true only when it actually
  // moves to another column.
  EXPECT_EQ(table.ActiveColumn(), kEnglishColumn);
  EXPECT_FALSE(table.ApplyLanguage(1)) << "already English";
  EXPECT_TRUE(table.ApplyLanguage(3));
  EXPECT_EQ(table.ActiveColumn(), 3);
  // Only columns 1 to 9 are accepted. A refused number leaves the active column as it was.
  for (int outside : {0, -1, 10}) {
    EXPECT_FALSE(table.ApplyLanguage(outside)) << outside;
    EXPECT_EQ(table.ActiveColumn(), 3);
  }
  EXPECT_TRUE(table.ApplyLanguage(9));
  // The IDS_55 row has nine cells after its key, and the ninth is empty, so the English text is
  // shown.
  EXPECT_EQ(table.LookUpText("IDS_55"), "Exit Program?") << "empty Chinese cell shows English";
}

TEST(TranslationTable, ToleratesUnixLineEndsAndRowsOutsideSections) {
  // A row before the first section header is dropped and bare LF also ends a line. A blank line is
  // skipped, and the last line is read without a line end.
  const TranslationTable table = TranslationTable::Parse(
      "IDS_1\x01orphan\nstStrings\nIDS_1\x01"
      "one\n\nIDS_2\x01two");
  EXPECT_EQ(table.LookUpText("IDS_1"), "one");
  EXPECT_EQ(table.LookUpText("IDS_2"), "two");
  EXPECT_TRUE(TranslationTable::Parse("").Sections().empty());
}

TEST(TranslationTable, ExtraColumnsBeyondNineAreIgnored) {
  // The row has ten cells after the key, and only the first nine are kept, so Columns[8] is the
  // last column and holds "9".
  const TranslationTable table = TranslationTable::Parse(
      "stStrings\r\nK\x01"
      "1\x01"
      "2\x01"
      "3\x01"
      "4\x01"
      "5\x01"
      "6\x01"
      "7\x01"
      "8\x01"
      "9\x01"
      "10\r\n");
  const auto& row = table.FindSection("stStrings")->Rows.front();
  EXPECT_EQ(row.Columns[8], "9");
}

struct CommaTextCase {
  const char* name;
  const char* text;
  std::vector<std::string> items;
};

class CommaText : public testing::TestWithParam<CommaTextCase> {};

// Each case compares the whole item list, so both empty items and the item count matter.
TEST_P(CommaText, SplitsIntoItems) { EXPECT_EQ(SplitCommaText(GetParam().text), GetParam().items); }

// The cases show the rules. Commas separate items, and a quoted item may hold commas and blanks. A
// doubled quote inside quotes stands for one quote. Empty items are kept, including one after a
// trailing comma. An unclosed quote runs to the end of the text, and empty text has no items. The
// lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    , CommaText,
    testing::Values(
        CommaTextCase{"Plain", "PDF,RTF,XLS", {"PDF", "RTF", "XLS"}},
        CommaTextCase{"QuotedWithBlanks", "\"1 Year\",\"2 Years\"", {"1 Year", "2 Years"}},
        CommaTextCase{"QuotedComma",
                      "Dear customer,\"attached, the report\"",
                      {"Dear customer", "attached, the report"}},
        CommaTextCase{"DoubledQuote", "\"the \"\"GO!\"\" button\",x", {"the \"GO!\" button", "x"}},
        CommaTextCase{"EmptyItems", "a,,b,", {"a", "", "b", ""}},
        CommaTextCase{"UnclosedQuote", "\"open,end", {"open,end"}}, CommaTextCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
