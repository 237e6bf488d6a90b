#include "app/forms/translation_panel.h"

#include "ui_translation_panel.h"

namespace kavro {

TranslationPanel::TranslationPanel(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::Translation_Panel>()) {
  ui_->setupUi(this);
  // Never shown; hidden explicitly so that adding it to a visible layout keeps it hidden.
  hide();
}

TranslationPanel::~TranslationPanel() = default;

}  // namespace kavro
