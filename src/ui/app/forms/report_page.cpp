/*
 * Sets up the generated form on the widget; the destructor is defined here, where Ui::TabSheet8 is
 * a complete type.
 */
#include "app/forms/report_page.h"

#include "ui_report_page.h"

namespace kavro {

ReportPage::ReportPage(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TabSheet8>()) {
  ui_->setupUi(this);
}

ReportPage::~ReportPage() = default;

}  // namespace kavro
