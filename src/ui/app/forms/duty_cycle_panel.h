#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class DutyCyclePanel;
}

namespace kavro {

// The ten duty-cycle bands and the operating time, shown in place of the plain system data.
class DutyCyclePanel : public QWidget {
  Q_OBJECT

 public:
  explicit DutyCyclePanel(QWidget* parent = nullptr);
  ~DutyCyclePanel() override;

 private:
  std::unique_ptr<Ui::DutyCyclePanel> ui_;
};

}  // namespace kavro
