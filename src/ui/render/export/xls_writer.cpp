// The Excel 97-2003 export: a BIFF8 workbook stream in a compound file, one sheet per page.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "render/export/biff_records.h"
#include "render/export/compound_file.h"
#include "render/export/data_sheet.h"
#include "render/export/export_file.h"
#include "render/export/little_endian.h"
#include "render/export/report_cell.h"
#include "render/export/report_engines.h"
#include "render/export/report_grid.h"
#include "render/export/report_picture.h"
#include "render/export/sheet_paper.h"
#include "render/export/xls_drawing.h"
#include "render/export/xls_strings.h"
#include "render/export/xls_styles.h"
#include "render/export/xls_summary.h"

namespace kavro {

namespace {

constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobals = 0x0005;
constexpr std::uint16_t kWorksheet = 0x0010;
constexpr double kDigitPixels = 7;  // Arial 10's digit, the unit of column widths
constexpr int kTallestRowTwips = 8191;
constexpr int kRowsPerBlock = 32;
constexpr int kMostMergesPerRecord = 1026;

// A cell holds a number when `Number` is set; otherwise `Text` is its number in the shared
// strings. `Xf` is the cell format.
struct XlsCell {
  std::uint16_t Row = 0, Column = 0, Xf = 0;
  std::optional<double> Number;
  std::uint32_t Text = 0;
};

// A sheet, either a page or the data: its name, its grid, its cells and its placed pictures.
struct XlsSheet {
  QString Name;
  ReportGrid Grid;
  std::vector<XlsCell> Cells;
  std::vector<XlsPicture> Pictures;
};

QByteArray Bof(std::uint16_t kind) {
  QByteArray data;
  PutU16(data, kBiff8);
  PutU16(data, kind);
  PutU16(data, 0x0DBB);  // build and year of the Excel 97 format
  PutU16(data, 0x07CC);
  PutU32(data, 0);
  PutU32(data, 0x0006);
  return BiffRecord(biff::kBof, data);
}

QByteArray Record16(std::uint16_t type, std::uint16_t value) {
  QByteArray data;
  PutU16(data, value);
  return BiffRecord(type, data);
}

QByteArray Window1() {
  QByteArray data;
  for (const std::uint16_t value : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 600}) {
    PutU16(data, value);
  }
  return BiffRecord(biff::kWindow1, data);
}

// A width is in 1/256 of an Arial 10 digit, taken as 7 pixels: a column 70 pixels wide is 10
// digits and is written as 2560. It is capped at kWidestColumnCharacters and kept at least 1.
QByteArray ColumnInfo(const ReportGrid& grid) {
  QByteArray out;
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    const double characters = MmToPixels(grid.ColumnWidthMm(column)) / kDigitPixels;
    const double units = std::min(characters, kWidestColumnCharacters) * 256;
    QByteArray data;
    PutU16(data, static_cast<std::uint16_t>(column));
    PutU16(data, static_cast<std::uint16_t>(column));
    PutU16(data, static_cast<std::uint16_t>(std::clamp(std::lround(units), 1L, 0xFFFFL)));
    PutU16(data, kXlsDefaultCellXf);
    PutU16(data, 0x0002);  // width set by hand
    PutU16(data, 0);
    out += BiffRecord(biff::kColInfo, data);
  }
  return out;
}

// Rows run from 0 to RowCount and columns from 0 to ColumnCount, each end being one past the last
// used.
QByteArray Dimensions(const ReportGrid& grid) {
  QByteArray data;
  PutU32(data, 0);
  PutU32(data, static_cast<std::uint32_t>(grid.RowCount()));
  PutU16(data, 0);
  PutU16(data, static_cast<std::uint16_t>(grid.ColumnCount()));
  PutU16(data, 0);
  return BiffRecord(biff::kDimensions, data);
}

// The used columns run from the first cell listed for the row to one past the last cell listed; a
// row without cells gets 0 and 0.
QByteArray Row(const ReportGrid& grid, int row, const std::vector<XlsCell>& cells) {
  std::uint16_t first = 0;
  std::uint16_t end = 0;
  for (const XlsCell& cell : cells) {
    if (cell.Row != row) continue;
    if (end == 0) first = cell.Column;
    end = static_cast<std::uint16_t>(cell.Column + 1);
  }
  QByteArray data;
  PutU16(data, static_cast<std::uint16_t>(row));
  PutU16(data, first);
  PutU16(data, end);
  const long twips = std::lround(MmToTwips(grid.RowHeightMm(row)));
  // Heights are limited to 2 to 8191 twips, however tall the grid row is.
  PutU16(data, static_cast<std::uint16_t>(std::clamp(twips, 2L, long{kTallestRowTwips})));
  PutU32(data, 0);
  PutU32(data, 0x000F0140);  // a height of its own; the reserved bit Excel sets
  return BiffRecord(biff::kRow, data);
}

// A number cell becomes a NUMBER record, and any other cell becomes LABELSST with its
// shared-string number.
QByteArray Cell(const XlsCell& cell) {
  QByteArray data;
  PutU16(data, cell.Row);
  PutU16(data, cell.Column);
  PutU16(data, cell.Xf);
  if (cell.Number) {
    PutF64(data, *cell.Number);
    return BiffRecord(biff::kNumber, data);
  }
  PutU32(data, cell.Text);
  return BiffRecord(biff::kLabelSst, data);
}

// Rows come in blocks of 32: their ROW records, then their cells.
QByteArray CellTable(const XlsSheet& sheet) {
  QByteArray out;
  // Every block scans all of the sheet's cells, so cells appear within a block in the order the
  // sheet lists them.
  for (int block = 0; block < sheet.Grid.RowCount(); block += kRowsPerBlock) {
    const int end = std::min(block + kRowsPerBlock, sheet.Grid.RowCount());
    for (int row = block; row < end; ++row) out += Row(sheet.Grid, row, sheet.Cells);
    for (const XlsCell& cell : sheet.Cells) {
      if (cell.Row >= block && cell.Row < end) out += Cell(cell);
    }
  }
  return out;
}

QByteArray Window2(bool first) {
  QByteArray data;
  // Zeros, headings, outline symbols, default header colour; no grid lines. The first sheet
  // is the selected, shown one.
  PutU16(data, first ? 0x06B4 : 0x00B4);
  PutU16(data, 0);
  PutU16(data, 0);
  PutU32(data, 64);
  PutU16(data, 0);
  PutU16(data, 0);
  PutU32(data, 0);
  return BiffRecord(biff::kWindow2, data);
}

QByteArray Margin(std::uint16_t type, double mm) {
  QByteArray data;
  // Excel keeps margins in inches: 25.4 mm becomes 1.0.
  PutF64(data, mm / kMmPerInch);
  return BiffRecord(type, data);
}

// Fit to one page wide on the report's paper, with the report's margins.
QByteArray PageSetup(const PreparedReport& report) {
  const SheetPaper paper = SheetPaperOf(report);
  QByteArray setup;
  // The code is 0 when the page is neither letter nor A4, which leaves the choice to the printer.
  PutU16(setup, paper.ExcelCode);
  PutU16(setup, 100);  // scale, unused when fitting
  PutU16(setup, 1);    // first page number
  PutU16(setup, 1);    // pages wide
  PutU16(setup, 0);    // pages tall: as many as it takes
  PutU16(setup, paper.Portrait ? 0x0002 : 0x0000);
  PutU16(setup, 600);  // print resolutions
  PutU16(setup, 600);
  PutF64(setup, 0.3);  // header and footer margins, inches
  PutF64(setup, 0.3);
  PutU16(setup, 1);  // copies
  return Record16(biff::kWsBool, 0x05C1) + Margin(biff::kLeftMargin, report.MarginMm) +
         Margin(biff::kRightMargin, report.MarginMm) + Margin(biff::kTopMargin, report.MarginMm) +
         Margin(biff::kBottomMargin, report.MarginMm) + BiffRecord(biff::kSetup, setup);
}

// Every cell that spans more than one row or column becomes one range, written first row, last
// row, first column, last column. At most 1026 ranges go in a record, so 2000 ranges make two
// records of 1026 and 974. With no merges, nothing is written.
QByteArray MergedCells(const ReportGrid& grid) {
  std::vector<const ReportGridCell*> merged;
  for (const ReportGridCell& cell : grid.Cells) {
    if (cell.LastRow > cell.Row || cell.LastColumn > cell.Column) merged.push_back(&cell);
  }
  QByteArray out;
  for (std::size_t at = 0; at < merged.size(); at += kMostMergesPerRecord) {
    const std::size_t end = std::min(merged.size(), at + kMostMergesPerRecord);
    QByteArray data;
    PutU16(data, static_cast<std::uint16_t>(end - at));
    for (std::size_t m = at; m < end; ++m) {
      for (const int value :
           {merged[m]->Row, merged[m]->LastRow, merged[m]->Column, merged[m]->LastColumn}) {
        PutU16(data, static_cast<std::uint16_t>(value));
      }
    }
    out += BiffRecord(biff::kMergeCells, data);
  }
  return out;
}

// `drawing` is 0 for a sheet without pictures; XlsSheetDrawing writes nothing for such a sheet.
QByteArray SheetStream(const XlsSheet& sheet, const QByteArray& pageSetup, bool first, int drawing,
                       int firstBlip) {
  QByteArray data;
  PutU16(data, 0);
  PutU16(data, 255);  // 12.75 points
  return Bof(kWorksheet) + BiffRecord(biff::kDefaultRowHeight, data) + pageSetup +
         Record16(biff::kDefColWidth, 8) + ColumnInfo(sheet.Grid) + Dimensions(sheet.Grid) +
         CellTable(sheet) + XlsSheetDrawing(sheet.Pictures, drawing, firstBlip) + Window2(first) +
         MergedCells(sheet.Grid) + BiffRecord(biff::kEof, {});
}

// `at` is the position of the sheet's BOF within the workbook stream.
QByteArray BoundSheet(std::uint32_t at, const QString& name) {
  QByteArray data;
  PutU32(data, at);
  PutU8(data, 0);  // visible
  PutU8(data, 0);  // a worksheet
  data += ShortUnicodeString(name);
  return BiffRecord(biff::kBoundSheet, data);
}

// The sheets' names and the positions of their streams, the first at `firstAt`.
QByteArray BoundSheets(const std::vector<XlsSheet>& sheets, const std::vector<QByteArray>& streams,
                       std::uint32_t firstAt) {
  QByteArray out;
  std::uint32_t at = firstAt;
  for (std::size_t s = 0; s < streams.size(); ++s) {
    out += BoundSheet(at, sheets[s].Name);
    // Each sheet starts right after the previous one, so positions build up from the stream sizes
    // in order.
    at += static_cast<std::uint32_t>(streams[s].size());
  }
  return out;
}

// The sheets of a report, with the styles and texts of their cells gathered for the workbook.
struct XlsBook {
  std::vector<XlsSheet> Sheets;
  std::vector<SheetCellStyle> Styles;
  XlsStrings Strings;
  QByteArray PageSetup;
};

// Returns a reference into `book.Sheets`, which lasts only until the next sheet is added. Text
// cells add their text to the shared strings in cell order, and number cells keep Text 0.
XlsSheet& AddSheet(XlsBook& book, const QString& name, ReportGrid grid,
                   const std::vector<SheetCell>& cells) {
  XlsSheet& sheet = book.Sheets.emplace_back();
  sheet.Name = name;
  sheet.Grid = std::move(grid);
  for (const SheetCell& cell : cells) {
    XlsCell placed{static_cast<std::uint16_t>(cell.Place->Row),
                   static_cast<std::uint16_t>(cell.Place->Column),
                   XlsCellXf(StyleIndex(book.Styles, cell.Style)), cell.Number, 0};
    if (!cell.Number) placed.Text = book.Strings.Add(cell.Text);
    sheet.Cells.push_back(placed);
  }
  return sheet;
}

// False when a picture cannot be encoded.
bool AddPage(XlsBook& book, const PreparedReport& report, const PreparedPage& page) {
  ReportGrid grid = BuildReportGrid(page, report.PageSizeMm, report.MarginMm);
  const std::vector<SheetCell> cells = SheetCells(grid, report);
  // The name is formatted with the page's 1-based number among the sheets added so far.
  const QString name = report.Data.PageSheetName.arg(book.Sheets.size() + 1);
  XlsSheet& sheet = AddSheet(book, name, std::move(grid), cells);
  // Pictures are encoded as PNG in grid order; the first one that cannot be encoded ends the whole
  // export.
  for (const ReportGridPicture& picture : sheet.Grid.Pictures) {
    QByteArray png = EncodePicture(*picture.Object, PictureFormat::Png).Bytes;
    if (png.isEmpty()) return false;
    sheet.Pictures.push_back(XlsPictureAt(sheet.Grid, picture, std::move(png)));
  }
  return true;
}

// The data sheet comes after all the page sheets, and only when there are tables.
void AddData(XlsBook& book, const ReportData& data) {
  if (data.Tables.empty()) return;
  DataSheet sheet = BuildDataSheet(data);
  AddSheet(book, data.DataSheetName, std::move(sheet.Grid), sheet.Cells);
}

// The globals (fonts and formats, sheet names, picture store, shared strings), then the sheets.
QByteArray WorkbookStream(const XlsBook& book) {
  // The sheet streams are built first, because their sizes fix the positions the BOUNDSHEET
  // records give. `drawing` counts only sheets with pictures, and `firstBlip` moves on by each
  // sheet's picture count, matching the store order XlsDrawingGroup writes.
  std::vector<QByteArray> streams;
  std::vector<std::vector<XlsPicture>> pictures;
  int drawing = 0;
  int firstBlip = 1;
  for (std::size_t s = 0; s < book.Sheets.size(); ++s) {
    const XlsSheet& sheet = book.Sheets[s];
    if (!sheet.Pictures.empty()) ++drawing;
    streams.push_back(SheetStream(sheet, book.PageSetup, s == 0, drawing, firstBlip));
    firstBlip += static_cast<int>(sheet.Pictures.size());
    pictures.push_back(sheet.Pictures);
  }
  // Code page 1200 is UTF-16, the encoding the shared strings are written in.
  const QByteArray head = Bof(kGlobals) + Record16(biff::kCodePage, 1200) + Window1() +
                          Record16(biff::kDateMode, 0) + XlsStyleRecords(book.Styles);
  const QByteArray drawingGroup = XlsDrawingGroup(pictures);
  // The names come before the strings and the sheets, whose positions they give.
  const qsizetype namesSize = BoundSheets(book.Sheets, streams, 0).size();
  // The first pass with offset 0 gives the true size of the names, because each position is a
  // fixed 4-byte field. The SST then starts after the head, the names and the drawing group.
  const QByteArray strings = book.Strings.Records(
      static_cast<std::uint32_t>(head.size() + namesSize + drawingGroup.size()));
  const QByteArray eof = BiffRecord(biff::kEof, {});
  QByteArray workbook = head;
  // The first sheet starts just after the globals' EOF.
  workbook += BoundSheets(book.Sheets, streams,
                          static_cast<std::uint32_t>(head.size() + namesSize + drawingGroup.size() +
                                                     strings.size() + eof.size()));
  workbook += drawingGroup + strings + eof;
  for (const QByteArray& stream : streams) workbook += stream;
  return workbook;
}

}  // namespace

// Makes one sheet per page in page order, then the data sheet, with every sheet sharing one page
// setup. If a picture cannot be encoded, the function returns before SaveExportFile is called.
bool WriteReportXls(const PreparedReport& report, const QString& path, QString* error) {
  if (report.Pages.empty()) return ExportFailed(error, QStringLiteral("The report has no pages"));
  XlsBook book;
  book.PageSetup = PageSetup(report);
  for (const PreparedPage& page : report.Pages) {
    if (!AddPage(book, report, page)) {
      return ExportFailed(error, QStringLiteral("Cannot encode a picture"));
    }
  }
  AddData(book, report.Data);
  return SaveExportFile(
      path,
      CompoundFile({{QStringLiteral("Workbook"), WorkbookStream(book)},
                    {QStringLiteral("\005SummaryInformation"), XlsSummaryInformation(report)}}),
      error);
}

}  // namespace kavro
