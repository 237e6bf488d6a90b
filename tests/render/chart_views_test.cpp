#include "render/chart_views.h"

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "output/chart_model.h"

namespace kavro {
namespace {

// A shown window with the place holders of two charts, sized as the forms size them.
struct Placeholders {
  Placeholders() {
    auto* layout = new QVBoxLayout(&root);
    for (const char* name : {"PowerChart1", "DutyCycleChart"}) {
      auto* frame = new QFrame;
      frame->setObjectName(name);
      frame->setMinimumSize(name[0] == 'P' ? QSize(705, 370) : QSize(513, 233));
      layout->addWidget(frame);
    }
    views.Attach(&root, model);
    root.show();
  }
  QFrame* Frame(const char* chart) { return root.findChild<QFrame*>(chart); }
  // The points drawn of a series: a line's, or the outline of bars.
  qsizetype Points(const char* chart, int series) {
    QAbstractSeries* shown = views.View(chart)->chart()->series()[series];
    if (auto* bars = qobject_cast<QAreaSeries*>(shown)) return bars->upperSeries()->count();
    return qobject_cast<QXYSeries*>(shown)->count();
  }
  QValueAxis* Axis(const char* chart, Qt::Orientation side) {
    return qobject_cast<QValueAxis*>(views.View(chart)->chart()->axes(side).front());
  }
  QWidget root;
  ChartModel model;
  ChartViews views;
};

TEST(ChartViews, AttachesAViewToEveryPlaceHolderFound) {
  Placeholders p;
  ASSERT_NE(p.views.View("PowerChart1"), nullptr);
  ASSERT_NE(p.views.View("DutyCycleChart"), nullptr);
  EXPECT_EQ(p.views.View("CurveChart"), nullptr);
  EXPECT_EQ(p.views.View("PowerChart1")->parentWidget()->objectName(), "PowerChart1");
  p.views.Attach(&p.root, p.model);  // a second time adds nothing
  EXPECT_EQ(p.root.findChildren<QChartView*>().size(), 2);
}

TEST(ChartViews, ShowsTheSeriesTitlesColoursAndAxisRangesOfTheModel) {
  Placeholders p;
  ChartSeries& drive = p.model.Series("PowerRequired_Drive");
  for (int i = 0; i <= 100; ++i) drive.AddY(0.3 * i);
  p.model.Series("PowerRequired_Compare").Title = "Cycling System ";
  p.views.Render();

  QChart* chart = p.views.View("PowerChart1")->chart();
  EXPECT_EQ(chart->title(), "Power Required");
  const auto series = chart->series();
  ASSERT_EQ(series.size(), 2);
  EXPECT_EQ(series[0]->name(), "Cycling System ");
  auto* line = qobject_cast<QXYSeries*>(series[1]);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->count(), 101);
  EXPECT_EQ(line->pen().color(), QColor(Qt::blue));
  EXPECT_EQ(line->pen().width(), 2);
  // Bottom fixed at 10 and automatic above; the power axis from 0 to past 30 kW.
  EXPECT_EQ(p.Axis("PowerChart1", Qt::Horizontal)->min(), 10.0);
  EXPECT_GE(p.Axis("PowerChart1", Qt::Horizontal)->max(), 100.0);
  EXPECT_EQ(p.Axis("PowerChart1", Qt::Vertical)->min(), 0.0);
  EXPECT_GE(p.Axis("PowerChart1", Qt::Vertical)->max(), 30.0);
  // The power labels in two decimals, as the pattern of the chart has them.
  auto* power = qobject_cast<QCategoryAxis*>(p.Axis("PowerChart1", Qt::Vertical));
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->categoriesLabels().front(), "0.00");
  EXPECT_EQ(p.Axis("PowerChart1", Qt::Vertical)->titleText(), "kW");
}

TEST(ChartViews, DutyBarsInTheirBrush) {
  Placeholders p;
  ChartSeries& bars = p.model.Series("DutySeries2");
  for (int band = 0; band < 10; ++band) bars.AddXY(10.0 * (band + 1), 10.0);
  bars.SeriesColour = bars.BrushColour = Colour::Red;
  bars.Brush = BrushStyle::DiagonalCross;
  p.views.Render();
  auto* area = qobject_cast<QAreaSeries*>(p.views.View("DutyCycleChart")->chart()->series()[0]);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->brush().style(), Qt::DiagCrossPattern);
  EXPECT_EQ(area->brush().color(), QColor(Qt::red));
  EXPECT_EQ(area->upperSeries()->count(), 40);  // four corners a bar
  EXPECT_EQ(p.Axis("DutyCycleChart", Qt::Horizontal)->max(), 105.0);
}

TEST(ChartViews, InactiveSeriesAreHidden) {
  Placeholders p;
  p.model.Series("PowerRequired_Compare").Active = false;
  p.views.Render();
  EXPECT_FALSE(p.views.View("PowerChart1")->chart()->series()[0]->isVisible());
  EXPECT_TRUE(p.views.View("PowerChart1")->chart()->series()[1]->isVisible());
}

// Only what is seen is drawn: a hidden chart keeps its last drawing until it is shown, and is up
// to date by then.
TEST(ChartViews, AHiddenChartIsDrawnWhenItIsShown) {
  Placeholders p;
  p.Frame("DutyCycleChart")->hide();
  for (int band = 1; band <= 10; ++band) p.model.Series("DutySeries2").AddXY(10.0 * band, 10.0);
  p.model.Series("PowerRequired_Drive").AddY(5.0);
  p.views.Render();
  EXPECT_EQ(p.Points("PowerChart1", 1), 1);
  EXPECT_EQ(p.Points("DutyCycleChart", 0), 0);

  p.model.Series("DutySeries2").AddXY(105.0, 5.0);
  p.Frame("DutyCycleChart")->show();
  EXPECT_EQ(p.Points("DutyCycleChart", 0), 44);  // four corners a bar
  EXPECT_EQ(p.views.View("DutyCycleChart")->chart()->title(), "Duty Cycle");
}

}  // namespace
}  // namespace kavro
