/*
 * Builds the designer form of the comparison and costs steps into the page, which owns the
 * generated form.
 */
#include "app/forms/comparison_costs_page.h"

#include "ui_comparison_costs_page.h"

namespace kavro {

ComparisonCostsPage::ComparisonCostsPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TabSheet5>()) {
  ui_->setupUi(this);
}

ComparisonCostsPage::~ComparisonCostsPage() = default;

}  // namespace kavro
