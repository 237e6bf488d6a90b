#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Step2;
}

namespace kavro {

// Step 2: the design point, motor, drive, costs and operating time, with the small charts.
class SystemDataPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SystemDataPanel(QWidget* parent = nullptr);
  ~SystemDataPanel() override;

 private:
  std::unique_ptr<Ui::Step2> ui_;
};

}  // namespace kavro
