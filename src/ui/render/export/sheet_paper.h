#pragma once

#include <cmath>

#include "render/prepared_report.h"

namespace kavro {

inline constexpr double kMmPerInch = 25.4;

// The paper a sheet prints on: the report's when it is letter or A4, in the report's
// orientation.
struct SheetPaper {
  int ExcelCode = 0;  // 1 letter, 9 A4, 0 the printer's default
  bool Portrait = true;
};

inline SheetPaper SheetPaperOf(const PreparedReport& report) {
  const double shortSide = std::min(report.PageSizeMm.width(), report.PageSizeMm.height());
  const double longSide = std::max(report.PageSizeMm.width(), report.PageSizeMm.height());
  const auto near = [](double a, double b) { return std::abs(a - b) < 1.0; };
  SheetPaper paper;
  if (near(shortSide, 215.9) && near(longSide, 279.4)) paper.ExcelCode = 1;
  if (near(shortSide, 210) && near(longSide, 297)) paper.ExcelCode = 9;
  paper.Portrait = report.PageSizeMm.width() <= report.PageSizeMm.height();
  return paper;
}

}  // namespace kavro
