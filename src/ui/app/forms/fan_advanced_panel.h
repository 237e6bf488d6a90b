#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FanAdvanced;
}

namespace kavro {

// The curve points and efficiency points of the fan or pump, shown in place of the plain system
// data.
class FanAdvancedPanel : public QWidget {
  Q_OBJECT

 public:
  explicit FanAdvancedPanel(QWidget* parent = nullptr);
  ~FanAdvancedPanel() override;

 private:
  std::unique_ptr<Ui::FanAdvanced> ui_;
};

}  // namespace kavro
