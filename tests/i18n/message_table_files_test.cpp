// The two message tables the program ships: every key present, English as the program shows
// it, German for every English text.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "i18n/translation_table.h"

namespace kavro {
namespace {

// A missing file yields an empty string, which the CrLf test turns into a failed assertion.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// The resource folder comes from the KAVRO_RESOURCE_DIR build macro. The path is
// <folder>/i18n/<window class>.lng.
std::string Stored(const char* windowClass) {
  return ReadFile(std::string(KAVRO_RESOURCE_DIR) + "/i18n/" + windowClass + ".lng");
}

// Parses the stored table and applies one language column, English unless the caller names
// another.
TranslationTable Table(const char* windowClass, int column = kEnglishColumn) {
  TranslationTable table = TranslationTable::Parse(Stored(windowClass));
  table.ApplyLanguage(column);
  return table;
}

// Only rows of the strings section count, so caption and hint rows do not enter the key
// comparison.
std::set<std::string> Keys(const TranslationTable& table) {
  std::set<std::string> keys;
  for (const auto& row : table.FindSection(std::string(kStringsSection))->Rows)
    keys.insert(row.Key);
  return keys;
}

// Ranges are inclusive, and numbers shorter than width get leading zeros. With width 2, 5 gives
// IDS_05, while 109 stays IDS_109 because longer numbers are never cut.
std::set<std::string> NumberedKeys(std::initializer_list<std::pair<int, int>> ranges, int width) {
  std::set<std::string> keys;
  for (auto [first, last] : ranges) {
    for (int n = first; n <= last; ++n) {
      std::string number = std::to_string(n);
      // size() is unsigned, so it is cast before comparing with the int width.
      if (static_cast<int>(number.size()) < width) number.insert(0, width - number.size(), '0');
      keys.insert("IDS_" + number);
    }
  }
  return keys;
}

TEST(MessageTableFiles, AreStoredWithCrLfLines) {
  for (const char* windowClass :
       {"TFANFORM", "TTranslation_Form", "TMULTIP", "TEngForm", "TEMAILREPORT", "TAboutBox", "TCLG",
        "TAPPSEL2", "TMView", "TLOADING"}) {
    const std::string stored = Stored(windowClass);
    ASSERT_FALSE(stored.empty()) << windowClass;
    EXPECT_TRUE(stored.starts_with("stCaptions\r\n")) << windowClass;
    // Walks each line feed and requires a carriage return just before it, so a single bare line
    // feed anywhere fails the table.
    for (std::size_t i = stored.find('\n'); i != std::string::npos; i = stored.find('\n', i + 1)) {
      ASSERT_EQ(stored[i - 1], '\r') << windowClass << " at byte " << i;
    }
  }
}

TEST(MessageTableFiles, MainWindowTableHasEveryKey) {
  const TranslationTable table = Table("TFANFORM");
  // The main table's keys run from IDS_01 to IDS_109 with two-digit padding. Set equality fails on
  // a missing key and on an extra key.
  EXPECT_EQ(Keys(table), NumberedKeys({{1, 109}}, 2));
}

TEST(MessageTableFiles, TranslationHolderTableHasEveryKey) {
  // The holder's keys are not contiguous: gaps such as IDS_49 and IDS_134 are left out, so a row
  // added in a gap also fails the test.
  const std::set<std::string> expected = {
      "IDS_0", "IDS_1", "IDS_2", "IDS_3", "IDS_4", "IDS_5", "IDS_6", "IDS_7", "IDS_8", "IDS_9",
      "IDS_10", "IDS_11", "IDS_12", "IDS_13", "IDS_14", "IDS_15", "IDS_16", "IDS_17", "IDS_18",
      "IDS_19", "IDS_20", "IDS_21", "IDS_22", "IDS_23", "IDS_24", "IDS_25", "IDS_26", "IDS_27",
      "IDS_28", "IDS_29", "IDS_30", "IDS_31", "IDS_32", "IDS_33", "IDS_34", "IDS_35", "IDS_36",
      "IDS_37", "IDS_38", "IDS_39", "IDS_40", "IDS_41", "IDS_42", "IDS_43", "IDS_44", "IDS_45",
      "IDS_46", "IDS_47", "IDS_48", "IDS_50", "IDS_51", "IDS_52", "IDS_126", "IDS_127", "IDS_128",
      "IDS_129", "IDS_130", "IDS_131", "IDS_132", "IDS_133", "IDS_135", "IDS_136", "IDS_137",
      "IDS_138", "IDS_139", "IDS_140", "IDS_141", "IDS_147", "IDS_148", "IDS_149", "IDS_150",
      "IDS_156", "IDS_157", "IDS_158", "IDS_159", "IDS_160", "IDS_162", "IDS_163", "IDS_164",
      "IDS_165", "IDS_171", "IDS_172", "IDS_173", "IDS_174", "IDS_176", "IDS_181", "IDS_182",
      "IDS_183", "IDS_184", "IDS_186", "IDS_191", "IDS_192", "IDS_193", "IDS_194", "IDS_196",
      "IDS_201", "IDS_202", "IDS_203", "IDS_204", "IDS_206", "IDS_211", "IDS_212", "IDS_213",
      "IDS_214", "IDS_216", "IDS_221", "IDS_224",
      // The XLSX export, which the program offers beyond the other formats.
      "IDS_225", "IDS_226", "IDS_227", "IDS_228",
      // The mail message of systems without Simple MAPI.
      "IDS_229"};
  EXPECT_EQ(Keys(Table("TTranslation_Form")), expected);
}

TEST(MessageTableFiles, EveryEnglishTextHasAGermanText) {
  for (const char* windowClass : {"TFANFORM", "TTranslation_Form"}) {
    const TranslationTable table = Table(windowClass);
    for (const auto& row : table.FindSection(std::string(kStringsSection))->Rows) {
      // Column numbers count from 1, while Columns is indexed from 0, hence the -1.
      const bool english = !row.Columns[kEnglishColumn - 1].empty();
      const bool german = !row.Columns[kGermanColumn - 1].empty();
      // Requires the same emptiness in both languages, so a row empty in English must also be
      // empty in German.
      EXPECT_EQ(english, german) << windowClass << " " << row.Key;
    }
  }
}

struct MessageCase {
  const char* windowClass;
  const char* key;
  int column;
  const char* text;
};

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, ReadAsTheProgramShowsThem) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(Table(c.windowClass, c.column).LookUpText(c.key), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    , Messages,
    testing::Values(
        MessageCase{"TFANFORM", "ids_35", 1, "An error occurred while previewing."},
        MessageCase{"TFANFORM", "IDS_30", 1,
                    "The printer you are trying to use is currently not available. Use "
                    "\"Printer Setup\" to select a different printer."},
        MessageCase{"TTranslation_Form", "IDS_30", 1, "TOO MANY FILES"},
        MessageCase{"TFANFORM", "IDS_42", 1, " Fan Application > Project: "},
        MessageCase{"TFANFORM", "IDS_47", 3, ""},
        MessageCase{"TFANFORM", "IDS_88", 1, "Kavro\u00ae Tallowin Report"},
        MessageCase{"TFANFORM", "IDS_100", 1, "Kavro Tallowin Files (*.SVX;*.DAD)|*.SVX;*.DAD|"},
        MessageCase{"TFANFORM", "IDS_102", 1,
                    "Total 2 Speed Motor Duty Cycle Percentages entered do not equal 100%. "
                    "Please adjust the duty cycle percentages before proceeding."},
        MessageCase{"TFANFORM", "IDS_34", 3, "Fehler beim Drucken."},
        MessageCase{"TFANFORM", "IDS_55", 3, "Programm beenden?"},
        MessageCase{"TFANFORM", "IDS_89", 3, " Jahre"},
        MessageCase{"TFANFORM", "IDS_90", 3, "Mehr als 5 Jahre"},
        MessageCase{"TFANFORM", "IDS_91", 3, "Sofort"},
        MessageCase{"TFANFORM", "IDS_92", 3, "Niemals"},
        MessageCase{"TFANFORM", "IDS_93", 3, "Fehler: Drehzahl < Fluss"},
        MessageCase{"TTranslation_Form", "IDS_1", 3, " au\u00dferh. Bereich!"},
        MessageCase{"TTranslation_Form", "IDS_2", 3, "Mind.:"},
        MessageCase{"TTranslation_Form", "IDS_3", 3, "Max.:"},
        MessageCase{"TTranslation_Form", "IDS_4", 3, "Weiter?"},
        MessageCase{"TTranslation_Form", "IDS_137", 3, "Fehler bei Export des aktiven Berichts!"},
        MessageCase{"TTranslation_Form", "IDS_2", 1, "Minimum: "},
        MessageCase{"TTranslation_Form", "IDS_224", 1, "\\Report.pdf"},
        MessageCase{"TTranslation_Form", "IDS_224", 3, "\\Report.pdf"},
        MessageCase{"TTranslation_Form", "IDS_156", 1, "HTML Files (*.HTML)|*.HTML|)"},
        MessageCase{"TTranslation_Form", "IDS_133", 1,
                    "The Extension specified does not match the export file extension, the "
                    "program will automatically update the specified extension to correct "
                    "export extension."}),
    [](const auto& info) {
      // The window class keeps names unique across tables, for example TFANFORM_IDS_30_col1 and
      // TTranslation_Form_IDS_30_col1. The column keeps the two IDS_224 cases apart.
      return std::string(info.param.windowClass) + "_" + info.param.key + "_col" +
             std::to_string(info.param.column);
    });

}  // namespace
}  // namespace kavro
