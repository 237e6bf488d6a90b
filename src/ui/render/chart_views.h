#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "render/qt_chart.h"

class QChartView;
class QObject;
class QWidget;

namespace kavro {

class ChartModel;

// The Qt Charts views of the chart model. Each chart is drawn in the frame of its name, which
// the window's forms keep as a place holder; the views live as long as their frames. Only the
// charts in view are drawn: a hidden one is drawn from the model as it comes into view.
class ChartViews {
 public:
  ChartViews();
  ~ChartViews();
  ChartViews(const ChartViews&) = delete;
  ChartViews& operator=(const ChartViews&) = delete;

  // Puts a view into every frame under `root` named after a chart of `model` that has none yet.
  // The views draw from `model`, which must outlive them.
  void Attach(QWidget* root, const ChartModel& model);
  // Draws the current points, titles, colours and axes of every attached chart in view; the
  // others wait until they are shown.
  void Render();

  // The view of a chart, or nullptr while its frame is not attached.
  QChartView* View(std::string_view chart) const;

 private:
  struct Placed {
    QPointer<QChartView> view;
    QtChart chart;
    bool stale = true;  // the model changed since the view was last drawn
  };
  void Draw(const std::string& name, Placed& placed);
  void Shown(QObject* view);

  std::map<std::string, Placed, std::less<>> placed_;
  const ChartModel* model_ = nullptr;
  std::unique_ptr<QObject> showWatcher_;
};

}  // namespace kavro
