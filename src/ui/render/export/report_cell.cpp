/*
 * Turns a page grid's cells into sheet cells that carry a style and, when the text parses as a
 * report number, a numeric value and its format. StyleIndex gives each distinct style one index in
 * a shared list.
 */
#include "render/export/report_cell.h"

#include <algorithm>

#include "render/export/report_number.h"

namespace kavro {

std::vector<SheetCell> SheetCells(const ReportGrid& grid, const PreparedReport& report) {
  std::vector<SheetCell> cells;
  for (const ReportGridCell& place : grid.Cells) {
    SheetCell cell;
    // Place points into the grid, so the grid must outlive the returned cells.
    cell.Place = &place;
    cell.Text = place.Text.left(kMostCellCharacters);
    const PreparedObject& object = *place.Object;
    cell.Style.Points = ReportFontPoints(object.FontPx);
    cell.Style.Bold = object.Bold;
    cell.Style.Underline = object.Underline;
    cell.Style.Align = object.Align;
    cell.Style.Wrap = place.Text.contains(QLatin1Char('\n'));
    if (const auto number = ParseReportNumber(place.Text, report.DecimalSeparator,
                                              report.GroupSeparator, report.NumberUnits)) {
      cell.Number = number->Value;
      cell.Style.NumberFormat = SpreadsheetNumberFormat(*number);
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

// Searches linearly using the defaulted equality. The first use of a style appends it, so indices
// follow the order in which styles first appear.
int StyleIndex(std::vector<SheetCellStyle>& styles, const SheetCellStyle& style) {
  const auto found = std::find(styles.begin(), styles.end(), style);
  if (found != styles.end()) return static_cast<int>(found - styles.begin());
  styles.push_back(style);
  return static_cast<int>(styles.size()) - 1;
}

}  // namespace kavro
