#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ADVANCEDGRAPH;
}

namespace kavro {

// The enlarged curve chart of the advanced curve panel.
class AdvancedGraphPanel : public QWidget {
  Q_OBJECT

 public:
  explicit AdvancedGraphPanel(QWidget* parent = nullptr);
  ~AdvancedGraphPanel() override;

 private:
  std::unique_ptr<Ui::ADVANCEDGRAPH> ui_;
};

}  // namespace kavro
