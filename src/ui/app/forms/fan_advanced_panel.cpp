/*
 * Builds the fan or pump curve panel from its designer form and adds no behaviour.
 */
#include "app/forms/fan_advanced_panel.h"

#include "ui_fan_advanced_panel.h"

namespace kavro {

FanAdvancedPanel::FanAdvancedPanel(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::FanAdvanced>()) {
  ui_->setupUi(this);
}

FanAdvancedPanel::~FanAdvancedPanel() = default;

}  // namespace kavro
