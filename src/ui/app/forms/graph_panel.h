#pragma once

#include <QWidget>
#include <memory>
#include <string_view>

namespace Ui {
class GraphPanel;
}

namespace kavro {

class BaselineComparisonView;

// The graph panel of the energy steps: power, annual energy, payback, duty cycle and curve
// charts on the tabs of "GraphControl", with "Print Graph" and "&Go Back". The charts' frames
// carry the chart names; ChartViews puts the charts into them. The last tab compares every
// baseline with the drive.
class GraphPanel : public QWidget {
  Q_OBJECT

 public:
  explicit GraphPanel(QWidget* parent = nullptr);
  ~GraphPanel() override;

  // The chart "Print Graph" prints: the one on the active tab.
  std::string_view ActiveChart() const;

  BaselineComparisonView& Baselines() { return *baselines_; }

 private:
  std::unique_ptr<Ui::GraphPanel> ui_;
  BaselineComparisonView* baselines_ = nullptr;  // a child of its tab
};

}  // namespace kavro
