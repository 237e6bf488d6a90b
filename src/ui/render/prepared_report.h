#pragma once

#include <QChar>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "model/product.h"
#include "output/report_objects.h"
#include "render/report_data.h"

namespace kavro {

// One object of a prepared page, ready to draw: its place is in millimetres from the top-left
// corner of the sheet (margins included), its text final (date and page number resolved).
struct PreparedObject {
  std::string Name;
  ReportObjectKind Kind = ReportObjectKind::Text;
  QRectF Rect;  // mm on the sheet; a line runs from Rect.topLeft() to Rect.bottomRight()

  // Text: lines separated by '\n'. Font "Arial", black; FontPx is the pixel height at 96 dpi.
  QString Text;
  double FontPx = 13;
  bool Bold = false;
  bool Underline = false;
  ReportAlign Align = ReportAlign::Left;
  bool WordWrap = true;

  bool Frame = false;   // 1-pixel silver outline
  bool Filled = false;  // white background (rectangles)

  // Picture: stretched to Rect, or scaled to fit keeping its aspect ratio and centred.
  QImage Picture;
  bool Stretch = true;
};

struct PreparedPage {
  std::string Name;
  std::vector<PreparedObject> Objects;  // in drawing order
};

// The visible pages of one report run with their filled, positioned objects. Every engine
// (print, preview, PDF, RTF, XLS, XLSX) renders this and nothing else.
struct PreparedReport {
  // The document title of PDF and RTF; the template's own when it has one.
  QString Title = QStringLiteral("Report, " KAVRO_PRODUCT_NAME " V" KAVRO_VERSION);
  QString Author = QStringLiteral(KAVRO_PRODUCT_NAME);  // the program that made the document
  QSizeF PageSizeMm{215.9, 279.4};
  double MarginMm = 10;  // on every side
  // The user's number format, for engines that store numbers as numbers, and the currency
  // symbols and unit labels that numbers of the report carry before or after them.
  QChar DecimalSeparator = QLatin1Char('.');
  QChar GroupSeparator = QLatin1Char(',');
  QStringList NumberUnits;
  std::vector<PreparedPage> Pages;
  // The analysis as tables, for engines that can carry them beside the pages.
  ReportData Data;
};

}  // namespace kavro
