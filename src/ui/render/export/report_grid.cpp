#include "render/export/report_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "render/export/report_picture.h"

namespace kavro {

namespace {

constexpr double kSameEdgeMm = 1.0;
// Spreadsheets cap a row at 409 points; a taller gap between texts becomes several rows.
constexpr double kTallestRowMm = 20.0;
// A text reaches into the next column or row only when it covers more than this of it.
constexpr double kReachMm = 0.5;
// Texts one above the other are one column when they are aligned alike at the same edge or
// centre, or when they overlap and the edges they are aligned at are at most this far apart: a
// left-aligned heading over right-aligned numbers starts where the numbers' box starts.
constexpr double kNearMm = 4.0;
constexpr std::size_t kMostColumns = 256;  // what an Excel 97-2003 sheet holds
constexpr std::size_t kMostRows = 65536;
// Objects far off the sheet (a broken template) are pulled in, so the grid stays small.
constexpr double kFarthestMm = 5000;

double OnSheet(double mm) { return std::isfinite(mm) ? std::clamp(mm, 0.0, kFarthestMm) : 0.0; }

QRectF OnSheet(const QRectF& rect) {
  const QRectF normal = rect.normalized();
  const double left = OnSheet(normal.left());
  const double top = OnSheet(normal.top());
  return QRectF(QPointF(left, top), QPointF(std::max(left, OnSheet(normal.right())),
                                            std::max(top, OnSheet(normal.bottom()))));
}

// The starts of groups of values less than `nearby` apart, the first group at `origin`.
// Should there be more groups than a sheet holds, nearby grows until they fit.
std::vector<double> GroupStarts(std::vector<double> values, std::size_t most, double origin,
                                double nearby) {
  std::sort(values.begin(), values.end());
  for (;; nearby *= 2) {
    std::vector<double> starts{origin};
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

// A text of the page on its way into the grid.
struct GridText {
  const PreparedObject* Object = nullptr;
  QRectF Rect;  // on the sheet
  int Row = 0;
  int Column = 0;
};

double AnchorOf(const GridText& text) {
  switch (text.Object->Align) {
    case ReportAlign::Right: return text.Rect.right();
    case ReportAlign::Center: return text.Rect.center().x();
    case ReportAlign::Left: break;
  }
  return text.Rect.left();
}

bool Stacked(const GridText& a, const GridText& b) {
  const ReportAlign alignA = a.Object->Align;
  const ReportAlign alignB = b.Object->Align;
  if (alignA == alignB && std::abs(AnchorOf(a) - AnchorOf(b)) < kSameEdgeMm) return true;
  const double overlap =
      std::min(a.Rect.right(), b.Rect.right()) - std::max(a.Rect.left(), b.Rect.left());
  if (overlap <= 0) return false;
  if (alignA == ReportAlign::Center || alignB == ReportAlign::Center) {
    return std::abs(a.Rect.center().x() - b.Rect.center().x()) <= kNearMm;
  }
  if (alignA == ReportAlign::Right && alignB == ReportAlign::Right) {
    return std::abs(a.Rect.right() - b.Rect.right()) <= kNearMm;
  }
  // A left-aligned text over right-aligned ones starts no later than their box.
  if (alignA != alignB) {
    const GridText& left = alignA == ReportAlign::Left ? a : b;
    const GridText& right = alignA == ReportAlign::Left ? b : a;
    if (left.Rect.left() > right.Rect.left() + kSameEdgeMm) return false;
  }
  return std::abs(a.Rect.left() - b.Rect.left()) <= kNearMm;
}

// Groups the texts into the columns of the page: stacked texts join, the nearest pairs first,
// as long as no two texts of a column stand in one row and every row keeps its order from left
// to right. Returns each text's group.
std::vector<std::size_t> StackColumns(const std::vector<GridText>& texts) {
  std::vector<std::tuple<double, std::size_t, std::size_t>> pairs;
  std::map<int, std::vector<std::size_t>> rows;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    rows[texts[i].Row].push_back(i);
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].Row != texts[j].Row && Stacked(texts[i], texts[j])) {
        pairs.emplace_back(std::abs(texts[i].Rect.top() - texts[j].Rect.top()), i, j);
      }
    }
  }
  std::sort(pairs.begin(), pairs.end());
  std::vector<std::size_t> group(texts.size());
  std::vector<std::vector<std::size_t>> members(texts.size());
  std::vector<double> left(texts.size());  // where each group's column starts
  for (std::size_t i = 0; i < texts.size(); ++i) {
    group[i] = i;
    members[i] = {i};
    left[i] = texts[i].Rect.left();
  }
  const auto find = [&](std::size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  const auto joinable = [&](std::size_t a, std::size_t b) {
    const double joinedLeft = std::min(left[a], left[b]);
    std::set<int> taken;
    for (const std::size_t g : {a, b}) {
      for (const std::size_t m : members[g]) {
        if (!taken.insert(texts[m].Row).second) return false;
      }
    }
    // Texts left of a member must stay in columns left of the joined one, texts right of it
    // in columns right of it.
    for (const std::size_t g : {a, b}) {
      for (const std::size_t m : members[g]) {
        for (const std::size_t t : rows[texts[m].Row]) {
          const std::size_t other = find(t);
          if (other == a || other == b) continue;
          const double at = texts[t].Rect.left();
          const double mine = texts[m].Rect.left();
          if (at < mine && left[other] >= joinedLeft - kSameEdgeMm) return false;
          if (at > mine && left[other] <= joinedLeft + kSameEdgeMm) return false;
        }
      }
    }
    return true;
  };
  for (const auto& [gap, i, j] : pairs) {
    std::size_t a = find(i);
    std::size_t b = find(j);
    if (a == b || !joinable(a, b)) continue;
    if (members[a].size() < members[b].size()) std::swap(a, b);
    members[a].insert(members[a].end(), members[b].begin(), members[b].end());
    members[b].clear();
    left[a] = std::min(left[a], left[b]);
    group[b] = a;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) group[i] = find(i);
  return group;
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

ReportGrid BuildReportGrid(const PreparedPage& page, QSizeF pageSizeMm, double marginMm) {
  const double origin = OnSheet(marginMm);
  double right = std::max(origin, OnSheet(pageSizeMm.width() - marginMm));
  double bottom = std::max(origin, OnSheet(pageSizeMm.height() - marginMm));
  std::vector<GridText> texts;
  std::vector<double> tops;
  for (const PreparedObject& object : page.Objects) {
    const QRectF rect = OnSheet(object.Rect);
    right = std::max(right, rect.right());
    bottom = std::max(bottom, rect.bottom());
    if (!IsCellText(object)) continue;
    texts.push_back({&object, rect});
    tops.push_back(rect.top());
  }

  ReportGrid grid;
  // A quarter of the rows, so splitting the tall gaps of a sheet of kFarthestMm stays in bounds.
  grid.RowEdges = GroupStarts(tops, kMostRows / 4, origin, kSameRowMm);
  CloseEdges(grid.RowEdges, bottom);
  grid.RowEdges = SplitTallRows(grid.RowEdges);
  for (GridText& text : texts) text.Row = IndexAt(grid.RowEdges, text.Rect.top());

  // Each column of the page starts at its leftmost text and ends at its rightmost edge.
  const std::vector<std::size_t> group = StackColumns(texts);
  std::map<std::size_t, std::pair<double, double>> extents;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto [place, added] =
        extents.try_emplace(group[i], texts[i].Rect.left(), texts[i].Rect.right());
    place->second.first = std::min(place->second.first, texts[i].Rect.left());
    place->second.second = std::max(place->second.second, texts[i].Rect.right());
  }
  std::vector<double> edges;
  for (const auto& [g, extent] : extents) {
    edges.push_back(extent.first);
    edges.push_back(extent.second);
  }
  grid.ColumnEdges = GroupStarts(edges, kMostColumns, origin, kSameEdgeMm);
  CloseEdges(grid.ColumnEdges, right);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i].Column = IndexAt(grid.ColumnEdges, extents[group[i]].first);
  }

  std::map<std::pair<int, int>, ReportGridCell> cells;
  for (const GridText& text : texts) {
    auto [place, added] = cells.try_emplace({text.Row, text.Column});
    ReportGridCell& cell = place->second;
    if (added) {
      cell.Row = text.Row;
      cell.Column = text.Column;
      cell.Object = text.Object;
      cell.Text = text.Object->Text;
    } else {
      cell.Text += QLatin1Char('\n') + text.Object->Text;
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
