/*
 * Builds the designer form of the fan-or-pump question into the dialog, which owns the generated
 * form.
 */
#include "app/forms/app_selection_dialog.h"

#include "ui_app_selection_dialog.h"

namespace kavro {

AppSelectionDialog::AppSelectionDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAPPSEL2>()) {
  ui_->setupUi(this);
}

AppSelectionDialog::~AppSelectionDialog() = default;

}  // namespace kavro
