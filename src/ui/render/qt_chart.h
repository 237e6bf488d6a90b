#pragma once

#include <vector>

class QAbstractSeries;
class QChart;
class QCategoryAxis;
class QXYSeries;

namespace kavro {

struct Chart;

// A Qt chart for one chart of the model: two value axes labelled in the user's number format and a
// series for each of the model's, a line or bars drawn as the area under their outline. The
// window's views and the report's pictures build theirs alike, so both draw the same.
class QtChart {
 public:
  // Builds the chart, with smaller print on the small charts of the input steps. The QChart
  // belongs to the view or scene it is handed to.
  explicit QtChart(const Chart& chart);

  QChart* Item() const { return item_; }

  // Shows the model's current points, titles, colours and axes.
  void Draw(const Chart& chart);

 private:
  QChart* item_;
  QCategoryAxis* bottom_;
  QCategoryAxis* left_;
  std::vector<QAbstractSeries*> shown_;  // a line series, or the area series of bars
  std::vector<QXYSeries*> outlines_;     // the points drawn: the line, or the bars' outline
};

}  // namespace kavro
