#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "render/export/report_grid.h"
#include "render/prepared_report.h"

namespace kavro {

// How a cell shows its text: the text object's font and alignment, line breaks kept by
// wrapping, and for a number the format that shows it as the report did.
struct SheetCellStyle {
  double Points = 9.75;
  bool Bold = false;
  bool Underline = false;
  ReportAlign Align = ReportAlign::Left;
  bool Wrap = false;
  QString NumberFormat;  // empty for text

  bool operator==(const SheetCellStyle&) const = default;
};

// Spreadsheets hold at most this many characters in a cell, and are at most this many
// characters wide in a column.
constexpr qsizetype kMostCellCharacters = 32767;
constexpr double kWidestColumnCharacters = 255;

struct SheetCell {
  const ReportGridCell* Place = nullptr;
  SheetCellStyle Style;
  std::optional<double> Number;  // set when the text is wholly a number
  QString Text;                  // cut to what a cell holds
};

// The cells of a page's grid with their values and styles.
std::vector<SheetCell> SheetCells(const ReportGrid& grid, const PreparedReport& report);

// The place of `style` among a workbook's distinct styles, added at the end when new.
int StyleIndex(std::vector<SheetCellStyle>& styles, const SheetCellStyle& style);

}  // namespace kavro
