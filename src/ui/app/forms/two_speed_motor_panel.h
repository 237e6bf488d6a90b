#pragma once

#include <QFrame>
#include <memory>

namespace Ui {
class TwoSpeedMotorPanel;
}

namespace kavro {

// Settings of the two-speed motor, shown over the comparison page.
class TwoSpeedMotorPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TwoSpeedMotorPanel(QWidget* parent = nullptr);
  ~TwoSpeedMotorPanel() override;

 private:
  std::unique_ptr<Ui::TwoSpeedMotorPanel> ui_;
};

}  // namespace kavro
