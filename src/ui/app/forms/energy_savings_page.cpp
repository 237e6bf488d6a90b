/*
 * Builds the step 6 savings page from its designer form and adds no behaviour.
 */
#include "app/forms/energy_savings_page.h"

#include "ui_energy_savings_page.h"

namespace kavro {

EnergySavingsPage::EnergySavingsPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TabSheet7>()) {
  ui_->setupUi(this);
}

EnergySavingsPage::~EnergySavingsPage() = default;

}  // namespace kavro
