#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QAbstractSeries;
class QChartView;
class QValueAxis;
class QXYSeries;

namespace kavro {

class ChartModel;
struct Chart;

// The Qt Charts views of the chart model. Each chart is drawn in the frame of its name, which
// the window's forms keep as a place holder; the views live as long as their frames.
class ChartViews {
 public:
  // Puts a view into every frame under `root` named after a chart of `model` that has none yet.
  void Attach(QWidget* root, const ChartModel& model);
  // Draws the current points, titles, colours and axes of every attached chart.
  void Render(const ChartModel& model);

  // The view of a chart, or nullptr while its frame is not attached.
  QChartView* View(std::string_view chart) const;

  // Writes the chart on white, laid out at `size` and drawn at twice that resolution, to a
  // picture file whose format follows the file name; false when it cannot be written. The
  // window's chart keeps its own size.
  bool RenderToFile(std::string_view chart, const QString& path, const QSize& size) const;

 private:
  struct Placed {
    QPointer<QChartView> view;
    QValueAxis* bottom = nullptr;
    QValueAxis* left = nullptr;
    std::vector<QAbstractSeries*> shown;  // a line series, or the area series of bars
    std::vector<QXYSeries*> outlines;     // the points drawn: the line, or the bars' outline
  };
  static Placed Place(QWidget* frame, const Chart& chart);
  static void Draw(Placed& placed, const Chart& chart);

  std::map<std::string, Placed, std::less<>> placed_;
};

}  // namespace kavro
