#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/performance_curves.h"
#include "model/form_texts.h"

namespace kavro {

enum class SeriesKind { Line, Bar };
enum class BrushStyle { Solid, DiagonalCross };

// Axis label patterns.
inline constexpr std::string_view kTwoDecimalsLabels = "#,##0.00";
inline constexpr std::string_view kWholeLabels = "###,###,##0";
inline constexpr std::string_view kGroupedTwoDecimalsLabels = "###,###,##0.00";

struct ChartAxis {
  std::string Title;
  // Fixed ends; an end left empty follows the data.
  std::optional<double> Minimum;
  std::optional<double> Maximum;
  std::optional<double> Increment;  // label step; automatic when empty
  std::string LabelFormat;          // a pattern such as "#,##0.00"; empty: plain numbers
  bool VerticalLabels = false;
};

struct ChartSeries {
  std::string Name;
  SeriesKind Kind = SeriesKind::Line;
  std::string Title;  // shown in the legend
  Colour SeriesColour = Colour::Blue;
  bool Active = true;                    // an inactive series is not drawn
  BrushStyle Brush = BrushStyle::Solid;  // bars only
  Colour BrushColour = Colour::Blue;
  int BarWidthPercent = 70;        // of the space per bar
  std::vector<ChartPoint> Points;  // drawn in the order added

  void Clear() { Points.clear(); }
  // Appends a point whose x is its index 0, 1, 2 ...
  void AddY(double y) { Points.push_back({static_cast<double>(Points.size()), y}); }
  void AddXY(double x, double y) { Points.push_back({x, y}); }
};

// A two-dimensional chart with its design size in pixels.
struct Chart {
  std::string Name;
  std::string Title;
  ChartAxis Left;
  ChartAxis Bottom;
  bool LegendVisible = true;
  int Width = 0;
  int Height = 0;
  std::vector<ChartSeries> Series;
};

// Every chart of the program with its series, axes and design titles. Chart and series names
// are unique; asking for an unknown one throws std::out_of_range.
class ChartModel {
 public:
  ChartModel();

  Chart& Named(std::string_view chart);
  const Chart& Named(std::string_view chart) const;
  ChartSeries& Series(std::string_view series);
  const ChartSeries& Series(std::string_view series) const;
  const std::vector<Chart>& Charts() const { return charts_; }

 private:
  std::vector<Chart> charts_;
};

}  // namespace kavro
