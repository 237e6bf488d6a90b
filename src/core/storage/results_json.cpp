/*
 * Serializes the analysis state and form texts into one JSON object through a small streaming
 * writer. Every value call first goes through Key, which writes the separating comma and, when
 * given, the quoted key. Open and OpenArray reset first_, so a container's first member gets no
 * comma; Close sets it false so the next sibling does. ResultsJson writes the sections in a fixed
 * order through one helper per section, and the keys appear in exactly that order. Numbers that
 * are not finite become null.
 */
#include "storage/results_json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "calc/baselines.h"
#include "calc/duty_log_binning.h"
#include "model/analysis_state.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/units.h"

namespace kavro {

namespace {

// Builds a JSON text with keys in the order they are added.
class JsonWriter {
 public:
  // An empty key, used for the root and for array elements, writes no key. Resetting first_ keeps
  // a comma off the first child.
  void Open(std::string_view key = {}) { Key(key), text_ += '{', first_ = true; }
  // first_ becomes false, so a member that follows the closed one is preceded by a comma.
  void Close() { text_ += '}', first_ = false; }
  void OpenArray(std::string_view key) { Key(key), text_ += '[', first_ = true; }
  void CloseArray() { text_ += ']', first_ = false; }

  void Number(std::string_view key, double value) { Key(key), AppendNumber(value); }
  // Counts as plain digits, also where the shortest double form would use an exponent.
  void Integer(std::string_view key, long long value) { Key(key), text_ += std::to_string(value); }
  void Boolean(std::string_view key, bool value) { Key(key), text_ += value ? "true" : "false"; }
  void String(std::string_view key, std::string_view value) { Key(key), AppendString(value); }
  void Null(std::string_view key) { Key(key), text_ += "null"; }
  void OptionalNumber(std::string_view key, std::optional<double> value) {
    if (value) {
      Number(key, *value);
    } else {
      Null(key);
    }
  }
  // Each element is converted to double, so int arrays such as the duty percentages use the same
  // number form. Key({}) supplies the comma between elements.
  template <typename T>
  void Numbers(std::string_view key, std::span<const T> values) {
    OpenArray(key);
    for (const T& value : values) Key({}), AppendNumber(static_cast<double>(value));
    CloseArray();
  }
  void Booleans(std::string_view key, std::span<const bool> values) {
    OpenArray(key);
    for (bool value : values) Key({}), text_ += value ? "true" : "false";
    CloseArray();
  }
  // Only callable on an rvalue; it moves the text out, leaving the writer spent.
  std::string Text() && { return std::move(text_); }

 private:
  void Key(std::string_view key) {
    if (!first_) text_ += ',';
    first_ = false;
    if (!key.empty()) {
      AppendString(key);
      text_ += ':';
    }
  }
  // Plain std::to_chars gives the shortest form that reads back to the same double, always with
  // "." as the decimal point: 0.1 gives "0.1", 1e21 gives "1e+21". The 32-character buffer holds
  // any such form.
  void AppendNumber(double value) {
    if (!std::isfinite(value)) {
      text_ += "null";
      return;
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text_.append(buffer.data(), result.ptr);
  }
  void AppendString(std::string_view value) {
    text_ += '"';
    for (const char c : value) {
      switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", c);
            text_ += escaped.data();
          } else {
            text_ += c;
          }
      }
    }
    text_ += '"';
  }

  std::string text_;
  bool first_ = true;
};

// Radio button names in priority order; FirstChecked reports the first checked one.
constexpr std::array<const char*, 4> kSelections{"S1", "S2", "S3", "S4"};
constexpr std::array<const char*, 5> kMethods{"R1", "R2", "R3", "R4", "R5"};
constexpr std::array<const char*, 11> kSingleLabels{
    "SystemName",         "TOTHOURS",          "DRIVETOTALKWHR",    "COMPARETOTALKWHR",
    "ENERGYCOSTDRIVE",    "ENERGYCOSTCOMPARE", "ENERGYCOSTSAVINGS", "ANNUALCOSTSAVINGS",
    "INITIALCOSTSAVINGS", "UTILITYINCENTIVE",  "PAYBACKLABEL"};
// Each family expands to ten labels, for example "POWERD100", "POWERD90" down to "POWERD10".
constexpr std::array<const char*, 4> kBandLabelFamilies{"POWERD", "END", "POWER", "ENC"};

// Gives an empty string when none is checked, which is written as "".
std::string FirstChecked(const FormTexts& form, std::span<const char* const> names) {
  for (const char* name : names) {
    if (form.IsChecked(name)) return name;
  }
  return {};
}

void MethodTableJson(JsonWriter& json, std::string_view key, const MethodTable& table,
                     bool withFlags) {
  json.Open(key);
  json.Numbers<double>("inputPower", table.InputPower);
  // The design-limit flags are written only for the tables called with withFlags set: drive,
  // outlet dampers or throttling valve, and inlet guide vanes.
  if (withFlags) json.Booleans("designLimitFlags", table.DesignLimitFlags);
  json.Numbers<double>("bandEnergy", table.BandEnergy);
  json.Number("annualEnergy", table.AnnualEnergy);
  json.Number("annualEnergyCost", table.AnnualEnergyCost);
  json.Close();
}

void TwoSpeedJson(JsonWriter& json, const AnalysisState& state) {
  const TwoSpeedTable& table = state.Tables.TwoSpeed;
  json.Open("twoSpeed");
  json.Numbers<double>("highSpeedInput", table.HighSpeedInput);
  json.Numbers<double>("lowSpeedInput", table.LowSpeedInput);
  json.Numbers<double>("weightedInput", table.WeightedInput);
  json.Number("lowSpeedFlowPercent", state.TwoSpeed.LowSpeedFlowPercent);
  json.Number("lowSpeedFlowPercentEstimate", state.TwoSpeed.LowSpeedFlowPercentEstimate);
  json.Boolean("lowSpeedNoFlow", state.TwoSpeed.LowSpeedNoFlow);
  json.Number("energyAtFullSpeed", table.EnergyAtFullSpeed);
  json.Number("energyAtReducedSpeed", table.EnergyAtReducedSpeed);
  json.Number("annualEnergy", table.AnnualEnergy);
  json.Number("annualEnergyCost", table.AnnualEnergyCost);
  json.Close();
}

void InternalJson(JsonWriter& json, const AnalysisState& state) {
  const PerformanceCurve& c = state.Curve;
  json.Open("internal");
  json.Number("designHead", c.DesignHead);
  json.Number("designFlow", c.DesignFlow);
  json.Number("staticSetpointHead", c.StaticSetpointHead);
  json.Number("removedPressureDrop", c.RemovedPressureDrop);
  json.Number("shaftPower", c.ShaftPower);
  json.Number("motorPower", state.Inputs.MotorPower);
  json.Number("designEfficiency", c.DesignEfficiency);
  json.Number("peakEfficiency", c.PeakEfficiency);
  json.Number("peakEfficiencyFlow", c.PeakEfficiencyFlow);
  json.Number("additionalPointFlow", c.AdditionalPointFlow);
  json.Number("additionalPointEfficiency", c.AdditionalPointEfficiency);
  json.Number("designLimitFlow", c.DesignLimitFlow);
  json.Number("designLimitHead", c.DesignLimitHead);
  json.Close();
}

void LabelsJson(JsonWriter& json, const FormTexts& form) {
  json.Open("labels");
  for (const char* name : kSingleLabels) json.String(name, form.Text(name));
  for (const char* family : kBandLabelFamilies) {
    // Steps from 100 down to 10 by 10, giving ten names per family and forty in all.
    for (int percent = 100; percent >= 10; percent -= 10) {
      const std::string name = family + std::to_string(percent);
      json.String(name, form.Text(name));
    }
  }
  json.Close();
}

void BaselinesJson(JsonWriter& json, const AnalysisState& state) {
  const double factor = state.Options.Co2FactorKgPerKWh;
  json.Open("baselines");
  // One nested object per baseline, named by its Key.
  for (const BaselineFigures& baseline : EveryBaseline(state)) {
    json.Open(baseline.Key);
    json.Number("annualEnergy", baseline.AnnualEnergy);
    json.Number("annualEnergyCost", baseline.AnnualEnergyCost);
    json.Number("savedEnergy", baseline.SavedEnergy);
    json.Number("energyCostSavings", baseline.EnergyCostSavings);
    json.Number("annualCostSavings", baseline.AnnualCostSavings);
    json.OptionalNumber("simplePayback", baseline.SimplePayback);
    // Null when Co2Kg gives no value for this factor.
    json.OptionalNumber("co2SavedKg", Co2Kg(baseline.SavedEnergy, factor));
    json.Close();
  }
  json.Close();
}

// The CO2 of the drive and of the checked baseline per year; null when the factor hides CO2.
void Co2Json(JsonWriter& json, const AnalysisState& state) {
  const double factor = state.Options.Co2FactorKgPerKWh;
  const double drive = state.Tables.Drive.AnnualEnergy;
  const double comparison = state.Money.ComparisonKWh;
  // With no CO2 figure for the drive energy at this factor, the whole section is a single null.
  // Otherwise the three figures below are read with the same factor.
  if (!Co2Kg(drive, factor)) {
    json.Null("co2");
    return;
  }
  json.Open("co2");
  json.Number("factorKgPerKWh", factor);
  json.Number("driveKg", *Co2Kg(drive, factor));
  json.Number("comparisonKg", *Co2Kg(comparison, factor));
  // Saved energy is the comparison minus the drive, so it is negative when the drive uses more.
  json.Number("savedKg", *Co2Kg(comparison - drive, factor));
  json.Close();
}

}  // namespace

std::string CheckedMethod(const FormTexts& form) { return FirstChecked(form, kMethods); }

std::string ResultsJson(const AnalysisState& state, const FormTexts& form,
                        const std::vector<std::string>& warnings, const std::string& file,
                        const DutyLogCounts* dutyLog) {
  // Selects both the application label and which table names appear under "methods".
  const bool pump = ActiveApplication(state) == Application::Pump;
  const UnitSelection& units = state.Units;
  JsonWriter json;
  json.Open();
  // The file name is written first and only when given, so the object has no "file" key otherwise.
  if (!file.empty()) json.String("file", file);
  json.String("application", pump ? "PUMP" : "FAN");
  json.String("systemDataSelection", FirstChecked(form, kSelections));
  json.String("method", CheckedMethod(form));
  json.Boolean("horizontal", form.IsChecked("HORIZ"));

  json.Open("units");
  // Pressure and flow units depend on whether the active application is pump or fan.
  json.String("pressure", HeadUnit(units, ActiveApplication(state)).SetupCaption);
  json.String("flow", FlowUnit(units, ActiveApplication(state)).SetupCaption);
  json.String("power", PowerUnitRow(units).SetupCaption);
  json.String("currency", units.CurrencySymbol.str());
  json.Close();

  json.Open("designPoint");
  json.Number("head", ReadValue(state, form, "A120"));
  json.Number("flow", ReadValue(state, form, "A175"));
  json.Number("shaftPower", ReadValue(state, form, "A122"));
  json.Number("efficiency", ReadValue(state, form, "A174"));
  json.Close();

  InternalJson(json, state);
  json.Open("curve");
  json.Numbers<double>("coefficients", state.Curve.CurveCoefficients);
  // Only the first three quadratic coefficients are written.
  json.Numbers<double>("quadratic", std::span(state.Curve.QuadraticCoefficients).first(3));
  json.Close();

  const DutyCycle& duty = state.Duty;
  json.Number("operatingHours", duty.TotalOperatingHours);
  json.Open("duty");
  json.Numbers<int>("flowPercent", duty.BandFlowPercent);
  json.Numbers<int>("timePercent", duty.BandTimePercent);
  json.Numbers<double>("hours", duty.BandHours);
  json.Number("total", duty.DutyTotal);
  json.Close();
  // The duty-log counts appear only when a log was given, right after "duty".
  if (dutyLog != nullptr) {
    json.Open("dutyLog");
    json.Integer("rows", dutyLog->Rows);
    json.Integer("used", dutyLog->Used);
    json.Integer("skipped", dutyLog->Skipped);
    json.Integer("gaps", dutyLog->Gaps);
    json.Number("hoursCovered", dutyLog->HoursCovered);
    json.Number("stoppedShare", dutyLog->StoppedShare);
    json.Close();
  }

  const MethodTables& tables = state.Tables;
  json.Open("methods");
  MethodTableJson(json, "drive", tables.Drive, true);
  MethodTableJson(json, "constantVolume", tables.ConstantVolume, false);
  MethodTableJson(json, "cycling", tables.Cycling, false);
  TwoSpeedJson(json, state);
  // For pumps the outlet-damper table is written under "throttlingValve". Inlet guide vanes are
  // written only for fans.
  MethodTableJson(json, pump ? "throttlingValve" : "outletDampers", tables.OutletDampers, true);
  if (!pump) MethodTableJson(json, "inletGuideVanes", tables.InletGuideVanes, true);
  json.Close();

  const CostResults& money = state.Money;
  json.Open("costs");
  json.Number("initialComparison", money.Costs.TotalInitialComparison);
  json.Number("initialDrive", money.Costs.TotalInitialDrive);
  json.Number("annualComparison", money.Costs.TotalAnnualComparison);
  json.Number("annualDrive", money.Costs.TotalAnnualDrive);
  json.Number("driveCost", money.DriveCost);
  json.Number("costPerKWh", money.CostPerKWh);
  json.Close();

  json.Open("savings");
  json.Number("comparisonAnnualEnergy", money.ComparisonKWh);
  json.Number("energyCostSavings", money.EnergyCostSavings);
  json.Number("annualCostSavings", money.AnnualCostSavings);
  json.Number("initialCostSavings", money.InitialCostSavings);
  json.Number("utilityIncentive", money.UtilityIncentive);
  json.Number("simplePayback", money.SimplePayback);
  json.Numbers<double>("paybackSeries", money.PaybackSeries);
  json.Close();

  BaselinesJson(json, state);
  Co2Json(json, state);

  LabelsJson(json, form);
  json.OpenArray("warnings");
  // Warnings are keyless array elements, in the order given.
  for (const std::string& warning : warnings) json.String({}, warning);
  json.CloseArray();
  json.Close();
  // A trailing newline ends the output.
  return std::move(json).Text() + "\n";
}

}  // namespace kavro
