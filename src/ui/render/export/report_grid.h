#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "render/prepared_report.h"

namespace kavro {

// One text of a page as a spreadsheet cell: its anchor cell and the area merged with it, which
// reaches as far as the text's rectangle does without covering another text's cell.
struct ReportGridCell {
  int Row = 0;
  int Column = 0;
  int LastRow = 0;  // inclusive
  int LastColumn = 0;
  QString Text;                            // texts sharing an anchor cell are joined line by line
  const PreparedObject* Object = nullptr;  // the first of them, for the style
};

// A point of the sheet as a cell and the distance into it, in mm.
struct ReportGridPoint {
  int Row = 0;
  int Column = 0;
  double DyMm = 0;
  double DxMm = 0;
};

struct ReportGridPicture {
  const PreparedObject* Object = nullptr;
  QRectF Box;  // where the image is drawn, mm on the sheet
  ReportGridPoint TopLeft;
  ReportGridPoint BottomRight;
};

// A page laid out as a spreadsheet grid. Texts stacked one above the other in a column of the
// page (a table's heading, its values and their total) share a sheet column, which starts at
// the leftmost of them; right-aligned numbers and their headings so land in one column however
// their left edges differ. Rows start at the texts' top edges (tops less than kSameRowMm apart
// are one row), so texts side by side share a row.
struct ReportGrid {
  std::vector<double> ColumnEdges;  // mm; column c spans ColumnEdges[c] .. ColumnEdges[c + 1]
  std::vector<double> RowEdges;
  std::vector<ReportGridCell> Cells;  // by row, then column
  std::vector<ReportGridPicture> Pictures;

  int ColumnCount() const { return static_cast<int>(ColumnEdges.size()) - 1; }
  int RowCount() const { return static_cast<int>(RowEdges.size()) - 1; }
  double ColumnWidthMm(int column) const { return ColumnEdges[column + 1] - ColumnEdges[column]; }
  double RowHeightMm(int row) const { return RowEdges[row + 1] - RowEdges[row]; }
};

inline constexpr double kSameRowMm = 2.5;

// The grid of one page of `pageSizeMm`; it covers the sheet inside its margins and every object
// on it, and points to the page's objects, so the page must outlive it.
ReportGrid BuildReportGrid(const PreparedPage& page, QSizeF pageSizeMm, double marginMm = 0);

}  // namespace kavro
