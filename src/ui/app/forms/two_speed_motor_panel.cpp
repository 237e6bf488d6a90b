/*
 * Sets up the generated form on the frame; the destructor is defined here, where
 * Ui::TwoSpeedMotorPanel is a complete type, so unique_ptr can delete it.
 */
#include "app/forms/two_speed_motor_panel.h"

#include "ui_two_speed_motor_panel.h"

namespace kavro {

TwoSpeedMotorPanel::TwoSpeedMotorPanel(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TwoSpeedMotorPanel>()) {
  ui_->setupUi(this);
}

TwoSpeedMotorPanel::~TwoSpeedMotorPanel() = default;

}  // namespace kavro
