/*
 * Fills the step-3 comparison column for the method buttons, and handles the two-speed panel and
 * the step-4 default restore. Each method handler starts with BeginShow, which marks the analysis
 * modified, hides the error labels, sets whether the two-speed data button shows, and reports
 * whether an analysis is open. The band methods then write power and band energy per 10 % row from
 * a MethodTable already held in the analysis state. ShowTotals writes the annual figures and
 * stores the energy as the compared kWh. None of the handlers recalculates; they only display
 * tables the state holds.
 */
#include "workflow/method_display.h"

#include <algorithm>
#include <string>

#include "calc/cost_totals.h"
#include "i18n/translation_table.h"
#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/form_texts.h"
#include "model/number_format.h"
#include "model/units.h"
#include "workflow/analysis_window.h"

namespace kavro {

namespace {

// The five labels that carry the two-speed no-flow message; every show hides them first.
constexpr const char* kErrorLabels[] = {"ERROR_LABEL", "ERROR_LABEL2", "ERROR_LABEL3",
                                        "ERROR_LABEL4", "ERROR_LABEL5"};

// Labels of the comparison column, rows 100 % .. 10 %: "POWER90", "ENC90", but "SURGE090".
std::string RowLabel(const char* prefix, int row) { return prefix + std::to_string(row); }
// Pads the row number to three digits: row 100 gives "SURGE100", row 10 gives "SURGE010".
std::string MarkerLabel(int row) {
  const std::string digits = std::to_string(row);
  return "SURGE" + std::string(3 - digits.size(), '0') + digits;
}

std::string Whole(const AnalysisWindow& w, double value) {
  return FormatWholeMagnitude(value, w.state.Separators);
}

// What every method shows first; false while no analysis is open.
bool BeginShow(AnalysisWindow& w, bool twoSpeed) {
  // Set before the open check, so even a click with no analysis open marks the analysis modified.
  w.state.AnalysisModified = true;
  for (const char* label : kErrorLabels) w.form.SetVisible(label, false);
  w.form.SetVisible("Motor_2_Speed_Data", twoSpeed);
  return w.state.AnalysisActive();
}

void ShowTotals(AnalysisWindow& w, double annualEnergy, double annualEnergyCost) {
  w.form.SetText("COMPARETOTALKWHR", Whole(w, annualEnergy));
  w.state.Money.ComparisonKWh = annualEnergy;
  w.form.SetText("ENERGYCOSTCOMPARE",
                 FormatMoney(annualEnergyCost, w.state.Units.CurrencySymbol, w.state.Separators));
}

void ShowDesignLimits(AnalysisWindow& w, const MethodTable& table) {
  const auto& flags = table.DesignLimitFlags;
  // Index 0 is skipped; any flagged entry from 1 on replaces the surge label caption with the
  // design-limit text. The flags are read by percent row, at indices 10 to 100.
  if (std::any_of(flags.begin() + 1, flags.end(), [](bool flag) { return flag; })) {
    w.form.SetText("SurgeLabel", w.form.Text("System_Design_Limits"));
  }
  // Each row gets a star at a design limit and a blank otherwise, which overwrites the mark the
  // row had before.
  for (int row = 100; row >= 10; row -= 10)
    w.form.SetText(MarkerLabel(row), flags[row] ? "*" : " ");
}

void ShowBandMethod(AnalysisWindow& w, const MethodTable& table, const char* systemCaption,
                    bool designLimits) {
  if (!BeginShow(w, false)) return;
  w.form.SetText("SystemName", w.form.Text(systemCaption));
  // Band b fills the row 10*(b+1): for example, band 4 fills the 50 % row. InputPower is indexed
  // by that percent row, while BandEnergy is indexed by band.
  for (int band = kDutyBands - 1; band >= 0; --band) {
    const int row = 10 * (band + 1);
    // Input power is multiplied by kKilowattPerHorsepower before it is shown.
    w.form.SetText(RowLabel("POWER", row),
                   Whole(w, table.InputPower[row] * kKilowattPerHorsepower));
    w.form.SetText(RowLabel("ENC", row), Whole(w, table.BandEnergy[band]));
  }
  ShowTotals(w, table.AnnualEnergy, table.AnnualEnergyCost);
  if (designLimits) ShowDesignLimits(w, table);
}

}  // namespace

void R1Click(AnalysisWindow& w) {
  ShowBandMethod(w, w.state.Tables.ConstantVolume, "Constant_Volume_System", false);
}

void R2Click(AnalysisWindow& w) {
  ShowBandMethod(w, w.state.Tables.Cycling, "Cycling_System", false);
}

void R4Click(AnalysisWindow& w) {
  // The pump flag alone chooses the caption; the table is OutletDampers in both cases.
  const char* caption =
      w.state.PumpAnalysisActive ? "Throtteling_Valve_System" : "Outlet_Damper_System";
  ShowBandMethod(w, w.state.Tables.OutletDampers, caption, true);
}

void R5Click(AnalysisWindow& w) {
  // Pumps have no inlet guide vanes, so the click only runs BeginShow and leaves the rows as they
  // were.
  if (w.state.PumpAnalysisActive) {
    BeginShow(w, false);
    return;
  }
  ShowBandMethod(w, w.state.Tables.InletGuideVanes, "Inlet_Guide_Vane_System", true);
}

void R3Click(AnalysisWindow& w) {
  if (!BeginShow(w, true)) return;
  FormTexts& form = w.form;
  const TwoSpeedTable& table = w.state.Tables.TwoSpeed;
  const TwoSpeedValues& speeds = w.state.TwoSpeed;
  form.SetText("SystemName", form.Text("R3"));
  const std::string high = Concat("(", form.Text("High_Speed"), ") ");
  const std::string low = Concat("(", form.Text("Low_Speed"), ") ");
  // HORIZ chooses whether the entered low-speed flow percent or its estimate is the index into
  // LowSpeedInput.
  const int lowRow =
      form.IsChecked("HORIZ") ? speeds.LowSpeedFlowPercent : speeds.LowSpeedFlowPercentEstimate;
  // Only rows 100 and 90 are used, for high and low speed, each prefixed with its bracketed
  // caption; rows 80 to 10 are emptied below.
  form.SetText("POWER100", high + Whole(w, table.HighSpeedInput[speeds.FullSpeedFlowPercent] *
                                               kKilowattPerHorsepower));
  form.SetText("POWER90", low + Whole(w, table.LowSpeedInput[lowRow] * kKilowattPerHorsepower));
  form.SetText("ENC100", high + Whole(w, table.EnergyAtFullSpeed));
  form.SetText("ENC90", low + Whole(w, table.EnergyAtReducedSpeed));
  for (int row = 80; row >= 10; row -= 10) {
    form.SetText(RowLabel("POWER", row), "");
    form.SetText(RowLabel("ENC", row), "");
  }
  ShowTotals(w, table.AnnualEnergy, table.AnnualEnergyCost);
  // The no-flow message appears only while R3 is checked, so showing R3 with another method
  // checked leaves the labels hidden.
  if (form.IsChecked("R3") && speeds.LowSpeedNoFlow) {
    const std::string noFlow = w.messages.LookUpText("IDS_93");
    for (const char* label : kErrorLabels) {
      form.SetText(label, noFlow);
      form.SetVisible(label, true);
    }
  }
}

void Motor_2_Speed_DataClick(AnalysisWindow& w) { w.form.SetVisible("TwoSpeedMotorPanel", true); }

void SpeedButton3Click(AnalysisWindow& w) { w.form.SetVisible("TwoSpeedMotorPanel", false); }

void BitBtn5Click(AnalysisWindow& w) {
  // Does nothing before the main window is ready, and nothing unless the user answers Yes.
  if (!w.state.MainWindowReady) return;
  if (w.feedback.Ask("IDS_29", MessageKind::Confirmation, Buttons::YesCancel) != Answer::Yes) {
    return;
  }
  for (const char* name :
       {"OTHER1_INI_C", "OTHER1_INI_D", "OTHER2_INI_C", "OTHER2_INI_D", "OTHER1_ANU_C",
        "OTHER1_ANU_D", "OTHER2_ANU_C", "OTHER2_ANU_D", "OTHER3_ANU_C", "OTHER3_ANU_D"}) {
    w.form.SetText(name, "");
  }
  // set_fields3 with Defaults restores the comparison costs, and the totals are then recomputed
  // from them.
  set_fields3(w.state, w.form, FieldMode::Defaults);
  UpdateCostTotals(w.state, w.form);
}

}  // namespace kavro
