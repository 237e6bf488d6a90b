/*
 * Shows the units and currency of an analysis state and records which button closed the dialog.
 * Fill writes the captions and resets the choice. The Continue and Change Setup buttons store
 * their code through Choose and accept. Cancel, or closing the window, leaves kCancelled for Run
 * or Choice to report.
 */
#include "app/forms/units_overview_dialog.h"

#include <span>

#include "model/analysis_state.h"
#include "model/units.h"
#include "ui_units_overview_dialog.h"

namespace kavro {

namespace {
QString ToQString(std::string_view text) {
  // The view's size is passed along, because a string_view need not be null-terminated.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An index outside its table leaves the label as it was.
void ShowSetupCaption(QLabel* label, std::span<const UnitRow> table, int index) {
  // FindUnit gives null for an index outside the table, and the label then keeps its designed
  // text.
  if (const UnitRow* row = FindUnit(table, index)) label->setText(ToQString(row->SetupCaption));
}
}  // namespace

UnitsOverviewDialog::UnitsOverviewDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TEngForm>()) {
  ui_->setupUi(this);
  // Both buttons store their code before accepting, so Run's result tells them apart.
  connect(ui_->ContinueButton, &QPushButton::clicked, this, [this] { Choose(kContinue); });
  connect(ui_->ChangeSetupButton, &QPushButton::clicked, this, [this] { Choose(kChangeSetup); });
  connect(ui_->EngCancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

UnitsOverviewDialog::~UnitsOverviewDialog() = default;

void UnitsOverviewDialog::Fill(const AnalysisState& state) {
  // Reset on every fill, so a reject or a window close reports kCancelled rather than an earlier
  // choice.
  choice_ = kCancelled;
  const UnitSelection& units = state.Units;
  ui_->CURRLABEL->setText(ToQString(units.CurrencySymbol.str()));
  const UnitRow* power = FindUnit(PowerUnits(), units.PowerUnit);
  // Unlike the other captions, an unknown power unit shows "-" instead of keeping the label's old
  // text.
  ui_->Power_Unit_Label->setText(power ? ToQString(power->SetupCaption) : QStringLiteral("-"));
  ShowSetupCaption(ui_->Fan_pressure_label, FanPressureUnits(), units.FanPressureUnit);
  ShowSetupCaption(ui_->Fan_flow_label, FanFlowUnits(), units.FanFlowUnit);
  ShowSetupCaption(ui_->Pump_pressure_label, PumpHeadUnits(), units.PumpHeadUnit);
  ShowSetupCaption(ui_->Pump_flow_label, PumpFlowUnits(), units.PumpFlowUnit);
}

int UnitsOverviewDialog::Run(const AnalysisState& state) {
  Fill(state);
  // The exec result is not used; choice_ carries the answer, set only by Choose.
  exec();
  return choice_;
}

bool UnitsOverviewDialog::ShowAgain() const { return ui_->EngWindow->isChecked(); }

void UnitsOverviewDialog::Choose(int choice) {
  choice_ = choice;
  accept();
}

}  // namespace kavro
