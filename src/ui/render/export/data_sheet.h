#pragma once

#include <vector>

#include "render/export/report_cell.h"
#include "render/export/report_grid.h"
#include "render/report_data.h"

namespace kavro {

// The sheet of a report's data tables, one below the other: a bold title, a bold row of
// headings, the rows of values, a blank row. Its cells point into its grid, so it is moved,
// never copied.
struct DataSheet {
  ReportGrid Grid;
  std::vector<SheetCell> Cells;

  DataSheet() = default;
  DataSheet(DataSheet&&) = default;
  DataSheet& operator=(DataSheet&&) = default;
  DataSheet(const DataSheet&) = delete;
  DataSheet& operator=(const DataSheet&) = delete;
};

DataSheet BuildDataSheet(const ReportData& data);

}  // namespace kavro
