/*
 * Lays a report's data tables out as one plain sheet. Layout flattens the tables into cells placed
 * by row and column: a title row, a heading row, the value rows and a blank row. BuildDataSheet
 * then sizes each column from its longest text and builds row edges of a fixed height. It fills
 * the grid's cells first and only then the sheet cells that point into them.
 */
#include "render/export/data_sheet.h"

#include <algorithm>

namespace kavro {

namespace {

constexpr double kRowMm = 5.0;
constexpr double kPoints = 10;
// Column widths follow the longest text of the column, within these bounds.
constexpr double kMmPerCharacter = 2.0;
constexpr double kNarrowestMm = 18;
constexpr double kWidestMm = 90;

// A value placed at a row and column before any widths are known; Bold marks titles and headings.
struct DataCell {
  int Row = 0;
  int Column = 0;
  ReportDataValue Value;
  bool Bold = false;
};

// Always grouped by thousands: 0 decimals gives "#,##0" and 3 gives "#,##0.000".
QString NumberFormat(int decimals) {
  QString format = QStringLiteral("#,##0");
  if (decimals > 0) format += "." + QString(decimals, QLatin1Char('0'));
  return format;
}

std::vector<DataCell> Layout(const ReportData& data) {
  std::vector<DataCell> cells;
  int row = 0;
  for (const ReportDataTable& table : data.Tables) {
    // The title has a row of its own in column 0, and row++ moves past it before the headings are
    // placed.
    cells.push_back({row++, 0, {std::nullopt, 0, table.Title}, true});
    for (std::size_t c = 0; c < table.Headings.size(); ++c) {
      cells.push_back({row, static_cast<int>(c), {std::nullopt, 0, table.Headings[c]}, true});
    }
    ++row;
    for (const auto& values : table.Rows) {
      for (std::size_t c = 0; c < values.size(); ++c) {
        // A value with neither a number nor text gets no cell, but the row still advances, so a
        // row that is all empty stays blank.
        if (!values[c].Number && values[c].Text.isEmpty()) continue;
        cells.push_back({row, static_cast<int>(c), values[c], false});
      }
      ++row;
    }
    ++row;  // a blank row between tables
  }
  return cells;
}

}  // namespace

DataSheet BuildDataSheet(const ReportData& data) {
  const std::vector<DataCell> layout = Layout(data);
  // Starting at 1 row keeps at least two row edges even when there are no tables.
  int rows = 1;
  int columns = 1;
  std::vector<double> widths;
  for (const DataCell& cell : layout) {
    rows = std::max(rows, cell.Row + 1);
    columns = std::max(columns, cell.Column + 1);
    // A new column starts at the narrowest width. The current width is clamp's lower bound, so
    // widths only grow.
    widths.resize(columns, kNarrowestMm);
    // Titles run on over the empty cells beside them.
    if (cell.Value.Number || cell.Column > 0 || cell.Value.Text.size() < 40) {
      // A number counts as 14 characters whatever its digits. A 20-character heading gives 20*2+2
      // = 42 mm, and a 50-character one stops at the 90 mm cap.
      const qsizetype characters = cell.Value.Number ? 14 : cell.Value.Text.size();
      widths[cell.Column] =
          std::clamp(characters * kMmPerCharacter + 2, widths[cell.Column], kWidestMm);
    }
  }

  DataSheet sheet;
  sheet.Grid.ColumnEdges = {0};
  for (const double width : widths)
    sheet.Grid.ColumnEdges.push_back(sheet.Grid.ColumnEdges.back() + width);
  // There are rows + 1 edges, one every kRowMm: 3 rows give 0, 5, 10, 15.
  for (int row = 0; row <= rows; ++row) sheet.Grid.RowEdges.push_back(row * kRowMm);
  sheet.Grid.Cells.reserve(layout.size());
  for (const DataCell& cell : layout) {
    ReportGridCell& place = sheet.Grid.Cells.emplace_back();
    place.Row = place.LastRow = cell.Row;
    place.Column = place.LastColumn = cell.Column;
    place.Text = cell.Value.Text.left(kMostCellCharacters);
  }
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const DataCell& cell = layout[i];
    SheetCell& out = sheet.Cells.emplace_back();
    // Addresses are taken only after every grid cell is placed, so Grid.Cells no longer grows.
    // Index i matches because both loops walk the layout in the same order.
    out.Place = &sheet.Grid.Cells[i];
    out.Text = out.Place->Text;
    out.Number = cell.Value.Number;
    out.Style.Points = kPoints;
    out.Style.Bold = cell.Bold;
    out.Style.Align = cell.Value.Number ? ReportAlign::Right : ReportAlign::Left;
    if (cell.Value.Number) out.Style.NumberFormat = NumberFormat(cell.Value.Decimals);
  }
  return sheet;
}

}  // namespace kavro
