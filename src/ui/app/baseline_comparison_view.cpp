/*
 * Drives the baseline comparison page, which has up to five radio rows R1 to R5 of label cells and
 * a bar chart. The constructor finds the page's widgets by name, connects each row's radio button
 * and cells to the Chosen signal, and builds the chart into the BaselineChart frame. Show hides
 * the rows a comparison does not offer, fills and bolds the offered ones, and then redraws the
 * chart. In the chart, energy and cost bars sit side by side at each method, each against its own
 * axis.
 */
#include "app/baseline_comparison_view.h"

#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QLabel>
#include <QLegend>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/click_filter.h"
#include "app/component_lookup.h"
#include "output/baseline_comparison.h"
#include "platform/qt_colours.h"
#include "render/axis_labels.h"

namespace kavro {

namespace {

constexpr std::array<const char*, 5> kButtons{"R1", "R2", "R3", "R4", "R5"};
constexpr std::array<const char*, 6> kColumns{"Energy",  "Cost",    "Saved",
                                              "Savings", "Payback", "Co2"};
// Show compares columns with this by pointer, which works because it walks kColumns itself.
constexpr const char* kCo2Column = kColumns[5];
const QColor kCostColour(0, 140, 70);
constexpr double kBarWidth = 0.8;  // of the space Qt gives each series at a method

// For example, Name("R1", "Cost") gives "BaselineR1Cost", and Name("R1") gives the radio button's
// name "BaselineR1".
QString Name(const char* button, const char* column = "") {
  return QStringLiteral("Baseline%1%2").arg(QLatin1String(button), QLatin1String(column));
}

// Bold or regular, at the width the bold text needs, so that the columns keep their places
// whichever row is chosen.
void SetBold(QWidget* widget, bool bold) {
  // The width is measured in bold first, and the old minimum is cleared so that a shorter text can
  // narrow it.
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
  widget->setMinimumWidth(0);
  widget->setMinimumWidth(widget->sizeHint().width());
  font.setBold(bold);
  widget->setFont(font);
}

// An axis from 0 to the first round step at or above the largest value, with about five steps.
void FitFromZero(QCategoryAxis* axis, double largest) {
  constexpr int kSteps = 5;
  const double step = RoundStep(largest / kSteps);
  // At least one step is kept. For example, with a step of 100 and a largest value of 430, ceil
  // gives 5 steps and the axis ends at 500.
  const int steps = std::max(1, static_cast<int>(std::ceil(largest / step)));
  ShowAxisLabels(*axis, 0.0, step * steps, step, StepDecimals(step, 0));
}

}  // namespace

// Parenting to the page ties this object's lifetime to the page.
BaselineComparisonView::BaselineComparisonView(QWidget& page) : QObject(&page), page_(page) {
  for (const char* button : kButtons) {
    const QString key = QString::fromLatin1(button);
    if (auto* radio = FindComponent<QAbstractButton>(page_, Name(button))) {
      // The key is captured by value, so each connection emits its own row name such as "R2".
      connect(radio, &QAbstractButton::clicked, this, [this, key] { emit Chosen(key); });
    }
    // A click anywhere on the row picks it, as in a table.
    for (const char* column : kColumns) {
      if (auto* cell = FindComponent<QLabel>(page_, Name(button, column))) {
        new ClickFilter(cell, [this, key] { emit Chosen(key); });
      }
    }
  }

  auto* chart = new QChart;
  chart->setBackgroundBrush(Qt::white);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The axes are children of the chart, which the view below takes.
  methods_ = new QBarCategoryAxis(chart);
  // The method names fit their places on a page-wide chart; Qt would cut them early.
  methods_->setTruncateLabels(false);
  energyAxis_ = new QCategoryAxis(chart);
  costAxis_ = new QCategoryAxis(chart);
  chart->addAxis(methods_, Qt::AlignBottom);
  chart->addAxis(energyAxis_, Qt::AlignLeft);
  chart->addAxis(costAxis_, Qt::AlignRight);
  // The grid belongs to the energy axis; the cost axis has steps of its own.
  costAxis_->setGridLineVisible(false);

  // Qt sets bar series side by side: energy on the left of each method, cost on the right.
  const auto bars = [&](QCategoryAxis* axis, QBarSet*& set, const QColor& colour) {
    auto* series = new QBarSeries;
    set = new QBarSet(QString());
    set->setColor(colour);
    series->append(set);
    series->setBarWidth(kBarWidth);
    chart->addSeries(series);
    series->attachAxis(methods_);
    series->attachAxis(axis);
  };
  bars(energyAxis_, energy_, ToQColor(Colour::Blue));
  bars(costAxis_, cost_, kCostColour);

  view_ = new QChartView(chart);
  view_->setObjectName(QStringLiteral("BaselineChartView"));
  view_->setRenderHint(QPainter::Antialiasing);
  // Without a BaselineChart frame on the page, the view is not placed anywhere.
  if (auto* frame = FindComponent<QFrame>(page_, QStringLiteral("BaselineChart"))) {
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
  }
}

void BaselineComparisonView::Show(const BaselineComparison& comparison) {
  for (const char* button : kButtons) {
    // A row is offered when the comparison has an entry for its button. The row's position in
    // comparison.Rows does not matter.
    const auto row = std::find_if(comparison.Rows.begin(), comparison.Rows.end(),
                                  [&](const BaselineRow& r) { return r.Button == button; });
    const bool offered = row != comparison.Rows.end();
    auto* radio = FindComponent<QAbstractButton>(page_, Name(button));
    if (radio != nullptr) radio->setVisible(offered);
    for (const char* column : kColumns) {
      if (auto* cell = FindComponent<QLabel>(page_, Name(button, column))) {
        // The CO2 cell of an offered row is also hidden unless the comparison shows CO2.
        cell->setVisible(offered && (column != kCo2Column || comparison.ShowCo2));
      }
    }
    // Without a radio button, a row's cells are still shown or hidden, but their texts are not
    // updated.
    if (!offered || radio == nullptr) continue;
    radio->setText(QString::fromStdString(row->Method));
    radio->setChecked(row->Chosen);
    SetBold(radio, row->Chosen);
    // The order of these pointers matches kColumns, so texts[c] belongs to the cell named after
    // kColumns[c].
    const std::array<const std::string*, kColumns.size()> texts{
        &row->Energy,      &row->Cost,    &row->SavedEnergy,
        &row->CostSavings, &row->Payback, &row->Co2Saved};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
      if (auto* cell = FindComponent<QLabel>(page_, Name(button, kColumns[c]))) {
        cell->setText(QString::fromStdString(*texts[c]));
        SetBold(cell, row->Chosen);
      }
    }
  }
  for (const char* name : {"BaselineCo2Heading", "BaselineCo2Unit"}) {
    if (auto* heading = FindComponent<QLabel>(page_, QLatin1String(name))) {
      heading->setVisible(comparison.ShowCo2);
    }
  }
  for (const char* name : {"BaselineCostUnit", "BaselineSavingsUnit"}) {
    if (auto* unit = FindComponent<QLabel>(page_, QLatin1String(name))) {
      unit->setText(QString::fromStdString(comparison.CurrencyUnit));
    }
  }
  ShowChart(comparison);
}

void BaselineComparisonView::ShowChart(const BaselineComparison& comparison) {
  QChart* chart = view_->chart();
  chart->setTitle(QString::fromStdString(comparison.ChartTitle));
  // The drive itself is the first category, followed by each row's method in order. The value
  // lists are therefore never empty, and the max_element calls below always have an element to
  // dereference.
  QStringList names{QString::fromStdString(comparison.DriveName)};
  QList<double> energy{comparison.DriveEnergy};
  QList<double> cost{comparison.DriveCost};
  for (const BaselineRow& row : comparison.Rows) {
    names << QString::fromStdString(row.Method);
    energy << row.AnnualEnergy;
    cost << row.AnnualEnergyCost;
  }
  methods_->clear();
  methods_->append(names);
  const auto fill = [](QBarSet* set, const QList<double>& values) {
    // Old values are removed before the new ones are appended, so a set never keeps bars from an
    // earlier comparison.
    set->remove(0, set->count());
    set->append(values);
  };
  fill(energy_, energy);
  fill(cost_, cost);
  energy_->setLabel(QString::fromStdString(comparison.EnergyTitle));
  cost_->setLabel(QString::fromStdString(comparison.CostTitle));
  energyAxis_->setTitleText(QString::fromStdString(comparison.EnergyTitle));
  costAxis_->setTitleText(QString::fromStdString(comparison.CostTitle));
  // Each axis is fitted to its own largest value, so energy and cost bars are scaled
  // independently.
  FitFromZero(energyAxis_, *std::max_element(energy.begin(), energy.end()));
  FitFromZero(costAxis_, *std::max_element(cost.begin(), cost.end()));
}

}  // namespace kavro
