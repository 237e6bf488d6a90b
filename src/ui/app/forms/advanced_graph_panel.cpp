/*
 * Builds the designer form of the enlarged curve chart into the panel, which owns the generated
 * form.
 */
#include "app/forms/advanced_graph_panel.h"

#include "ui_advanced_graph_panel.h"

namespace kavro {

AdvancedGraphPanel::AdvancedGraphPanel(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::ADVANCEDGRAPH>()) {
  ui_->setupUi(this);
}

AdvancedGraphPanel::~AdvancedGraphPanel() = default;

}  // namespace kavro
