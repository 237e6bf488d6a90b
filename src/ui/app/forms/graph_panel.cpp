/*
 * Sets up the graph panel's form, hides its placeholder chart, puts the baseline comparison onto
 * its tab, and maps the active tab to the name of the chart to print.
 */
#include "app/forms/graph_panel.h"

#include <array>

#include "app/baseline_comparison_view.h"
#include "ui_graph_panel.h"

namespace kavro {

namespace {
// In tab order.
constexpr std::array<std::string_view, 6> kTabCharts{
    "PowerChart1", "PowerChart2", "PayBackChart1", "DutyChart3", "ControlChart2", "BaselineChart"};
}  // namespace

GraphPanel::GraphPanel(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::GraphPanel>()) {
  ui_->setupUi(this);
  ui_->DummyChart->hide();
  baselines_ = new BaselineComparisonView(*ui_->TabSheet12);
}

GraphPanel::~GraphPanel() = default;

std::string_view GraphPanel::ActiveChart() const {
  const int tab = ui_->GraphControl->currentIndex();
  // Any index outside the six names, such as -1 when no tab is current, falls back to the first
  // chart.
  return tab >= 0 && tab < static_cast<int>(kTabCharts.size()) ? kTabCharts[tab] : kTabCharts[0];
}

}  // namespace kavro
