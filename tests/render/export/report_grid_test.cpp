/*
 * Tests BuildReportGrid, which lays the positioned objects of one prepared page onto spreadsheet
 * rows and columns. Each test takes a page from SampleReport or builds one with SampleText, and
 * builds the grid from the page size and an optional margin. It then checks each cell's Row,
 * Column, LastRow and LastColumn, and each picture's anchors. ColumnEdges and RowEdges hold the
 * starting position of each column and row in millimetres, so an index plus an offset gives back a
 * point on the page. CellOf finds cells by their text for every test.
 */
#include "render/export/report_grid.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "support/prepared_report_fixture.h"

namespace kavro {
namespace {

using test::SampleReport;
using test::SampleText;

// Returns the first cell whose text matches exactly. When none matches, it records a failure and
// returns a static default-constructed cell, so the caller gets a valid reference and the test
// goes on.
const ReportGridCell& CellOf(const ReportGrid& grid, const QString& text) {
  for (const ReportGridCell& cell : grid.Cells) {
    if (cell.Text == text) return cell;
  }
  ADD_FAILURE() << "no cell holds " << text.toStdString();
  static const ReportGridCell none;
  return none;
}

TEST(ReportGrid, TextsSideBySideShareARowAndKeepTheirOrder) {
  const PreparedReport report = SampleReport();
  const ReportGrid grid = BuildReportGrid(report.Pages[0], report.PageSizeMm);
  const ReportGridCell& caption = CellOf(grid, "Motor Power:");
  const ReportGridCell& value = CellOf(grid, "7.50 HP");
  EXPECT_EQ(caption.Row, value.Row);
  EXPECT_LT(caption.Column, value.Column);
  // Tops 0.4 mm apart are one row.
  EXPECT_EQ(CellOf(grid, "Operating Hours:").Row, CellOf(grid, "12,345").Row);
  EXPECT_EQ(CellOf(grid, "12,345").Column, value.Column);
  EXPECT_GT(CellOf(grid, "Operating Hours:").Row, caption.Row);
  // Texts one above the other at the same left edge share the column.
  EXPECT_EQ(CellOf(grid, "System Data").Column, caption.Column);
  EXPECT_LT(CellOf(grid, "System Data").Row, caption.Row);
}

TEST(ReportGrid, ColumnsAndRowsStartAtTheTextsAndCoverTheSheet) {
  const PreparedReport report = SampleReport();
  const ReportGrid grid = BuildReportGrid(report.Pages[0], report.PageSizeMm);
  // Without a margin argument, the first edges are 0. The EnergyTable test passes 10 and gets 10.
  EXPECT_DOUBLE_EQ(grid.ColumnEdges.front(), 0);
  EXPECT_DOUBLE_EQ(grid.RowEdges.front(), 0);
  EXPECT_GE(grid.ColumnEdges.back(), report.PageSizeMm.width());
  EXPECT_GE(grid.RowEdges.back(), report.PageSizeMm.height());
  const ReportGridCell& value = CellOf(grid, "7.50 HP");
  // The value's column and row begin at exactly 55 mm and 148 mm. The edges therefore come from
  // the texts' own positions and are not snapped to a fixed step.
  EXPECT_DOUBLE_EQ(grid.ColumnEdges[value.Column], 55);
  EXPECT_DOUBLE_EQ(grid.RowEdges[value.Row], 148);
  // Every row must have a positive height and none may exceed 20 mm. The 1e-9 allows for rounding
  // in the differences between edges.
  for (int row = 0; row < grid.RowCount(); ++row) {
    EXPECT_GT(grid.RowHeightMm(row), 0);
    EXPECT_LE(grid.RowHeightMm(row), 20 + 1e-9) << "row " << row;
  }
}

TEST(ReportGrid, TextsReachOverTheirRectangleUpToTheNextText) {
  const PreparedReport report = SampleReport();
  const ReportGrid grid = BuildReportGrid(report.Pages[0], report.PageSizeMm);
  const ReportGridCell& caption = CellOf(grid, "Motor Power:");
  const ReportGridCell& value = CellOf(grid, "7.50 HP");
  // The caption spans further columns to its right, but stops before the value's column and stays
  // within a single row.
  EXPECT_GT(caption.LastColumn, caption.Column);
  EXPECT_LT(caption.LastColumn, value.Column);
  EXPECT_EQ(caption.LastRow, caption.Row);
  // The address block, 28 mm high, covers the rows down to the next text in its columns.
  const ReportGridCell& address = CellOf(grid, "Brevik Facilities\n12 Harbour Road\nSpringfield");
  EXPECT_GT(address.LastRow, address.Row);
  // The block's last row must start at or above 100 mm and come before the row of "Fan Analysis",
  // so it never overlaps that text.
  EXPECT_LE(grid.RowEdges[address.LastRow], 100);
  EXPECT_LT(address.LastRow, CellOf(grid, "Fan Analysis").Row);
}

// A table as the report draws it: left-aligned headings wider than their right-aligned values,
// a caption and a wide savings line starting inside the columns, totals a millimetre lower.
PreparedPage EnergyTable() {
  using test::SampleText;
  constexpr auto kRight = ReportAlign::Right;
  PreparedPage page;
  page.Objects = {
      SampleText("Memo4", QRectF(104, 111, 17, 5), "Time (%)", ReportAlign::Left, true),
      SampleText("Memo5", QRectF(123, 111, 17, 5), "Time (Hrs)", ReportAlign::Left, true),
      SampleText("Memo53", QRectF(163, 111, 18, 5), "kWh/Year", kRight, true),
      SampleText("Title", QRectF(138, 105, 43, 5), "Outlet Damper System", kRight, true),
      SampleText("Memo80", QRectF(106, 174, 18, 5), "Total:", ReportAlign::Left, true),
      SampleText("HOURS_OF_OPERATION", QRectF(126, 174, 11, 5), "8,760", kRight, true),
      SampleText("TOTAL_SYSTEM_POWER_FIELD", QRectF(168, 173, 13, 5), "252,418", kRight, true),
      SampleText("Memo83", QRectF(126, 181, 57, 5), "kWh Savings:", ReportAlign::Left, true),
      SampleText("TOTAL_POWER_SAVINGS_FIELD", QRectF(185, 181, 19, 5), "132,418", kRight, true),
  };
  // Ten bands 5 mm apart, with tops at 118, 123, ... 163 mm, below the headings at 111 mm.
  for (int band = 0; band < 10; ++band) {
    const double top = 118 + 5 * band;
    page.Objects.push_back(SampleText("TIMEP", QRectF(105, top, 11, 5), "10", kRight));
    page.Objects.push_back(SampleText("TIMEH", QRectF(126, top, 11, 5), "876", kRight));
    // The band number prefixes the text, so "01,000 " is band 0 and "91,000 " is band 9, which
    // lets CellOf find the first and last band. The trailing blank is part of the text.
    page.Objects.push_back(
        SampleText("SYSTEM_KW", QRectF(170, top, 11, 5), QString::number(band) + "1,000 ", kRight));
  }
  return page;
}

TEST(ReportGrid, HeadingsValuesAndTotalsOfATableColumnShareASheetColumn) {
  const PreparedPage page = EnergyTable();
  // A letter-sized page, 215.9 x 279.4 mm, with a 10 mm margin.
  const ReportGrid grid = BuildReportGrid(page, QSizeF(215.9, 279.4), 10);
  // Collects the columns of every cell of the named object. Ten band cells spread over several
  // columns count as a failure. An absent object gives -1 after the failure is recorded.
  const auto columnOf = [&](const char* name) {
    std::set<int> columns;
    for (const ReportGridCell& cell : grid.Cells) {
      if (cell.Object->Name == name) columns.insert(cell.Column);
    }
    EXPECT_EQ(columns.size(), 1u) << name;
    return columns.empty() ? -1 : *columns.begin();
  };
  EXPECT_EQ(columnOf("Memo4"), columnOf("TIMEP"));
  EXPECT_EQ(columnOf("Memo80"), columnOf("TIMEP"));
  EXPECT_EQ(columnOf("Memo5"), columnOf("TIMEH"));
  EXPECT_EQ(columnOf("HOURS_OF_OPERATION"), columnOf("TIMEH"));
  EXPECT_EQ(columnOf("Memo53"), columnOf("SYSTEM_KW"));
  EXPECT_EQ(columnOf("Title"), columnOf("SYSTEM_KW"));
  EXPECT_EQ(columnOf("TOTAL_SYSTEM_POWER_FIELD"), columnOf("SYSTEM_KW"));
  EXPECT_LT(columnOf("TIMEP"), columnOf("TIMEH"));
  // LE, not LT, because "kWh Savings:" starts at 126 mm like the TIMEH values and may share their
  // column.
  EXPECT_LE(columnOf("TIMEH"), columnOf("Memo83"));
  EXPECT_LT(columnOf("Memo83"), columnOf("SYSTEM_KW"));
  EXPECT_LT(columnOf("SYSTEM_KW"), columnOf("TOTAL_POWER_SAVINGS_FIELD"));
  // The headings stand in the row right above the first band, the totals a millimetre apart
  // share one row, and the savings line is the next.
  const int headings = CellOf(grid, "Time (%)").Row;
  EXPECT_EQ(CellOf(grid, "kWh/Year").Row, headings);
  // The 2 mm gap between the headings' bottom at 116 mm and the first band at 118 mm gets no row
  // of its own. So band 0 is headings + 1 and band 9 is headings + 10.
  EXPECT_EQ(CellOf(grid, "01,000 ").Row, headings + 1);
  EXPECT_EQ(CellOf(grid, "91,000 ").Row, headings + 10);
  // The totals' tops at 173 and 174 mm fall into one row.
  EXPECT_EQ(CellOf(grid, "252,418").Row, CellOf(grid, "Total:").Row);
  EXPECT_EQ(CellOf(grid, "8,760").Row, CellOf(grid, "Total:").Row);
  EXPECT_EQ(CellOf(grid, "kWh Savings:").Row, CellOf(grid, "Total:").Row + 1);
  // The sheet starts at the margin.
  EXPECT_DOUBLE_EQ(grid.ColumnEdges.front(), 10);
  EXPECT_DOUBLE_EQ(grid.RowEdges.front(), 10);
}

// The page number stands over the drive column, whose numbers reach left to the savings box:
// it keeps its place after its caption rather than joining the column.
TEST(ReportGrid, AColumnNeverPutsATextBeforeTheTextLeftOfItInItsRow) {
  using test::SampleText;
  constexpr auto kRight = ReportAlign::Right;
  PreparedPage page;
  page.Objects = {SampleText("Memo31", QRectF(174, 49, 15.1, 5), "Page:", kRight),
                  SampleText("Memo29", QRectF(189.8, 49, 13.2, 5), "1"),
                  SampleText("Memo54", QRectF(186, 111, 18, 5), "kWh/Year", kRight, true)};
  for (int band = 0; band < 10; ++band) {
    page.Objects.push_back(SampleText("DRIVE_KW", QRectF(193, 118 + 5 * band, 11, 5),
                                      QString::number(10 + band), kRight));
  }
  page.Objects.push_back(
      SampleText("S001", QRectF(99, 213, 51, 5), "Drive System Inc. Initial Cost:"));
  page.Objects.push_back(SampleText("SAVINGS", QRectF(156, 213, 48, 5), "$ 18,500", kRight));
  const ReportGrid grid = BuildReportGrid(page, QSizeF(215.9, 279.4), 10);
  // "1" spans 189.8 to 203 mm and lies over the drive column, which spans 193 to 204 mm. Even so,
  // it must stay to the right of "Page:" in its row.
  EXPECT_LT(CellOf(grid, "Page:").Column, CellOf(grid, "1").Column);
  for (const ReportGridCell& cell : grid.Cells) {
    if (cell.Object->Name == "DRIVE_KW") {
      EXPECT_EQ(cell.Column, CellOf(grid, "kWh/Year").Column);
    }
  }
  // The savings box is right-aligned and ends at 204 mm like "kWh/Year", so both share a column,
  // while its caption stays to the left.
  EXPECT_EQ(CellOf(grid, "$ 18,500").Column, CellOf(grid, "kWh/Year").Column);
  EXPECT_LT(CellOf(grid, "Drive System Inc. Initial Cost:").Column,
            CellOf(grid, "$ 18,500").Column);
}

// Two texts whose corners lie 0.5 mm apart become a single cell, their texts joined by a newline
// in the order of the objects.
TEST(ReportGrid, TextsAtOnePlaceShareTheCellLineByLine) {
  PreparedPage page;
  page.Objects = {SampleText("A", QRectF(20, 30, 30, 5), "Datum:"),
                  SampleText("B", QRectF(20.5, 30.5, 30, 5), "12/05/2024")};
  const ReportGrid grid = BuildReportGrid(page, QSizeF(215.9, 279.4));
  ASSERT_EQ(grid.Cells.size(), 1u);
  EXPECT_EQ(grid.Cells[0].Text, "Datum:\n12/05/2024");
}

TEST(ReportGrid, PictureCornersLieInTheirCells) {
  const PreparedReport report = SampleReport();
  // The second page holds the chart.
  const ReportGrid grid = BuildReportGrid(report.Pages[1], report.PageSizeMm);
  ASSERT_EQ(grid.Pictures.size(), 1u);
  const ReportGridPicture& picture = grid.Pictures[0];
  // 600 x 300 pixels kept in shape in 191 x 100 mm: full width, centred top to bottom.
  EXPECT_NEAR(picture.Box.left(), 12, 1e-9);
  EXPECT_NEAR(picture.Box.width(), 191, 1e-9);
  EXPECT_NEAR(picture.Box.top(), 17 + 2.25, 1e-9);
  EXPECT_NEAR(picture.Box.height(), 95.5, 1e-9);
  // Turns an anchor back into a page point: the edge of the anchor's column or row plus its offset
  // in millimetres.
  const auto at = [&](const ReportGridPoint& point) {
    return QPointF(grid.ColumnEdges[point.Column] + point.DxMm,
                   grid.RowEdges[point.Row] + point.DyMm);
  };
  EXPECT_NEAR(at(picture.TopLeft).x(), picture.Box.left(), 1e-9);
  EXPECT_NEAR(at(picture.TopLeft).y(), picture.Box.top(), 1e-9);
  EXPECT_NEAR(at(picture.BottomRight).x(), picture.Box.right(), 1e-9);
  EXPECT_NEAR(at(picture.BottomRight).y(), picture.Box.bottom(), 1e-9);
}

// Objects at 1e12 mm, at NaN and at negative positions, plus 400 texts 1.5 mm apart, must still
// give at most 256 columns and fewer than 1000 rows. Every cell's last column and row must lie
// inside the grid, so writers can index with them.
TEST(ReportGrid, BrokenPositionsStillGiveASmallGrid) {
  PreparedPage page;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  page.Objects = {SampleText("Far", QRectF(1e12, 1e12, 5, 5), "far away"),
                  SampleText("Nan", QRectF(nan, nan, nan, nan), "nowhere"),
                  SampleText("Left", QRectF(-40, -40, 20, 5), "off the corner")};
  for (int i = 0; i < 400; ++i) {
    page.Objects.push_back(SampleText("Column", QRectF(i * 1.5, 50, 1, 5), "x"));
  }
  const ReportGrid grid = BuildReportGrid(page, QSizeF(215.9, 279.4));
  EXPECT_LE(grid.ColumnCount(), 256);
  EXPECT_LT(grid.RowCount(), 1000);
  for (const ReportGridCell& cell : grid.Cells) {
    EXPECT_LT(cell.LastColumn, grid.ColumnCount());
    EXPECT_LT(cell.LastRow, grid.RowCount());
  }
}

}  // namespace
}  // namespace kavro
