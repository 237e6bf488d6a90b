#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavro {

// Language columns of a table, numbered 1..9.
inline constexpr int kLanguageCount = 9;
inline constexpr int kEnglishColumn = 1;
inline constexpr int kGermanColumn = 3;
inline constexpr char kColumnSeparator = '\x01';
inline constexpr std::string_view kStringsSection = "stStrings";
inline constexpr std::string_view kOtherStrings = "stOtherStrings";

// The translated texts of one window: sections ("stCaptions", "stHints", "stStrings", ...) of
// rows, each a key and one text per language column.
class TranslationTable {
 public:
  struct Row {
    std::string Key;
    std::array<std::string, kLanguageCount> Columns;  // index 0 is column 1, English
  };
  struct Section {
    std::string Name;
    std::vector<Row> Rows;
  };

  // Reads the stored form: CR LF lines; a line starting with "st" without a column separator
  // opens a section; other lines are rows of fields separated by the character with code 1.
  static TranslationTable Parse(std::string_view storedText);

  // The message of `key` in the active column, English where that cell is empty, empty when
  // the key is missing. Keys ignore letter case.
  std::string LookUpText(std::string_view key) const;
  // The same for any section.
  std::string Text(std::string_view section, std::string_view key) const;

  // Makes `column` the active one when it differs from the current one and lies in 1..9;
  // returns whether the language changed. Otherwise the table keeps its language.
  bool ApplyLanguage(int column);
  int ActiveColumn() const { return activeColumn_; }

  const Section* FindSection(std::string_view name) const;
  const std::vector<Section>& Sections() const { return sections_; }
  // The row of `key` in `section` (letter case ignored), or nullptr.
  const Row* FindRow(std::string_view section, std::string_view key) const;

 private:
  std::vector<Section> sections_;
  // Lower-cased "section\x01key" to (section index, row index).
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> index_;
  int activeColumn_ = kEnglishColumn;
};

// The items of a multi-line text ("X.Lines", "X.Items"): separated by commas; an item in double
// quotes may hold commas, and a doubled quote inside it stands for one quote.
std::vector<std::string> SplitCommaText(std::string_view text);

}  // namespace kavro
