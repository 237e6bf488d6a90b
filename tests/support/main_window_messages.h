#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "i18n/translation_table.h"

namespace kavro::test {

// The main window's message table as the program ships it, in English.
inline const TranslationTable& MainWindowMessages() {
  static const TranslationTable table = [] {
    std::ifstream in(std::string(KAVRO_RESOURCE_DIR) + "/i18n/TFANFORM.lng", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return TranslationTable::Parse(content.str());
  }();
  return table;
}

}  // namespace kavro::test
