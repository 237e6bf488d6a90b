/*
 * Sets up the generated form on the widget; the destructor is defined here, where Ui::Step2 is a
 * complete type, so unique_ptr can delete it.
 */
#include "app/forms/system_data_panel.h"

#include "ui_system_data_panel.h"

namespace kavro {

SystemDataPanel::SystemDataPanel(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Step2>()) {
  ui_->setupUi(this);
}

SystemDataPanel::~SystemDataPanel() = default;

}  // namespace kavro
