#include "output/export/report_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "output/export/report_picture.h"

namespace kavro {

namespace {

constexpr double kSameEdgeMm = 1.0;
// Spreadsheets cap a row at 409 points; a taller gap between texts becomes several rows.
constexpr double kTallestRowMm = 20.0;
// A text reaches into the next column or row only when it covers more than this of it.
constexpr double kReachMm = 0.5;
constexpr std::size_t kMostColumns = 256;  // what an Excel 97-2003 sheet holds
constexpr std::size_t kMostRows = 65536;
// Objects far off the sheet (a broken template) are pulled in, so the grid stays small.
constexpr double kFarthestMm = 5000;

double OnSheet(double mm) {
  return std::isfinite(mm) ? std::clamp(mm, 0.0, kFarthestMm) : 0.0;
}

// The starts of groups of nearby values, the first group at 0. Should there be more groups
// than a sheet holds, nearby grows until they fit.
std::vector<double> GroupStarts(std::vector<double> values, std::size_t most) {
  std::sort(values.begin(), values.end());
  for (double nearby = kSameEdgeMm;; nearby *= 2) {
    std::vector<double> starts{0.0};
    for (double value : values) {
      if (value - starts.back() >= nearby) starts.push_back(value);
    }
    if (starts.size() <= most) return starts;
  }
}

void CloseEdges(std::vector<double>& edges, double extent) {
  edges.push_back(std::max(extent, edges.back() + kSameEdgeMm));
}

std::vector<double> SplitTallRows(const std::vector<double>& edges) {
  std::vector<double> split{edges.front()};
  for (std::size_t i = 1; i < edges.size(); ++i) {
    const double gap = edges[i] - edges[i - 1];
    const int parts = std::max(1, static_cast<int>(std::ceil(gap / kTallestRowMm - 1e-9)));
    for (int part = 1; part < parts; ++part) split.push_back(edges[i - 1] + gap * part / parts);
    split.push_back(edges[i]);
  }
  return split;
}

// The column or row holding a coordinate.
int IndexAt(const std::vector<double>& edges, double at) {
  const auto next = std::upper_bound(edges.begin(), edges.end() - 1, at);
  return std::max(0, static_cast<int>(next - edges.begin()) - 1);
}

ReportGridPoint PointAt(const ReportGrid& grid, QPointF at) {
  ReportGridPoint point;
  const double x = OnSheet(at.x());
  const double y = OnSheet(at.y());
  point.Column = IndexAt(grid.ColumnEdges, x);
  point.Row = IndexAt(grid.RowEdges, y);
  point.DxMm =
      std::clamp(x - grid.ColumnEdges[point.Column], 0.0, grid.ColumnWidthMm(point.Column));
  point.DyMm = std::clamp(y - grid.RowEdges[point.Row], 0.0, grid.RowHeightMm(point.Row));
  return point;
}

bool IsCellText(const PreparedObject& object) {
  return object.Kind == ReportObjectKind::Text && !object.Text.trimmed().isEmpty();
}

// Widens each cell over the columns and rows its text covers, as long as no other text's cell
// or merged area is in the way: first along its row, then down.
void MergeCells(ReportGrid& grid) {
  std::set<std::pair<int, int>> taken;
  for (const ReportGridCell& cell : grid.Cells) taken.insert({cell.Row, cell.Column});
  for (ReportGridCell& cell : grid.Cells) {
    const QRectF rect = cell.Object->Rect.normalized();
    const int reachColumn = IndexAt(grid.ColumnEdges, OnSheet(rect.right()) - kReachMm);
    const int reachRow = IndexAt(grid.RowEdges, OnSheet(rect.bottom()) - kReachMm);
    cell.LastColumn = cell.Column;
    while (cell.LastColumn < reachColumn && !taken.count({cell.Row, cell.LastColumn + 1})) {
      ++cell.LastColumn;
    }
    const auto rowFree = [&](int row) {
      for (int column = cell.Column; column <= cell.LastColumn; ++column) {
        if (taken.count({row, column})) return false;
      }
      return true;
    };
    cell.LastRow = cell.Row;
    while (cell.LastRow < reachRow && rowFree(cell.LastRow + 1)) ++cell.LastRow;
    for (int row = cell.Row; row <= cell.LastRow; ++row) {
      for (int column = cell.Column; column <= cell.LastColumn; ++column) {
        taken.insert({row, column});
      }
    }
  }
}

}  // namespace

ReportGrid BuildReportGrid(const PreparedPage& page, QSizeF pageSizeMm) {
  std::vector<double> lefts;
  std::vector<double> tops;
  double right = OnSheet(pageSizeMm.width());
  double bottom = OnSheet(pageSizeMm.height());
  for (const PreparedObject& object : page.Objects) {
    const QRectF rect = object.Rect.normalized();
    right = std::max(right, OnSheet(rect.right()));
    bottom = std::max(bottom, OnSheet(rect.bottom()));
    if (!IsCellText(object)) continue;
    lefts.push_back(OnSheet(rect.left()));
    tops.push_back(OnSheet(rect.top()));
  }

  ReportGrid grid;
  grid.ColumnEdges = GroupStarts(lefts, kMostColumns);
  CloseEdges(grid.ColumnEdges, right);
  // A quarter of the rows, so splitting the tall gaps of a sheet of kFarthestMm stays in bounds.
  grid.RowEdges = GroupStarts(tops, kMostRows / 4);
  CloseEdges(grid.RowEdges, bottom);
  grid.RowEdges = SplitTallRows(grid.RowEdges);

  std::map<std::pair<int, int>, ReportGridCell> cells;
  for (const PreparedObject& object : page.Objects) {
    if (!IsCellText(object)) continue;
    const ReportGridPoint at = PointAt(grid, object.Rect.normalized().topLeft());
    auto [place, added] = cells.try_emplace({at.Row, at.Column});
    ReportGridCell& cell = place->second;
    if (added) {
      cell.Row = at.Row;
      cell.Column = at.Column;
      cell.Object = &object;
      cell.Text = object.Text;
    } else {
      cell.Text += QLatin1Char('\n') + object.Text;
    }
  }
  for (auto& [place, cell] : cells) grid.Cells.push_back(std::move(cell));
  MergeCells(grid);

  for (const PreparedObject& object : page.Objects) {
    if (object.Kind != ReportObjectKind::Picture) continue;
    const QRectF box = PictureBox(object);
    if (box.isEmpty()) continue;
    grid.Pictures.push_back(
        {&object, box, PointAt(grid, box.topLeft()), PointAt(grid, box.bottomRight())});
  }
  return grid;
}

}  // namespace kavro
