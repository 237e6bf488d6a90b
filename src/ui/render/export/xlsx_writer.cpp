// The Office Open XML workbook through libxlsxwriter: the same grid, cells and pictures as the
// Excel 97-2003 export.
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "render/export/data_sheet.h"
#include "render/export/export_file.h"
#include "render/export/report_cell.h"
#include "render/export/report_engines.h"
#include "render/export/report_grid.h"
#include "render/export/report_picture.h"
#include "render/export/sheet_paper.h"

namespace kavro {

namespace {

// libxlsxwriter's column width is in characters of 7 pixels plus 5 pixels of padding.
double ColumnCharacters(double widthMm) {
  const double pixels = MmToPixels(widthMm);
  // Columns under 12 pixels are scaled as a fraction of one 12-pixel character, 7 plus 5 padding.
  // Wider columns lose the padding and are divided by 7, then capped at kWidestColumnCharacters.
  // For example, 40 px gives (40 - 5) / 7 = 5 characters, and 6 px gives 0.5.
  return std::min(kWidestColumnCharacters, pixels < 12 ? pixels / 12 : (pixels - 5) / 7);
}

// Builds one libxlsxwriter format from a cell style; Format below calls it once per distinct
// style. Vertical alignment is set by its own call after the horizontal one, and both stay on the
// format. The number format is set only when the style has one, so other cells keep the general
// format.
lxw_format* NewFormat(lxw_workbook* workbook, const SheetCellStyle& style) {
  lxw_format* format = workbook_add_format(workbook);
  format_set_font_name(format, "Arial");
  format_set_font_size(format, style.Points);
  if (style.Bold) format_set_bold(format);
  if (style.Underline) format_set_underline(format, LXW_UNDERLINE_SINGLE);
  switch (style.Align) {
    case ReportAlign::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
    case ReportAlign::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
    case ReportAlign::Center: format_set_align(format, LXW_ALIGN_CENTER); break;
  }
  format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
  if (style.Wrap) format_set_text_wrap(format);
  if (!style.NumberFormat.isEmpty()) {
    format_set_num_format(format, style.NumberFormat.toUtf8().constData());
  }
  return format;
}

// Writes the sheets of one workbook without owning it; the caller closes it. Errors do not stop
// the writing: each libxlsxwriter result goes through Check, and the first failure is read back
// after all sheets are added. The formats and the picture bytes it holds must stay alive until
// workbook_close.
class XlsxBook {
 public:
  explicit XlsxBook(lxw_workbook* workbook) : workbook_(workbook) {}

  // Remembers the first failure of a libxlsxwriter call.
  void Check(lxw_error result) {
    // Only the first error is kept, so later calls that fail because of it do not hide the cause.
    if (result != LXW_NO_ERROR && failure_ == LXW_NO_ERROR) failure_ = result;
  }
  lxw_error Failure() const { return failure_; }

  void AddPage(const PreparedReport& report, const PreparedPage& page, int number) {
    // The page is laid out as a grid of rows and columns from its objects, the paper size and the
    // margin. The sheet is named from PageSheetName with its %1 argument replaced by the page
    // number.
    const ReportGrid grid = BuildReportGrid(page, report.PageSizeMm, report.MarginMm);
    lxw_worksheet* sheet =
        AddSheet(report, report.Data.PageSheetName.arg(number), grid, SheetCells(grid, report));
    // AddSheet has already recorded why the sheet is missing; the pictures are skipped.
    if (sheet == nullptr) return;
    // Hides the gridlines so the sheet looks like the printed page.
    worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);
    for (const ReportGridPicture& picture : grid.Pictures) AddPicture(sheet, picture);
  }

  void AddData(const PreparedReport& report) {
    // The data sheet is added only when there is at least one table, so a report without tables
    // gets page sheets only.
    if (report.Data.Tables.empty()) return;
    const DataSheet data = BuildDataSheet(report.Data);
    AddSheet(report, report.Data.DataSheetName, data.Grid, data.Cells);
  }

 private:
  // Creates the sheet, then sets up the paper, column widths and row heights, and writes the cells
  // last. The UTF-8 name buffer lives until the call returns. A null sheet is recorded as a
  // failure and returned, so callers skip the sheet.
  lxw_worksheet* AddSheet(const PreparedReport& report, const QString& name, const ReportGrid& grid,
                          const std::vector<SheetCell>& cells) {
    const QByteArray utf8 = name.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, utf8.constData());
    if (sheet == nullptr) {
      Check(LXW_ERROR_MEMORY_MALLOC_FAILED);
      return nullptr;
    }
    SetUpPage(sheet, report);
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      Check(worksheet_set_column(sheet, column, column,
                                 ColumnCharacters(grid.ColumnWidthMm(column)), nullptr));
    }
    for (int row = 0; row < grid.RowCount(); ++row) {
      // Row heights are given in points, while column widths are given in characters.
      Check(worksheet_set_row(sheet, row, MmToPoints(grid.RowHeightMm(row)), nullptr));
    }
    for (const SheetCell& cell : cells) AddCell(sheet, cell);
    return sheet;
  }

  // Fit to one page wide on the report's paper, with the report's margins.
  static void SetUpPage(lxw_worksheet* sheet, const PreparedReport& report) {
    const SheetPaper paper = SheetPaperOf(report);
    worksheet_set_paper(sheet, static_cast<uint8_t>(paper.ExcelCode));
    if (paper.Portrait) {
      worksheet_set_portrait(sheet);
    } else {
      worksheet_set_landscape(sheet);
    }
    // The same margin applies to all four sides and is converted from millimetres to inches.
    const double inches = report.MarginMm / kMmPerInch;
    worksheet_set_margins(sheet, inches, inches, inches, inches);
    // A height of 0 puts no limit on the pages downwards, so only the width is fitted.
    worksheet_fit_to_pages(sheet, 1, 0);
  }

  lxw_format* Format(const SheetCellStyle& style) {
    // An index equal to the number of formats means a style not seen before. A format is made for
    // it, so formats_[index] then points at it and each distinct style gets exactly one format.
    const std::size_t index = StyleIndex(styles_, style);
    if (index == formats_.size()) formats_.push_back(NewFormat(workbook_, style));
    return formats_[index];
  }

  void AddCell(lxw_worksheet* sheet, const SheetCell& cell) {
    const ReportGridCell& place = *cell.Place;
    lxw_format* format = Format(cell.Style);
    const QByteArray text = cell.Text.toUtf8();
    // A cell that spans more than one row or column is merged first, with an empty string. The
    // value is then written into its top-left cell over the merge, in the same format.
    if (place.LastRow > place.Row || place.LastColumn > place.Column) {
      Check(worksheet_merge_range(sheet, place.Row, place.Column, place.LastRow, place.LastColumn,
                                  "", format));
    }
    // Cells with a number are stored as numbers so the sheet can calculate with them; all other
    // cells are stored as text.
    if (cell.Number) {
      Check(worksheet_write_number(sheet, place.Row, place.Column, *cell.Number, format));
    } else {
      Check(worksheet_write_string(sheet, place.Row, place.Column, text.constData(), format));
    }
  }

  void AddPicture(lxw_worksheet* sheet, const ReportGridPicture& picture) {
    // Every picture is stored as PNG. If encoding gives no bytes, the picture is skipped and an
    // image error is recorded, so the whole export reports failure.
    EncodedPicture encoded = EncodePicture(*picture.Object, PictureFormat::Png);
    if (encoded.Bytes.isEmpty()) return Check(LXW_ERROR_IMAGE_DIMENSIONS);
    lxw_image_options options{};
    // The offsets place the picture inside its anchor cell, in pixels. The scale maps the encoded
    // image onto the box: a 200-pixel-wide box and a 100-pixel image give x_scale 2.0.
    options.x_offset = static_cast<int32_t>(MmToPixels(picture.TopLeft.DxMm));
    options.y_offset = static_cast<int32_t>(MmToPixels(picture.TopLeft.DyMm));
    options.x_scale = MmToPixels(picture.Box.width()) / encoded.Pixels.width();
    options.y_scale = MmToPixels(picture.Box.height()) / encoded.Pixels.height();
    // The picture moves with the cells it sits over, but does not resize with them.
    options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
    pictures_.push_back(std::move(encoded.Bytes));  // kept until the workbook is closed
    const QByteArray& bytes = pictures_.back();
    Check(
        worksheet_insert_image_buffer_opt(sheet, picture.TopLeft.Row, picture.TopLeft.Column,
                                          reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          static_cast<size_t>(bytes.size()), &options));
  }

  lxw_workbook* workbook_;
  lxw_error failure_ = LXW_NO_ERROR;
  // Parallel with formats_: the style at each index is the one the format at that index was made
  // from.
  std::vector<SheetCellStyle> styles_;
  std::vector<lxw_format*> formats_;
  std::vector<QByteArray> pictures_;
};

}  // namespace

// Writes the workbook to a temporary file, then reads it back whole and hands the bytes to
// SaveExportFile. A failure at any step returns through ExportFailed with a message.
bool WriteReportXlsx(const PreparedReport& report, const QString& path, QString* error) {
  // A report without pages fails before any file is made.
  if (report.Pages.empty()) return ExportFailed(error, QStringLiteral("The report has no pages"));
  // libxlsxwriter writes a file of its own; it goes to a private folder first and reaches the
  // path only when whole.
  const QTemporaryDir folder;
  if (!folder.isValid()) return ExportFailed(error, QStringLiteral("No temporary folder"));
  const QString draft = folder.filePath(QStringLiteral("report.xlsx"));
  QByteArray draftName = QFile::encodeName(draft);
  QByteArray folderName = QFile::encodeName(folder.path());
  lxw_workbook_options options{};
  // libxlsxwriter's own scratch files go into the same folder, which QTemporaryDir removes when it
  // goes out of scope. folderName holds the path buffer and lives until the function returns.
  options.tmpdir = folderName.data();
  lxw_workbook* workbook = workbook_new_opt(draftName.constData(), &options);
  if (workbook == nullptr) return ExportFailed(error, QStringLiteral("Cannot start the workbook"));

  // The same title and author as the PDF.
  QByteArray title = report.Title.toUtf8();
  QByteArray author = report.Author.toUtf8();
  lxw_doc_properties properties{};
  // The properties point into the title and author byte arrays, which live until the function
  // returns.
  properties.title = title.data();
  properties.author = author.data();
  XlsxBook book(workbook);
  book.Check(workbook_set_properties(workbook, &properties));
  for (std::size_t page = 0; page < report.Pages.size(); ++page) {
    // Sheets are numbered from 1, in page order.
    book.AddPage(report, report.Pages[page], static_cast<int>(page) + 1);
  }
  // The data sheet comes after all page sheets, so it is the last tab.
  book.AddData(report);
  const lxw_error closed = workbook_close(workbook);  // frees the workbook in every case
  // A failure recorded while writing takes precedence over the result of closing, but the workbook
  // is always closed first so it is freed.
  const lxw_error failure = book.Failure() != LXW_NO_ERROR ? book.Failure() : closed;
  if (failure != LXW_NO_ERROR) {
    return ExportFailed(error, QStringLiteral("Cannot write the workbook: %1")
                                   .arg(QString::fromUtf8(lxw_strerror(failure))));
  }
  QFile written(draft);
  const QByteArray bytes = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
  // A file that cannot be opened, is empty, or reads short counts as a failure, and nothing
  // reaches the path.
  if (bytes.isEmpty() || bytes.size() != written.size()) {
    return ExportFailed(error, QStringLiteral("Cannot read the workbook back"));
  }
  return SaveExportFile(path, bytes, error);
}

}  // namespace kavro
