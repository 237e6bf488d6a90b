/*
 * Builds the program's whole chart layout once and then finds charts and series by name. The
 * constructor fills the model from DesignCharts, which assembles each chart from small builders
 * for line series, bar series and axes; later code only changes the titles, colours and points of
 * these fixed charts. Lookups scan the charts in design order and return the first name that
 * matches. When no name matches they throw std::out_of_range, so a misspelt name fails at its
 * first use.
 */
#include "output/chart_model.h"

#include <stdexcept>

namespace kavro {

namespace {

// Sets the series colour and the brush colour alike, so the Bars builder inherits a matching fill.
ChartSeries Line(std::string name, std::string title, Colour colour) {
  ChartSeries series;
  series.Name = std::move(name);
  series.Title = std::move(title);
  series.SeriesColour = colour;
  series.BrushColour = colour;
  return series;
}

// Bar width is a percent of each bar's slot: 70 unless given, and the duty charts pass 20 or 70.
ChartSeries Bars(std::string name, std::string title, Colour colour, int widthPercent = 70) {
  ChartSeries series = Line(std::move(name), std::move(title), colour);
  series.Kind = SeriesKind::Bar;
  series.BarWidthPercent = widthPercent;
  return series;
}

// The axis starts fixed at 0 and its top follows the data; an empty format gives plain numbers.
ChartAxis FromZero(std::string title, std::string_view format = {}) {
  ChartAxis axis;
  axis.Title = std::move(title);
  axis.Minimum = 0.0;
  axis.LabelFormat = std::string(format);
  return axis;
}

// Reuses FromZero for the title, then overrides its 0 minimum: the power charts start the flow
// axis at 10, the duty charts at 0, and the energy and duty charts end at 105.
ChartAxis FlowPercentAxis(double minimum, std::optional<double> maximum,
                          std::optional<double> increment) {
  ChartAxis axis = FromZero("Flow (%)");
  axis.Minimum = minimum;
  axis.Maximum = maximum;
  axis.Increment = increment;
  return axis;
}

// A curve chart: control curve (red), fan or pump curve (blue) and surge line (black).
Chart CurveChart(std::string name, int width, int height, bool flowInUnits,
                 std::string_view pressureFormat, const char* control, const char* curve,
                 const char* surge) {
  // The braces follow Chart's field order: name, title, left and bottom axes (replaced below),
  // legend visibility, width, height and series.
  Chart chart{std::move(name), "Fan and Control Curve Data", {}, {}, true, width, height, {}};
  chart.Left = FromZero("in wg", pressureFormat);
  chart.Bottom = FromZero(flowInUnits ? "Flow (cfm)" : "Flow (%)");
  // Only the charts with flow in units (Chart1 and Chart2) get vertical bottom labels.
  chart.Bottom.VerticalLabels = flowInUnits;
  // Series order is control, curve, surge, but DrawCurveCharts fills them by name, not by
  // position.
  chart.Series = {Line(control, "Control", Colour::Red), Line(curve, "Fan", Colour::Blue),
                  Line(surge, "Surge", Colour::Black)};
  return chart;
}

Chart DutyChart(std::string name, int width, int height, const char* series, int barWidth,
                std::optional<double> increment) {
  Chart chart{std::move(name), "Duty Cycle", {}, {}, false, width, height, {}};
  chart.Bottom = FlowPercentAxis(0.0, 105.0, increment);
  chart.Left = FromZero("Time (%)");
  chart.Series = {Bars(series, "Duty Cycle", Colour::Blue, barWidth)};
  return chart;
}

// Charts() returns the charts in the order they are pushed here. Each series name appears once
// across all charts, and FindSeries depends on this because it returns the first match.
std::vector<Chart> DesignCharts() {
  std::vector<Chart> charts;
  charts.push_back(CurveChart("CurveChart", 425, 203, false, kTwoDecimalsLabels, "PointSeries1",
                              "PointSeries2", "SurgeSeries3"));
  charts.push_back(CurveChart("Chart1", 355, 265, true, kTwoDecimalsLabels, "PointSeries1A",
                              "PointSeries2A", "SurgeSeries1"));
  charts.push_back(CurveChart("Chart2", 737, 361, true, kTwoDecimalsLabels, "PointSeries5",
                              "PointSeries5A", "SurgeSeries2"));
  // ControlChart2 differs from CurveChart only in size, in its whole-number pressure labels and in
  // its series names.
  charts.push_back(CurveChart("ControlChart2", 705, 370, false, kWholeLabels, "PointSeries3",
                              "PointSeries4", "SurgeSeries4"));

  Chart power{"PowerChart1", "Power Required", {}, {}, true, 705, 370, {}};
  // The power line starts at 10 % flow, with no fixed end and no fixed step.
  power.Bottom = FlowPercentAxis(10.0, std::nullopt, std::nullopt);
  power.Left = FromZero("kW", kGroupedTwoDecimalsLabels);
  power.Series = {Line("PowerRequired_Compare", "", Colour::Red),
                  Line("PowerRequired_Drive", "Drive", Colour::Blue)};
  charts.push_back(std::move(power));

  Chart energy{"PowerChart2", "Annual Energy Required", {}, {}, true, 705, 370, {}};
  energy.Bottom = FlowPercentAxis(10.0, 105.0, 10.0);
  energy.Left = FromZero("kWh", kWholeLabels);
  energy.Series = {Bars("PowerRequired_Anu_Compare", "", Colour::Red),
                   Bars("PowerRequired_Anu_Drive", "Drive", Colour::Blue)};
  charts.push_back(std::move(energy));

  // The payback left axis gets no fixed minimum here; FillPaybackChart sets it from the savings
  // data.
  Chart payback{"PayBackChart1", "Payback", {}, {}, false, 705, 321, {}};
  payback.Bottom = FromZero("Years");
  payback.Bottom.Maximum = 5.0;
  payback.Bottom.Increment = 1.0;
  payback.Left.Title = "Savings ($)";
  payback.Left.LabelFormat = kWholeLabels;
  payback.Series = {Line("PaybackChart", "Savings", Colour::Blue),
                    Line("PayBackNull", "Break-even", Colour::Black)};
  charts.push_back(std::move(payback));

  charts.push_back(DutyChart("DutyChart3", 705, 370, "DutySeries3", 20, 10.0));
  // Only DutyChart3 gets whole-number time labels; the other duty charts keep plain numbers.
  charts.back().Left.LabelFormat = kWholeLabels;
  charts.push_back(DutyChart("DutyCycleChart", 513, 233, "DutySeries2", 20, std::nullopt));
  charts.push_back(DutyChart("DutyChart", 161, 137, "DutySeries1", 70, std::nullopt));
  // A chart with no series and default axes.
  charts.push_back(Chart{"DummyChart", "", {}, {}, false, 53, 29, {}});
  return charts;
}

// One template serves both the const and the non-const overloads, because auto& deduces a const
// reference when the vector is const.
template <typename Charts>
auto& FindChart(Charts& charts, std::string_view name) {
  for (auto& chart : charts) {
    if (chart.Name == name) return chart;
  }
  throw std::out_of_range("no chart " + std::string(name));
}

// Searches the series of every chart, so a series name need not say which chart holds it.
template <typename Charts>
auto& FindSeries(Charts& charts, std::string_view name) {
  for (auto& chart : charts) {
    for (auto& series : chart.Series) {
      if (series.Name == name) return series;
    }
  }
  throw std::out_of_range("no series " + std::string(name));
}

}  // namespace

ChartModel::ChartModel() : charts_(DesignCharts()) {}

Chart& ChartModel::Named(std::string_view chart) { return FindChart(charts_, chart); }
const Chart& ChartModel::Named(std::string_view chart) const { return FindChart(charts_, chart); }
ChartSeries& ChartModel::Series(std::string_view series) { return FindSeries(charts_, series); }
const ChartSeries& ChartModel::Series(std::string_view series) const {
  return FindSeries(charts_, series);
}

}  // namespace kavro
