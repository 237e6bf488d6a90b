#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/report_objects.h"

namespace kavro {

// One named object of a report template. Positions are millimetres: x from the left margin,
// y from the top of the page's band, or from the top margin for objects of the page footer.
struct ReportTemplateObject {
  std::string Name;
  ReportObjectKind Kind = ReportObjectKind::Text;
  double X = 0, Y = 0, W = 0, H = 0;
  bool InFooter = false;

  double FontPx = 13;  // pixel height at 96 dpi
  bool Bold = false;
  bool Underline = false;
  ReportAlign Align = ReportAlign::Left;
  bool AutoWidth = false;  // widens to fit its text
  bool WordWrap = true;
  bool Frame = false;   // 1-pixel silver outline
  bool Filled = false;  // white background
  bool Stretch = true;  // pictures: stretched, or scaled to fit keeping the aspect ratio

  std::string Text;         // lines separated by "\r"; "[Date]" and "[Page#]" are resolved late
  std::string PictureFile;  // a picture read from this file when the report is prepared
  std::string PictureData;  // a picture stored in the template itself (encoded image bytes)
  bool Visible = true;
};

struct ReportTemplatePage {
  std::string Name;
  double BandTop = 5;  // below the top margin
  double BandHeight = 245;
  bool Visible = true;
  std::vector<ReportTemplateObject> Objects;
};

// A whole report definition: its pages in order, US letter with equal margins.
struct ReportTemplate {
  std::string Name;
  std::string Description;
  std::string Title;  // of the exported documents, in the template's language
  double PageWidth = 215.9;
  double PageHeight = 279.4;
  double Margin = 10;
  std::vector<ReportTemplatePage> Pages;

  ReportTemplatePage* FindPage(std::string_view name);
  ReportTemplateObject* FindObject(std::string_view name);
};

// The template file of a report language: "GER.FR3" for German (1), "ENG.FR3" otherwise.
std::string_view ReportTemplateFileName(int languageIndex);

}  // namespace kavro
