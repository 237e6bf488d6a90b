/*
 * Sets up the generated form on the frame; the destructor is defined here, where Ui::GUIDEPANEL is
 * a complete type.
 */
#include "app/forms/guide_panel.h"

#include "ui_guide_panel.h"

namespace kavro {

GuidePanel::GuidePanel(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::GUIDEPANEL>()) {
  ui_->setupUi(this);
}

GuidePanel::~GuidePanel() = default;

}  // namespace kavro
