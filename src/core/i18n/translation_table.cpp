/*
 * Parses a stored translation text into named sections of rows and answers lookups by section and
 * key in the active language column. Parse splits the text into lines and opens a section at each
 * "st" line that has no separator. It files every later row under a lower-cased "section,
 * separator, key" index entry that holds the row's position. FindRow, Text and LookUpText all go
 * through that index, so they ignore letter case, while FindSection compares names exactly.
 * ApplyLanguage changes only the column that Text reads.
 */
#include "i18n/translation_table.h"

#include <algorithm>
#include <cctype>

namespace kavro {

namespace {

// Each character goes through unsigned char because std::tolower is undefined for negative char
// values other than EOF.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Section lines and parsed row keys never contain the separator, so the joined key cannot confuse
// one section and key pair with another.
std::string IndexKey(std::string_view section, std::string_view key) {
  return Lowered(section) + kColumnSeparator + Lowered(key);
}

// Accepts LF or CR LF endings. A final newline adds no empty line, and empty lines in between come
// back as empty views.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Field 0 is the key and fields 1..9 fill Columns[0..8]. Fields past the ninth column are dropped,
// and missing ones leave their columns empty. Example: "K<sep>Yes<sep><sep>Ja" gives key K, column
// 1 "Yes", column 2 empty and column 3 "Ja".
TranslationTable::Row ParseRow(std::string_view line) {
  TranslationTable::Row row;
  std::size_t field = 0;
  while (true) {
    const auto end = line.find(kColumnSeparator);
    const std::string_view value = line.substr(0, end);
    if (field == 0) {
      row.Key = value;
    } else if (field <= static_cast<std::size_t>(kLanguageCount)) {
      row.Columns[field - 1] = value;
    }
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
    ++field;
  }
  return row;
}

}  // namespace

TranslationTable TranslationTable::Parse(std::string_view storedText) {
  TranslationTable table;
  for (std::string_view line : SplitLines(storedText)) {
    if (line.empty()) continue;
    if (line.starts_with("st") && line.find(kColumnSeparator) == std::string_view::npos) {
      table.sections_.push_back(Section{std::string(line), {}});
      continue;
    }
    // Rows before the first section belong to no section and cannot be looked up.
    if (table.sections_.empty()) continue;
    // A row always goes into the most recently opened section.
    Section& section = table.sections_.back();
    Row row = ParseRow(line);
    const std::string key = IndexKey(section.Name, row.Key);
    // The first row of a key wins, as a lookup from the top of the section would find it.
    if (table.index_.contains(key)) continue;
    // Positions are stored rather than pointers because later push_backs can reallocate Rows or
    // sections_ and leave pointers dangling, while the indices stay valid.
    table.index_.emplace(key, std::pair{table.sections_.size() - 1, section.Rows.size()});
    section.Rows.push_back(std::move(row));
  }
  return table;
}

const TranslationTable::Row* TranslationTable::FindRow(std::string_view section,
                                                       std::string_view key) const {
  const auto found = index_.find(IndexKey(section, key));
  if (found == index_.end()) return nullptr;
  // Rows are only added inside Parse and never removed, so every index pair names an existing row.
  return &sections_[found->second.first].Rows[found->second.second];
}

const TranslationTable::Section* TranslationTable::FindSection(std::string_view name) const {
  for (const Section& section : sections_) {
    // Exact, case-sensitive match. Of several sections with one name, the first is returned.
    if (section.Name == name) return &section;
  }
  return nullptr;
}

std::string TranslationTable::Text(std::string_view section, std::string_view key) const {
  const Row* row = FindRow(section, key);
  if (!row) return {};
  // activeColumn_ stays within 1..9, because it starts at English and ApplyLanguage rejects other
  // values, so the index is 0..8.
  const std::string& text = row->Columns[static_cast<std::size_t>(activeColumn_ - 1)];
  // When the English cell is empty too, the result is an empty string.
  return text.empty() ? row->Columns[kEnglishColumn - 1] : text;
}

std::string TranslationTable::LookUpText(std::string_view key) const {
  return Text(kStringsSection, key);
}

// Example: a,"b,""c",d gives a, then b,"c, then d. Text between a closing quote and the next comma
// is dropped, and a trailing comma adds a final empty item.
std::vector<std::string> SplitCommaText(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  std::size_t at = 0;
  while (true) {
    std::string item;
    if (at < text.size() && text[at] == '"') {
      // A quoted item runs to the quote that is not doubled; a missing one ends the text.
      for (++at; at < text.size(); ++at) {
        if (text[at] != '"') {
          item += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '"') {
          item += '"';
          ++at;
        } else {
          ++at;
          break;
        }
      }
      const auto comma = text.find(',', at);
      at = comma == std::string_view::npos ? text.size() : comma;
    } else {
      const auto comma = text.find(',', at);
      const auto end = comma == std::string_view::npos ? text.size() : comma;
      item = text.substr(at, end - at);
      at = end;
    }
    items.push_back(std::move(item));
    if (at >= text.size()) break;
    ++at;  // past the comma
  }
  return items;
}

bool TranslationTable::ApplyLanguage(int column) {
  // A repeated column counts as no change, so a true result always means a real switch.
  if (column == activeColumn_ || column < 1 || column > kLanguageCount) return false;
  activeColumn_ = column;
  return true;
}

}  // namespace kavro
