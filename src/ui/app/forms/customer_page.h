#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TabSheet1;
}

namespace kavro {

// Step 1: the project name and the customer's details printed on the report.
class CustomerPage : public QWidget {
  Q_OBJECT

 public:
  explicit CustomerPage(QWidget* parent = nullptr);
  ~CustomerPage() override;

 private:
  std::unique_ptr<Ui::TabSheet1> ui_;
};

}  // namespace kavro
