/*
 * Draws two bar series of time shares, the log's and the current duty cycle's, over a category
 * axis of band flows and a percent axis. The constructor builds the chart, bar sets and axes once
 * and keeps pointers to them. Each Show call refills those same objects in place, and Categories
 * and Bars read back whatever the last Show drew.
 */
#include "app/forms/duty_log_histogram.h"

#include <QBarSeries>
#include <QChart>
#include <algorithm>
#include <numeric>

namespace kavro {

namespace {

// Clears every old value before appending, so repeated Show calls replace the bars instead of
// adding more after them.
void SetBars(QBarSet& set, const QList<qreal>& values) {
  set.remove(0, set.count());
  set.append(values);
}

}  // namespace

DutyLogHistogram::DutyLogHistogram(QWidget* parent)
    : QChartView(new QChart, parent),
      logged_(new QBarSet(QString())),
      current_(new QBarSet(QString())),
      flowAxis_(new QBarCategoryAxis),
      timeAxis_(new QValueAxis) {
  setRenderHint(QPainter::Antialiasing);
  QChart* c = chart();
  c->legend()->setAlignment(Qt::AlignBottom);
  c->setMargins(QMargins(4, 4, 4, 4));
  logged_->setColor(QColor(0, 110, 190));
  current_->setColor(QColor(170, 170, 170));
  auto* series = new QBarSeries;
  series->append(logged_);
  series->append(current_);
  c->addSeries(series);
  timeAxis_->setLabelFormat(QStringLiteral("%d"));
  c->addAxis(flowAxis_, Qt::AlignBottom);
  c->addAxis(timeAxis_, Qt::AlignLeft);
  series->attachAxis(flowAxis_);
  series->attachAxis(timeAxis_);
}

void DutyLogHistogram::Show(const std::array<int, kDutyBands>& bandFlowPercent,
                            const std::array<int, kDutyBands>& current,
                            const std::optional<std::array<int, kDutyBands>>& logged,
                            const DutyLogHistogramTexts& texts) {
  std::array<int, kDutyBands> order{};
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps bands of equal flow in band order, e.g. flows {50, 100, 50} give the
  // order {0, 2, 1}.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return bandFlowPercent[a] < bandFlowPercent[b]; });
  // Bands of equal flow share one pair of bars.
  QStringList categories;
  QList<qreal> loggedBars, currentBars;
  for (const int band : order) {
    const QString flow = QString::number(bandFlowPercent[band]);
    // Only neighbours are compared, which is enough because the sort puts equal flows next to each
    // other; two bands at 50 become one category "50" holding the sum of their shares.
    if (categories.isEmpty() || categories.back() != flow) {
      categories << flow;
      loggedBars << 0;
      currentBars << 0;
    }
    // With no log the logged bars stay at zero and only the current shares show.
    loggedBars.back() += logged ? (*logged)[band] : 0;
    currentBars.back() += current[band];
  }
  const int highest =
      static_cast<int>(std::max(*std::max_element(loggedBars.begin(), loggedBars.end()),
                                *std::max_element(currentBars.begin(), currentBars.end())));
  logged_->setLabel(texts.Logged);
  current_->setLabel(texts.Current);
  SetBars(*logged_, loggedBars);
  SetBars(*current_, currentBars);
  flowAxis_->clear();
  flowAxis_->append(categories);
  flowAxis_->setTitleText(texts.Flow);
  // Round steps of ten (twenty above half) just above the highest bar.
  const int step = highest >= 50 ? 20 : 10;
  // The top always lies above the highest bar and never above 100, e.g. highest 37 gives step 10,
  // top 40, 5 ticks; highest 63 gives step 20, top 80; highest 100 gives 120, capped to 100, with
  // 6 ticks.
  const int top = std::min(100, (highest / step + 1) * step);
  timeAxis_->setRange(0, top);
  timeAxis_->setTickCount(top / step + 1);
  timeAxis_->setTitleText(texts.Time);
}

QStringList DutyLogHistogram::Categories() const { return flowAxis_->categories(); }

QList<qreal> DutyLogHistogram::Bars(int series) const {
  // Index 0 reads the logged series, 1 the current one, and any other index gives an empty list.
  const QBarSet* set = series == 0 ? logged_ : series == 1 ? current_ : nullptr;
  QList<qreal> bars;
  for (int i = 0; set != nullptr && i < set->count(); ++i) bars << set->at(i);
  return bars;
}

}  // namespace kavro
