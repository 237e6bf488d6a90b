/*
 * Sets up the generated form on the frame; the destructor is defined here, where Ui::PROJECTPANEL
 * is a complete type.
 */
#include "app/forms/project_panel.h"

#include "ui_project_panel.h"

namespace kavro {

ProjectPanel::ProjectPanel(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::PROJECTPANEL>()) {
  ui_->setupUi(this);
}

ProjectPanel::~ProjectPanel() = default;

}  // namespace kavro
