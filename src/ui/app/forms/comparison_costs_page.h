#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TabSheet5;
}

namespace kavro {

// Wizard page of steps 3 and 4: the comparison system and the initial and annual costs.
class ComparisonCostsPage : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonCostsPage(QWidget* parent = nullptr);
  ~ComparisonCostsPage() override;

 private:
  std::unique_ptr<Ui::TabSheet5> ui_;
};

}  // namespace kavro
