/*
 * Puts Qt chart views into named placeholder frames and redraws them lazily. Attach builds a
 * QtChart for each chart of the model that has a matching frame and puts its view into that frame.
 * Render marks every placed view stale and redraws only the visible ones. A shared event filter
 * catches a view's Show event and redraws it then if it is stale. Views are held by QPointer, so a
 * view destroyed with its frame reads as null.
 */
#include "render/chart_views.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "output/chart_model.h"

namespace kavro {

namespace {

// Tells when a watched view is shown: before it is painted, so that a view drawn then is up to
// date when first seen.
class ShowWatcher : public QObject {
 public:
  explicit ShowWatcher(std::function<void(QObject*)> shown) : shown_(std::move(shown)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown_(watched);
    // The event is passed on, never consumed, so the view still shows as usual.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(QObject*)> shown_;
};

QChartView* PlaceView(QWidget* frame, const std::string& name, QChart* chart) {
  auto* view = new QChartView(chart);
  view->setObjectName(QString::fromStdString(name + "View"));
  view->setRenderHint(QPainter::Antialiasing);
  view->setInteractive(false);
  auto* layout = frame->layout();
  // A frame without a layout gets one with no margins, so the view fills it.
  if (layout == nullptr) {
    layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  layout->addWidget(view);
  return view;
}

}  // namespace

ChartViews::ChartViews()
    : showWatcher_(std::make_unique<ShowWatcher>([this](QObject* view) { Shown(view); })) {}

ChartViews::~ChartViews() = default;

void ChartViews::Attach(QWidget* root, const ChartModel& model) {
  model_ = &model;
  for (const Chart& chart : model.Charts()) {
    // A repeated Attach skips charts already placed, so it adds views only for newly found frames.
    if (View(chart.Name) != nullptr) continue;
    auto* frame = root->findChild<QFrame*>(QString::fromStdString(chart.Name));
    // The root widget itself may be the frame of a chart.
    if (frame == nullptr && root->objectName() == QString::fromStdString(chart.Name)) {
      frame = qobject_cast<QFrame*>(root);
    }
    if (frame == nullptr) continue;
    QtChart built(chart);
    QChartView* view = PlaceView(frame, chart.Name, built.Item());
    // A new view is hidden until it is shown with its frame, and drawn then.
    view->installEventFilter(showWatcher_.get());
    placed_.insert_or_assign(chart.Name, Placed{view, built});
  }
}

void ChartViews::Render() {
  for (auto& [name, placed] : placed_) {
    placed.stale = true;
    // Hidden views stay stale until Shown draws them as they appear.
    if (placed.view && placed.view->isVisible()) Draw(name, placed);
  }
}

void ChartViews::Draw(const std::string& name, Placed& placed) {
  placed.chart.Draw(model_->Named(name));
  placed.stale = false;
}

void ChartViews::Shown(QObject* view) {
  for (auto& [name, placed] : placed_) {
    if (placed.view == view && placed.stale) Draw(name, placed);
  }
}

QChartView* ChartViews::View(std::string_view chart) const {
  const auto found = placed_.find(chart);
  return found == placed_.end() ? nullptr : found->second.view.data();
}

}  // namespace kavro
