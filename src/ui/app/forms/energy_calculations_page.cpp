/*
 * Builds the step 5 wizard page from its designer form and adds no behaviour of its own.
 */
#include "app/forms/energy_calculations_page.h"

#include "ui_energy_calculations_page.h"

namespace kavro {

EnergyCalculationsPage::EnergyCalculationsPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TabSheet6>()) {
  ui_->setupUi(this);
}

EnergyCalculationsPage::~EnergyCalculationsPage() = default;

}  // namespace kavro
