#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TabSheet7;
}

namespace kavro {

// Wizard page of step 6: cost comparison, savings and simple payback.
class EnergySavingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit EnergySavingsPage(QWidget* parent = nullptr);
  ~EnergySavingsPage() override;

 private:
  std::unique_ptr<Ui::TabSheet7> ui_;
};

}  // namespace kavro
