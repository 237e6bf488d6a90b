#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/translation_table.h"
#include "workflow/open_analysis.h"

namespace kavro::test {

// The bytes of a file, as stored.
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

inline std::string StorageDataFile(const std::string& name) {
  return std::string(KAVRO_STORAGE_DATA_DIR) + "/" + name;
}

// The translation holder's message table as the program ships it, in English.
inline const TranslationTable& FileMessages() {
  static const TranslationTable table = TranslationTable::Parse(
      FileBytes(std::string(KAVRO_RESOURCE_DIR) + "/i18n/TTranslation_Form.lng"));
  return table;
}

// Records what opening a file asks of the window.
class RecordingFileView : public AnalysisFileView {
 public:
  void ApplyChartWording(Application application) override { wordings.push_back(application); }
  void ShowStep1() override { ++step1Shown; }
  std::vector<Application> wordings;
  int step1Shown = 0;
};

}  // namespace kavro::test
