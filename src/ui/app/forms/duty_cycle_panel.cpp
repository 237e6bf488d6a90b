/*
 * Builds the designer form of the duty-cycle bands into the panel, which owns the generated form.
 */
#include "app/forms/duty_cycle_panel.h"

#include "ui_duty_cycle_panel.h"

namespace kavro {

DutyCyclePanel::DutyCyclePanel(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::DutyCyclePanel>()) {
  ui_->setupUi(this);
}

DutyCyclePanel::~DutyCyclePanel() = default;

}  // namespace kavro
