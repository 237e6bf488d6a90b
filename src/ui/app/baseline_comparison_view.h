#pragma once

#include <QObject>
#include <QString>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QCategoryAxis;
class QWidget;

namespace kavro {

struct BaselineComparison;

// The "All Control Methods" page of the graph panel: a row per baseline with its figures, the
// chosen one bold and checked, and grouped bars of the annual energy (left axis) and annual
// energy cost (right axis) of the drive and every baseline. A click on a row asks for its
// baseline; the window chooses it and shows the page again.
class BaselineComparisonView : public QObject {
  Q_OBJECT

 public:
  // `page` holds the rows' components and the chart's frame "BaselineChart".
  explicit BaselineComparisonView(QWidget& page);

  void Show(const BaselineComparison& comparison);
  QChartView* ChartView() const { return view_; }

 signals:
  // The method button ("R1".."R5") of the row the user picked.
  void Chosen(const QString& button);

 private:
  void ShowChart(const BaselineComparison& comparison);

  QWidget& page_;
  QChartView* view_ = nullptr;
  QBarCategoryAxis* methods_ = nullptr;
  QCategoryAxis* energyAxis_ = nullptr;
  QCategoryAxis* costAxis_ = nullptr;
  QBarSet* energy_ = nullptr;
  QBarSet* cost_ = nullptr;
};

}  // namespace kavro
