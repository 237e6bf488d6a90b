#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TabSheet6;
}

namespace kavro {

// Wizard page of step 5: power and energy of both systems in each flow band.
class EnergyCalculationsPage : public QWidget {
  Q_OBJECT

 public:
  explicit EnergyCalculationsPage(QWidget* parent = nullptr);
  ~EnergyCalculationsPage() override;

 private:
  std::unique_ptr<Ui::TabSheet6> ui_;
};

}  // namespace kavro
