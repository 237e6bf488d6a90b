#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "render/export/report_grid.h"

namespace kavro {

// A picture of a sheet: its PNG bytes and the cells its corners lie in, with the distance into
// each cell in 1/1024 of the column's width and 1/256 of the row's height.
struct XlsPicture {
  QByteArray Png;
  std::uint16_t LeftColumn = 0, LeftDx = 0, TopRow = 0, TopDy = 0;
  std::uint16_t RightColumn = 0, RightDx = 0, BottomRow = 0, BottomDy = 0;
};

XlsPicture XlsPictureAt(const ReportGrid& grid, const ReportGridPicture& picture, QByteArray png);

// The MSODRAWINGGROUP record (continued where long) holding every picture of the workbook,
// sheet by sheet; nothing when there is no picture.
QByteArray XlsDrawingGroup(const std::vector<std::vector<XlsPicture>>& sheets);

// The MSODRAWING and OBJ records of one sheet's pictures. Drawings are numbered from 1 over the
// sheets that have pictures; `firstBlip` is the 1-based number of the sheet's first picture in
// the workbook's store.
QByteArray XlsSheetDrawing(const std::vector<XlsPicture>& pictures, int drawing, int firstBlip);

}  // namespace kavro
