/*
 * Turns one analysis into the titled tables of the workbook's data sheet. Each builder reads the
 * analysis state, the wizard's form texts and the translated words through a single Source, and
 * returns headings plus rows of values, where each value is either a number with the decimals to
 * show or a text. CollectReportData loads the wording once for the analysis's language and sets
 * both sheet names. It then lists the tables in a fixed order: inputs, bands, two-speed, power by
 * flow, costs, results and cumulative savings. The all-methods table comes last, and only when
 * that page is shown.
 */
#include "render/report_data.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/baselines.h"
#include "i18n/language.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/number_format.h"
#include "model/units.h"
#include "platform/message_tables.h"

namespace kavro {

namespace {

constexpr int kKilowattDecimals = 3;
constexpr int kPaybackDecimals = 2;

// A number carries the decimals it is shown with; a text has no number and zero decimals.
ReportDataValue Number(double value, int decimals = 0) { return {value, decimals, {}}; }
ReportDataValue Text(const QString& text) { return {std::nullopt, 0, text}; }
ReportDataValue Text(const std::string& text) { return Text(QString::fromStdString(text)); }

// Horsepower values are converted to kilowatts by one factor for every power column.
double Kilowatts(double horsepower) { return horsepower * kKilowattPerHorsepower; }

// Words of the data sheet in the report's language, among the translation holder's other
// strings.
class Wording {
 public:
  // The translation table is loaded and switched to the column of the given language before any
  // word is looked up.
  explicit Wording(int languageIndex)
      : table_(LoadTranslationTable(QStringLiteral("TTranslation_Form"))) {
    table_.ApplyLanguage(LanguageColumn(languageIndex));
  }
  QString operator()(const char* key) const {
    // Every word comes from the kOtherStrings section of that table.
    return QString::fromStdString(table_.Text(kOtherStrings, key));
  }

 private:
  TranslationTable table_;
};

// The sheet's view of one analysis: the state, the wizard's texts and the words.
struct Source {
  // Source only refers to the state and the form, so it must not outlive them.
  const AnalysisState& State;
  const FormTexts& Form;
  Wording Words;

  QString FormText(const char* name) const {
    return QString::fromStdString(Form.Text(name)).trimmed();
  }
  QString Currency() const { return QString::fromStdString(State.Units.CurrencySymbol.str()); }
  // Any application that is neither kind 2 nor typed "PUMP" counts as a fan.
  bool IsFan() const { return State.ApplicationKind != 2 && State.ApplicationType != "PUMP"; }
};

// A field as typed, as a number with its typed decimals; a text that is no number stays text.
ReportDataValue FieldValue(const Source& source, const char* field) {
  const std::string text = source.Form.Text(field);
  // Empty or malformed text is kept as text, so an empty field gives an empty text cell instead of
  // zero.
  if (text.empty() || !IsWellFormedFieldText(text, source.State.Separators)) return Text(text);
  const std::string& decimal = source.State.Separators.DecimalSeparator.str();
  const std::size_t point = decimal.empty() ? std::string::npos : text.find(decimal);
  // Decimals are the characters after the first decimal separator. With '.', the text "1,234.50"
  // has its point at 5 and length 8, giving 8 - 5 - 1 = 2. An empty separator always gives 0
  // decimals.
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(text.size() - point - decimal.size());
  return Number(ParseFieldText(text, source.State.Separators), decimals);
}

ReportDataTable Inputs(const Source& source) {
  const Wording& w = source.Words;
  // Each table is a title, its headings and rows, which start empty.
  ReportDataTable table{w("XLS_INPUTS"), {w("XLS_QUANTITY"), w("XLS_VALUE"), w("XLS_UNIT")}, {}};
  const QString application =
      source.FormText(source.IsFan() ? "Fan_Application_Name" : "Pump_Application_Name");
  // The application and comparison rows have an empty third value in place of a unit.
  table.Rows.push_back({Text(w("XLS_APPLICATION")), Text(application), {}});
  table.Rows.push_back(
      {Text(w("XLS_COMPARISON")), Text(source.FormText("SystemCompareLabel2")), {}});
  struct Field {
    const char* Key;
    const char* Name;
    const char* Unit;
  };
  // Each row is made of a word key, the form field holding the typed value and the form field
  // holding its unit label. A null unit gives an empty unit cell.
  constexpr std::array<Field, 16> kFields{{
      {"XLS_DESIGN_FLOW", "A175", "Flow_Step1_Ext"},
      {"XLS_DESIGN_HEAD", "A120", "A120Ext"},
      {"XLS_SHAFT_POWER", "A122", "A122Ext"},
      {"XLS_DESIGN_EFF", "A174", "Eff_Step1_Ext"},
      {"XLS_STATIC_HEAD", "A121", "A121Ext"},
      {"XLS_PRESSURE_DROP", "A123", "A123Ext"},
      {"XLS_MOTOR_POWER", "A105", "A105Ext"},
      {"XLS_MOTOR_EFF", "A106", "A106Ext"},
      {"XLS_DRIVE_POWER", "A125", "A125Ext"},
      {"XLS_DRIVE_EFF", "A107", "A107Ext"},
      {"XLS_DRIVE_COST", "A109", "A109Ext"},
      {"XLS_COST_KWH", "A104", "A104Ext"},
      {"XLS_INCENTIVE", "A108", "A108Ext"},
      {"XLS_HOURS_DAY", "A101", nullptr},
      {"XLS_DAYS_WEEK", "A102", nullptr},
      {"XLS_WEEKS_YEAR", "A103", nullptr},
  }};
  for (const Field& field : kFields) {
    table.Rows.push_back({Text(w(field.Key)), FieldValue(source, field.Name),
                          Text(field.Unit ? source.FormText(field.Unit) : QString())});
  }
  // The yearly hours come from the duty cycle, not from a typed field.
  table.Rows.push_back({Text(w("XLS_HOURS_YEAR")), Number(source.State.Duty.TotalOperatingHours),
                        Text(w("XLS_H_YEAR"))});
  return table;
}

// A control method with bands of its own: its name and its table.
struct Method {
  QString Name;
  const MethodTable* Table;
  bool Flags;  // whether it marks system design limits
};

std::vector<Method> BandMethods(const Source& source) {
  const MethodTables& tables = source.State.Tables;
  // The four methods are always present, and inlet guide vanes are added only for fans. This order
  // sets the rows of Bands and the columns of Powers. Two-speed is left out because its table has
  // a different shape.
  std::vector<Method> methods{
      {source.Words("XLS_DRIVE"), &tables.Drive, true},
      {source.FormText("R1"), &tables.ConstantVolume, false},
      {source.FormText("R2"), &tables.Cycling, false},
      {source.FormText("R4"), &tables.OutletDampers, true},
  };
  if (source.IsFan()) methods.push_back({source.FormText("R5"), &tables.InletGuideVanes, true});
  return methods;
}

ReportDataTable Bands(const Source& source) {
  const Wording& w = source.Words;
  const DutyCycle& duty = source.State.Duty;
  const double costPerKWh = source.State.Money.CostPerKWh;
  ReportDataTable table{
      w("XLS_BANDS"),
      {w("XLS_METHOD"), w("XLS_FLOW_PCT"), w("XLS_TIME_PCT"), w("XLS_HOURS"), w("XLS_POWER"),
       w("XLS_ENERGY"), w("XLS_COST").arg(source.Currency()), w("XLS_LIMIT")},
      {}};
  for (const Method& method : BandMethods(source)) {
    // Top band first, as the report lists them.
    for (int band = kDutyBands - 1; band >= 0; --band) {
      // The band's flow percent is clamped into the method table's rows to index the per-flow
      // arrays; for example, -5 reads row 0. The unclamped percent is still what the Flow column
      // shows.
      const int row = std::clamp(duty.BandFlowPercent[band], 0, kFlowRows - 1);
      const double energy = method.Table->BandEnergy[band];
      // A limit mark appears only for methods that flag design limits, and only when the band's
      // row is flagged.
      const bool limit = method.Flags && method.Table->DesignLimitFlags[row];
      table.Rows.push_back({Text(method.Name), Number(duty.BandFlowPercent[band]),
                            Number(duty.BandTimePercent[band]), Number(duty.BandHours[band]),
                            Number(Kilowatts(method.Table->InputPower[row]), kKilowattDecimals),
                            Number(energy), Number(energy * costPerKWh, 2),
                            Text(limit ? QStringLiteral("*") : QString())});
    }
  }
  return table;
}

ReportDataTable TwoSpeed(const Source& source) {
  const Wording& w = source.Words;
  const AnalysisState& state = source.State;
  const TwoSpeedTable& motor = state.Tables.TwoSpeed;
  const double hours = state.Duty.TotalOperatingHours;
  const double costPerKWh = state.Money.CostPerKWh;
  // The low-speed row is the typed percent when HORIZ is checked and the estimate otherwise,
  // clamped like every other flow index.
  const int lowRow =
      std::clamp(source.Form.IsChecked("HORIZ") ? state.TwoSpeed.LowSpeedFlowPercent
                                                : state.TwoSpeed.LowSpeedFlowPercentEstimate,
                 0, kFlowRows - 1);
  const int fullRow = std::clamp(state.TwoSpeed.FullSpeedFlowPercent, 0, kFlowRows - 1);
  ReportDataTable table{source.FormText("R3"),
                        {w("XLS_SPEED"), w("XLS_FLOW_PCT"), w("XLS_TIME_PCT"), w("XLS_HOURS"),
                         w("XLS_POWER"), w("XLS_ENERGY"), w("XLS_COST").arg(source.Currency())},
                        {}};
  const auto add = [&](const char* key, int flow, double timePercent, double kilowatts,
                       double energy) {
    // Hours are derived from the time percent: 25 percent of 8760 hours gives 2190.
    table.Rows.push_back({Text(w(key)), Number(flow), Number(timePercent, 1),
                          Number(timePercent / 100 * hours), Number(kilowatts, kKilowattDecimals),
                          Number(energy), Number(energy * costPerKWh, 2)});
  };
  add("XLS_FULL_SPEED", fullRow, state.Inputs.TimeAtFullSpeed,
      Kilowatts(motor.HighSpeedInput[fullRow]), motor.EnergyAtFullSpeed);
  add("XLS_LOW_SPEED", lowRow, state.Inputs.TimeAtReducedSpeed,
      Kilowatts(motor.LowSpeedInput[lowRow]), motor.EnergyAtReducedSpeed);
  // The stopped row has flow 0 and no power, energy or cost.
  add("XLS_STOPPED", 0, state.Inputs.TimeStopped, 0, 0);
  return table;
}

ReportDataTable Powers(const Source& source) {
  const Wording& w = source.Words;
  const std::vector<Method> methods = BandMethods(source);
  // Powers has one row per flow row, whose index is shown under the flow heading. Then come one
  // column per band method, in BandMethods order, and the two-speed column last, matching the
  // headings.
  ReportDataTable table{w("XLS_POWER_TABLE"), {w("XLS_FLOW_PCT")}, {}};
  for (const Method& method : methods) {
    table.Headings.push_back(w("XLS_METHOD_POWER").arg(method.Name));
  }
  table.Headings.push_back(w("XLS_METHOD_POWER").arg(source.FormText("R3")));
  for (int row = 0; row < kFlowRows; ++row) {
    std::vector<ReportDataValue>& values = table.Rows.emplace_back();
    values.push_back(Number(row));
    for (const Method& method : methods) {
      values.push_back(Number(Kilowatts(method.Table->InputPower[row]), kKilowattDecimals));
    }
    values.push_back(
        Number(Kilowatts(source.State.Tables.TwoSpeed.WeightedInput[row]), kKilowattDecimals));
  }
  return table;
}

// The user's name of a cost item, or a numbered word when it has none.
QString OtherItem(const Source& source, const char* field, int number) {
  const QString name = source.FormText(field);
  // An empty field name is replaced by the numbered word, such as the XLS_OTHER text with 2 for
  // the second item.
  return name.isEmpty() ? source.Words("XLS_OTHER").arg(number) : name;
}

ReportDataTable Costs(const Source& source) {
  const Wording& w = source.Words;
  const CostItems& costs = source.State.Money.Costs;
  ReportDataTable table{
      w("XLS_COSTS"),
      {w("XLS_SYSTEM"), w("XLS_KIND"), w("XLS_ITEM"), w("XLS_AMOUNT").arg(source.Currency())},
      {}};
  // Index 0 is the compared system and index 1 the drive. Their free item names are read from
  // fields ending in _C and _D respectively.
  const QString systems[] = {source.FormText("SystemCompareLabel2"), w("XLS_DRIVE_SYSTEM")};
  const char* initialOthers[2][2] = {{"OTHER1_INI_C", "OTHER2_INI_C"},
                                     {"OTHER1_INI_D", "OTHER2_INI_D"}};
  const char* annualOthers[2][3] = {{"OTHER1_ANU_C", "OTHER2_ANU_C", "OTHER3_ANU_C"},
                                    {"OTHER1_ANU_D", "OTHER2_ANU_D", "OTHER3_ANU_D"}};
  const std::array<double, 5>* initial[] = {&costs.InitialComparison, &costs.InitialDrive};
  const std::array<double, 4>* annual[] = {&costs.AnnualComparison, &costs.AnnualDrive};
  // Each system gives 5 initial and 4 annual rows, so the table always has 18 rows.
  for (int system = 0; system < 2; ++system) {
    const QString initialItems[] = {w("XLS_INSTALLATION"), w("XLS_STARTUP"), w("XLS_EQUIPMENT"),
                                    OtherItem(source, initialOthers[system][0], 1),
                                    OtherItem(source, initialOthers[system][1], 2)};
    for (int item = 0; item < 5; ++item) {
      table.Rows.push_back({Text(systems[system]), Text(w("XLS_INITIAL")), Text(initialItems[item]),
                            Number((*initial[system])[item], 2)});
    }
    const QString annualItems[] = {w("XLS_MAINTENANCE"),
                                   OtherItem(source, annualOthers[system][0], 1),
                                   OtherItem(source, annualOthers[system][1], 2),
                                   OtherItem(source, annualOthers[system][2], 3)};
    for (int item = 0; item < 4; ++item) {
      table.Rows.push_back({Text(systems[system]), Text(w("XLS_ANNUAL")), Text(annualItems[item]),
                            Number((*annual[system])[item], 2)});
    }
  }
  return table;
}

// The annual energy cost of the method the analysis compares with, when one is checked.
const double* ComparedCost(const Source& source) {
  const MethodTables& tables = source.State.Tables;
  // The first checked button in the order R1 to R5 wins. R5 counts only for fans, and with none
  // checked there is no compared cost.
  if (source.Form.IsChecked("R1")) return &tables.ConstantVolume.AnnualEnergyCost;
  if (source.Form.IsChecked("R2")) return &tables.Cycling.AnnualEnergyCost;
  if (source.Form.IsChecked("R3")) return &tables.TwoSpeed.AnnualEnergyCost;
  if (source.Form.IsChecked("R4")) return &tables.OutletDampers.AnnualEnergyCost;
  if (source.Form.IsChecked("R5") && source.IsFan())
    return &tables.InletGuideVanes.AnnualEnergyCost;
  return nullptr;
}

ReportDataTable Results(const Source& source) {
  const Wording& w = source.Words;
  const CostResults& money = source.State.Money;
  const MethodTable& drive = source.State.Tables.Drive;
  const QString compared = source.FormText("SystemCompareLabel2");
  const QString driveSystem = w("XLS_DRIVE_SYSTEM");
  const QString kwh = w("XLS_KWH_YEAR");
  const QString perYear = w("XLS_PER_YEAR").arg(source.Currency());
  const QString currency = source.Currency();
  ReportDataTable table{w("XLS_RESULTS"), {w("XLS_QUANTITY"), w("XLS_VALUE"), w("XLS_UNIT")}, {}};
  const auto add = [&](const QString& name, double value, int decimals, const QString& unit) {
    table.Rows.push_back({Text(name), Number(value, decimals), Text(unit)});
  };
  const double* comparedCost = ComparedCost(source);
  // The report's comparison energy is the one last shown, whichever method is checked.
  add(w("XLS_ENERGY_OF").arg(compared), money.ComparisonKWh, 0, kwh);
  add(w("XLS_ENERGY_OF").arg(driveSystem), drive.AnnualEnergy, 0, kwh);
  add(w("XLS_ENERGY_SAVINGS"), money.ComparisonKWh - drive.AnnualEnergy, 0, kwh);
  // The CO2 lines of the savings box, when the report prints them.
  const double factor = source.State.Options.Co2FactorKgPerKWh;
  // The CO2 rows appear only when the option is on and the factor gives a CO2 value for zero
  // energy. That probe decides whether the factor is usable at all.
  if (source.State.Options.ShowCo2InSavingsBox && Co2Kg(0.0, factor)) {
    const QString kg = w("XLS_KG_YEAR");
    add(w("XLS_CO2_FACTOR"), factor, 3, w("XLS_KG_KWH"));
    add(w("XLS_CO2_OF").arg(compared), *Co2Kg(money.ComparisonKWh, factor), 0, kg);
    add(w("XLS_CO2_OF").arg(driveSystem), *Co2Kg(drive.AnnualEnergy, factor), 0, kg);
    add(w("XLS_CO2_SAVINGS"), *Co2Kg(money.ComparisonKWh - drive.AnnualEnergy, factor), 0, kg);
  }
  // Without a checked comparison method, the compared energy-cost row is left out.
  if (comparedCost) add(w("XLS_ENERGY_COST_OF").arg(compared), *comparedCost, 2, perYear);
  add(w("XLS_ENERGY_COST_OF").arg(driveSystem), drive.AnnualEnergyCost, 2, perYear);
  add(w("XLS_ENERGY_COST_SAVINGS"), money.EnergyCostSavings, 2, perYear);
  add(w("XLS_INITIAL_OF").arg(compared), money.Costs.TotalInitialComparison, 2, currency);
  add(w("XLS_INITIAL_OF").arg(driveSystem), money.Costs.TotalInitialDrive, 2, currency);
  add(w("XLS_INITIAL_SAVINGS"), money.InitialCostSavings, 2, currency);
  add(w("XLS_OTHER_OF").arg(compared), money.Costs.TotalAnnualComparison, 2, perYear);
  add(w("XLS_OTHER_OF").arg(driveSystem), money.Costs.TotalAnnualDrive, 2, perYear);
  add(w("XLS_OTHER_SAVINGS"), money.AnnualCostSavings, 2, perYear);
  add(w("XLS_DRIVE_COST"), money.DriveCost, 2, currency);
  // The net initial cost is the drive's cost less the initial cost savings.
  add(w("XLS_NET_INITIAL"), money.DriveCost - money.InitialCostSavings, 2, currency);
  add(w("XLS_INCENTIVE"), money.UtilityIncentive, 2, currency);
  // A payback at or above kNeverPaysBack shows the form's payback label as text instead of a
  // number.
  if (money.SimplePayback >= kNeverPaysBack) {
    table.Rows.push_back(
        {Text(w("XLS_PAYBACK")), Text(source.FormText("PAYBACKLABEL")), Text(w("XLS_YEARS"))});
  } else {
    add(w("XLS_PAYBACK"), money.SimplePayback, kPaybackDecimals, w("XLS_YEARS"));
  }
  return table;
}

// Every baseline against the drive, as the report's page of every control method shows it.
ReportDataTable AllMethods(const Source& source) {
  const Wording& w = source.Words;
  const double factor = source.State.Options.Co2FactorKgPerKWh;
  // The same flag adds the CO2 heading and the CO2 value of each row, so the columns stay aligned.
  const bool co2 = Co2Kg(0.0, factor).has_value();
  const QString perYear = source.Currency();
  ReportDataTable table{
      w("XLS_ALL_METHODS"),
      {w("XLS_METHOD"), w("XLS_ANNUAL_ENERGY"), w("XLS_ANNUAL_COST").arg(perYear), w("XLS_SAVED"),
       w("XLS_COST_SAVINGS").arg(perYear), w("XLS_PAYBACK_YEARS")},
      {}};
  if (co2) table.Headings.push_back(w("XLS_CO2_SAVED"));
  table.Headings.push_back(w("XLS_CHOSEN"));
  for (const BaselineFigures& figures : EveryBaseline(source.State)) {
    // The baseline's button name gives both the row's label and whether it is the chosen method.
    const std::string button(figures.Button);
    std::vector<ReportDataValue>& values = table.Rows.emplace_back();
    values = {Text(source.FormText(button.c_str())), Number(figures.AnnualEnergy),
              Number(figures.AnnualEnergyCost, 2), Number(figures.SavedEnergy),
              Number(figures.EnergyCostSavings, 2)};
    // A baseline without a payback shows the word for never instead of a number.
    values.push_back(figures.SimplePayback ? Number(*figures.SimplePayback, kPaybackDecimals)
                                           : Text(w("XLS_NEVER")));
    if (co2) values.push_back(Number(*Co2Kg(figures.SavedEnergy, factor)));
    values.push_back(Text(source.Form.IsChecked(button) ? w("XLS_YES") : QString()));
  }
  return table;
}

ReportDataTable Payback(const Source& source) {
  const Wording& w = source.Words;
  ReportDataTable table{
      w("XLS_CUMULATIVE"), {w("XLS_YEAR"), w("XLS_NET_SAVINGS").arg(source.Currency())}, {}};
  // One row per year, from year 0 up to but not including kPaybackYears.
  for (int year = 0; year < kPaybackYears; ++year) {
    table.Rows.push_back({Number(year), Number(source.State.Money.PaybackSeries[year], 2)});
  }
  return table;
}

}  // namespace

ReportData CollectReportData(const AnalysisState& state, const FormTexts& form) {
  // The translation table is loaded once here and shared by every builder.
  const Source source{state, form, Wording(state.LanguageIndex)};
  ReportData data;
  data.PageSheetName = source.Words("XLS_PAGE_SHEET");
  data.DataSheetName = source.Words("XLS_DATA_SHEET");
  data.Tables = {Inputs(source), Bands(source),   TwoSpeed(source), Powers(source),
                 Costs(source),  Results(source), Payback(source)};
  if (state.Options.ShowAllMethodsPage) data.Tables.push_back(AllMethods(source));
  return data;
}

}  // namespace kavro
