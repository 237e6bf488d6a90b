// The window draws the charts that are seen: a field exit redraws the charts of the page in
// view, a chart out of view is drawn when it is shown, and the report's pictures are drawn
// from the chart model whatever the window has shown.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QLineSeries>
#include <QTabWidget>
#include <QXYSeries>
#include <string>
#include <vector>

#include "model/analysis_state.h"
#include "output/chart_model.h"
#include "support/main_window_fixture.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

struct ChartRedrawTest : MainWindowTest {
  void OpenExample(int page) {
    state->ProgramDir = KAVRO_REPORT_TEMPLATE_DIR;
    state->TempDir = folder.path().toStdString();
    Open();
    window->OpenAnalysisFileClick(KAVRO_EXAMPLES_DIR "/office-supply-fan-us.SVX");
    ASSERT_TRUE(state->AnalysisActive());
    calcPanel()->setCurrentIndex(page);
    ASSERT_EQ(calcPanel()->currentIndex(), page);
  }
  // The points a chart's view draws for one of its series, and the points the model holds.
  std::vector<QPointF> Drawn(const char* chart, int series) {
    auto* view = window->findChild<QChartView*>(QString::fromLatin1(chart) + "View");
    QAbstractSeries* shown = view->chart()->series().at(series);
    auto* line = qobject_cast<QXYSeries*>(shown);
    if (auto* bars = qobject_cast<QAreaSeries*>(shown)) line = bars->upperSeries();
    const QList<QPointF> points = line->points();
    return {points.begin(), points.end()};
  }
  std::vector<QPointF> Model(const char* series) {
    std::vector<QPointF> points;
    for (const ChartPoint& p : window->Charts().Series(series).Points)
      points.emplace_back(p.X, p.Y);
    return points;
  }
  // The report's pictures as the report step writes them.
  std::vector<QImage> ReportPictures() {
    EXPECT_FALSE(window->PrepareCurrentReport().Pages.empty());
    std::vector<QImage> pictures;
    for (const char* file : {"001.BMP", "002.BMP", "003.BMP", "004.BMP", "005.BMP", "006.BMP"}) {
      pictures.emplace_back(QDir(folder.path()).filePath(file));
      EXPECT_FALSE(pictures.back().isNull()) << file;
    }
    return pictures;
  }
};

TEST_F(ChartRedrawTest, AChartOutOfViewIsDrawnWhenShownAndThenUpToDate) {
  OpenExample(kSystemDataPage);
  Type("A120", "3.50");
  // The small curve chart of the page follows the exit; the power chart of the graph panel has
  // not been drawn.
  EXPECT_EQ(Drawn("CurveChart", 0), Model("PointSeries1"));
  EXPECT_FALSE(Model("PowerRequired_Drive").empty());
  EXPECT_NE(Drawn("PowerChart1", 1), Model("PowerRequired_Drive"));

  calcPanel()->setCurrentIndex(kEnergySavingsPage);
  Click("GraphStep6");
  ASSERT_TRUE(form().IsVisible("PowerChart1"));
  EXPECT_EQ(Drawn("PowerChart1", 1), Model("PowerRequired_Drive"));
  EXPECT_EQ(Drawn("PowerChart1", 0), Model("PowerRequired_Compare"));
}

TEST_F(ChartRedrawTest, ReportPicturesAreTheSameWhetherOrNotTheirChartsWereShown) {
  OpenExample(kReportPage);
  const std::vector<QImage> unseen = ReportPictures();
  // Every tab of the graph panel in view, at the window's own size, then back to the report.
  Click("GraphButton");
  auto* tabs = qobject_cast<QTabWidget*>(form().Find("GraphControl"));
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    QApplication::processEvents();
  }
  Click("BitBtn8");
  const std::vector<QImage> seen = ReportPictures();
  ASSERT_EQ(seen.size(), unseen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i] == unseen[i]) << i + 1;
}

}  // namespace
}  // namespace kavro
