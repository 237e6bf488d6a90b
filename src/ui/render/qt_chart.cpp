/*
 * Builds a Qt Charts chart once from a chart model and redraws it from the model's points. The
 * constructor makes one line series per model series and wraps each bar series in an area series
 * that fills under its outline. Draw matches series to the model by index and ignores any beyond
 * those built, so the model passed to it must list its series in the constructor's order. Bars of
 * several series are placed side by side around each x, and both axes are then fitted to the
 * points of the active series only.
 */
#include "render/qt_chart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <algorithm>
#include <cmath>
#include <limits>

#include "output/chart_model.h"
#include "platform/qt_colours.h"
#include "render/axis_labels.h"

namespace kavro {

namespace {

constexpr int kLineWidth = 2;
// Used when the bar series have fewer than two distinct x positions between them.
constexpr double kFallbackBarSpace = 10.0;  // flow percent between duty bands

// "#,##0.00" -> 2. Every label carries at least as many decimals as the step needs.
int LabelDecimals(const std::string& pattern, double step) {
  const auto point = pattern.find('.');
  // The decimals of the pattern are the characters after its first '.'. A pattern without a point
  // asks for none of its own.
  const int fewest = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  return StepDecimals(step, fewest);
}

struct Extent {
  // The extent starts inverted, so it stays Empty until the first Add.
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
  void Add(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  bool Empty() const { return low > high; }
};

// Fixed ends as given; automatic ends follow the data, widened to the next label.
void ApplyAxis(QCategoryAxis& qaxis, const ChartAxis& axis, Extent data, int lengthPixels) {
  // With no active points, the automatic ends fall back to 0 to 1.
  if (data.Empty()) data = Extent{0.0, 1.0};
  double low = axis.Minimum.value_or(data.low);
  double high = axis.Maximum.value_or(data.high);
  if (high <= low) {
    // Only a fixed top with an automatic bottom moves the bottom.
    if (axis.Maximum && !axis.Minimum) {
      // For example, a fixed top of 0 with data starting at 5 gives a bottom of -1. In every other
      // case the top moves, to one unit above the bottom.
      low = high - 1.0;
    } else {
      high = low + 1.0;
    }
  }
  // Without a fixed increment, the axis aims for one label per 60 pixels and never fewer than 2.
  // For example, 0 to 100 over 300 pixels gives 5 steps of 20 before RoundStep rounds the step.
  const double step =
      axis.Increment.value_or(RoundStep((high - low) / std::max(2, lengthPixels / 60)));
  // Automatic ends snap outwards to a multiple of the step: data from 3 to 97 with a step of 20
  // becomes 0 to 100. Fixed ends stay as given.
  if (!axis.Minimum) low = std::floor(low / step) * step;
  if (!axis.Maximum) high = std::ceil(high / step) * step;
  ShowAxisLabels(qaxis, low, high, step, LabelDecimals(axis.LabelFormat, step));
  qaxis.setLabelsAngle(axis.VerticalLabels ? -90 : 0);
  qaxis.setTitleText(QString::fromStdString(axis.Title));
}

// The space one bar may take: the smallest distance between two bar positions of the chart.
double BarSpace(const Chart& chart) {
  std::vector<double> xs;
  for (const ChartSeries& series : chart.Series) {
    if (series.Kind != SeriesKind::Bar) continue;
    for (const ChartPoint& p : series.Points) xs.push_back(p.X);
  }
  std::sort(xs.begin(), xs.end());
  double space = std::numeric_limits<double>::max();
  for (std::size_t i = 1; i < xs.size(); ++i) {
    // Equal x values, such as two bar series at the same flow, are skipped so the space is never
    // zero.
    if (xs[i] > xs[i - 1]) space = std::min(space, xs[i] - xs[i - 1]);
  }
  return space == std::numeric_limits<double>::max() ? kFallbackBarSpace : space;
}

// Bars side by side: each bar series takes its share of the space, in chart order.
QList<QPointF> BarOutline(const ChartSeries& series, double width, double offset) {
  QList<QPointF> outline;
  outline.reserve(4 * static_cast<qsizetype>(series.Points.size()));
  for (const ChartPoint& p : series.Points) {
    // Each point gives four corners: up the left edge from 0, across the top at Y, and down the
    // right edge. For example, x 50, width 4 and offset -2 give edges at 46 and 50.
    const double left = p.X + offset - width / 2;
    outline << QPointF(left, 0.0) << QPointF(left, p.Y) << QPointF(left + width, p.Y)
            << QPointF(left + width, 0.0);
  }
  return outline;
}

QList<QPointF> LinePoints(const ChartSeries& series) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(series.Points.size()));
  for (const ChartPoint& p : series.Points) points << QPointF(p.X, p.Y);
  return points;
}

}  // namespace

QtChart::QtChart(const Chart& chart)
    : item_(new QChart), bottom_(new QCategoryAxis(item_)), left_(new QCategoryAxis(item_)) {
  item_->setBackgroundBrush(Qt::white);
  item_->setMargins(QMargins(2, 2, 2, 2));
  item_->addAxis(bottom_, Qt::AlignBottom);
  item_->addAxis(left_, Qt::AlignLeft);
  // The small charts of the input steps keep their words readable in smaller print.
  if (chart.Width < 400) {
    QFont font = item_->titleFont();
    font.setPointSize(chart.Width < 200 ? 6 : 7);
    item_->setTitleFont(font);
    item_->legend()->setFont(font);
    for (QCategoryAxis* axis : {bottom_, left_}) {
      axis->setLabelsFont(font);
      axis->setTitleFont(font);
    }
  }
  for (const ChartSeries& series : chart.Series) {
    auto* outline = new QLineSeries;
    QAbstractSeries* shown = outline;
    if (series.Kind == SeriesKind::Bar) {
      // For bars, the outline becomes the area's upper series, and the area becomes its parent so
      // it is freed with the area.
      auto* bars = new QAreaSeries(outline);
      outline->setParent(bars);
      shown = bars;
    }
    item_->addSeries(shown);
    shown->attachAxis(bottom_);
    shown->attachAxis(left_);
    // shown_ and outlines_ grow together, so index i in both belongs to model series i.
    shown_.push_back(shown);
    outlines_.push_back(outline);
  }
}

void QtChart::Draw(const Chart& chart) {
  QChart* qchart = item_;
  qchart->setTitle(QString::fromStdString(chart.Title));
  qchart->legend()->setVisible(chart.LegendVisible);

  const double space = BarSpace(chart);
  const auto barCount =
      std::count_if(chart.Series.begin(), chart.Series.end(),
                    [](const ChartSeries& s) { return s.Kind == SeriesKind::Bar; });
  int barIndex = 0;
  Extent x;
  Extent y;
  for (std::size_t i = 0; i < chart.Series.size() && i < shown_.size(); ++i) {
    const ChartSeries& series = chart.Series[i];
    const QColor colour = ToQColor(series.SeriesColour);
    QList<QPointF> points;
    if (series.Kind == SeriesKind::Bar) {
      // The bar space is shared equally among all bar series and narrowed by the series' width
      // percent. For example, a space of 10, 80 percent and 2 bar series give bars 4 wide.
      const double width = space * series.BarWidthPercent / 100.0 / static_cast<double>(barCount);
      // barIndex counts bar series only, so the group of bars is centred on x: with two series the
      // offsets are -2 and +2 for a width of 4. Line series in between do not shift the bars.
      const double offset = (barIndex++ - (barCount - 1) / 2.0) * width;
      points = BarOutline(series, width, offset);
      auto* bars = static_cast<QAreaSeries*>(shown_[i]);
      bars->setPen(QPen(colour, 1));
      const Qt::BrushStyle style =
          series.Brush == BrushStyle::DiagonalCross ? Qt::DiagCrossPattern : Qt::SolidPattern;
      bars->setBrush(QBrush(ToQColor(series.BrushColour), style));
    } else {
      points = LinePoints(series);
      outlines_[i]->setPen(QPen(colour, kLineWidth));
    }
    // Replacing the outline's points also reshapes the bars' area, which is built on it.
    outlines_[i]->replace(points);
    shown_[i]->setName(QString::fromStdString(series.Title));
    shown_[i]->setVisible(series.Active);
    // Inactive series are still updated but hidden, and their points do not widen the axes.
    if (!series.Active) continue;
    for (const QPointF& p : points) {
      x.Add(p.x());
      y.Add(p.y());
    }
  }
  // The axes use the model's chart width and height as their length in pixels.
  ApplyAxis(*bottom_, chart.Bottom, x, chart.Width);
  ApplyAxis(*left_, chart.Left, y, chart.Height);
}

}  // namespace kavro
