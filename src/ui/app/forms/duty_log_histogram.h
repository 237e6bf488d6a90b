#pragma once

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QString>
#include <QValueAxis>
#include <array>
#include <optional>

#include "model/calculation_results.h"

namespace kavro {

// The words of the histogram, in the dialog's language.
struct DutyLogHistogramTexts {
  QString Logged;   // series of the log's shares
  QString Current;  // series of the duty cycle as it is
  QString Flow;     // bottom axis
  QString Time;     // left axis
};

// The time shares of a log beside the current duty cycle, one pair of bars per duty band,
// bands in the order of their flows.
class DutyLogHistogram : public QChartView {
  Q_OBJECT

 public:
  explicit DutyLogHistogram(QWidget* parent = nullptr);

  void Show(const std::array<int, kDutyBands>& bandFlowPercent,
            const std::array<int, kDutyBands>& current,
            const std::optional<std::array<int, kDutyBands>>& logged,
            const DutyLogHistogramTexts& texts);

  // What is drawn, for tests: the bars of each series in the order of the categories.
  QStringList Categories() const;
  QList<qreal> Bars(int series) const;

 private:
  QBarSet* logged_;
  QBarSet* current_;
  QBarCategoryAxis* flowAxis_;
  QValueAxis* timeAxis_;
};

}  // namespace kavro
