/*
 * Builds the designer form of the customer step into the page, which owns the generated form.
 */
#include "app/forms/customer_page.h"

#include "ui_customer_page.h"

namespace kavro {

CustomerPage::CustomerPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TabSheet1>()) {
  ui_->setupUi(this);
}

CustomerPage::~CustomerPage() = default;

}  // namespace kavro
