#include "render/report_graphs.h"

#include <QDir>
#include <QSize>

#include "output/chart_model.h"
#include "render/chart_picture.h"

namespace kavro {

namespace {
// The report's picture slots are 191 x 100 mm; at about 100 dpi the chart's words keep the size
// they have on screen.
const QSize kReportChartSize(760, 398);
}  // namespace

void SaveReportGraphs(const ChartModel& charts, const std::string& tempDir) {
  static const std::pair<const char*, const char*> kPictures[] = {
      {"001.BMP", "DutyChart3"},  {"002.BMP", "ControlChart2"}, {"003.BMP", "PowerChart1"},
      {"004.BMP", "PowerChart2"}, {"005.BMP", "PayBackChart1"}, {"006.BMP", "DummyChart"}};
  const QDir folder(QString::fromStdString(tempDir));
  for (const auto& [file, chart] : kPictures) {
    const QString path = folder.filePath(QString::fromLatin1(file));
    if (!SaveChartPicture(charts.Named(chart), path, kReportChartSize)) {
      return;
    }
  }
}

}  // namespace kavro
