/*
 * Looks up pages and objects by name by scanning the pages in order and returning the first match
 * or nullptr. The returned pointers stay valid only while the vectors keep their size.
 */
#include "output/report_template.h"

namespace kavro {

ReportTemplatePage* ReportTemplate::FindPage(std::string_view name) {
  for (auto& page : Pages) {
    if (page.Name == name) return &page;
  }
  return nullptr;
}

ReportTemplateObject* ReportTemplate::FindObject(std::string_view name) {
  for (auto& page : Pages) {
    for (auto& object : page.Objects) {
      if (object.Name == name) return &object;
    }
  }
  return nullptr;
}

std::string_view ReportTemplateFileName(int languageIndex) {
  // Every language index other than 1 gets the English template.
  return languageIndex == 1 ? "GER.FR3" : "ENG.FR3";
}

}  // namespace kavro
