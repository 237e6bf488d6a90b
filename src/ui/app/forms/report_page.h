#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TabSheet8;
}

namespace kavro {

// Wizard page of step 7: what the report shows and how it is delivered.
class ReportPage : public QWidget {
  Q_OBJECT

 public:
  explicit ReportPage(QWidget* parent = nullptr);
  ~ReportPage() override;

 private:
  std::unique_ptr<Ui::TabSheet8> ui_;
};

}  // namespace kavro
