/*
 * Fills the energy report template from the wizard's texts and the analysis state.
 * FillEnergyReport passes each object of each page through EnergyReportBeforePrint. That function
 * first redecides which pages print and hides cost-comparison objects when the drive has no price.
 * It then tries, in order, a fixed name-to-text rule table, the energy bands, the system data
 * rows, the chart pictures and the remaining special cases, and the first match ends the search.
 * After the walk, the CO2 lines and the page of all control methods are filled. The rule table is
 * built once, on first use.
 */
#include "output/report_content.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/form_texts.h"
#include "model/number_format.h"
#include "output/baseline_comparison.h"
#include "output/report_all_methods.h"
#include "output/report_co2.h"
#include "output/report_template.h"

namespace kavro {
namespace {

// An object whose content is the text of one component, or of two joined by a blank.
struct TextRule {
  std::string First;
  // When this is empty, Joined returns the first text with no trailing blank.
  std::string Second;  // empty: the first text alone
};

using RuleMap = std::unordered_map<std::string, TextRule>;

// Pads to three digits: 10 becomes "010" and 100 stays "100". It is called only with the bands 10
// to 100.
std::string ThreeDigits(int band) {
  std::string digits = std::to_string(band);
  return std::string(3 - digits.size(), '0') + digits;
}

RuleMap BuildRules() {
  // In DRIVE_COST_FIELD and COST_PER_KWHR_FIELD the order is reversed, with the Ext text printed
  // before the value.
  RuleMap rules{
      {"PROJECT_NO_FIELD", {"QNUM1", ""}},
      {"SETPOINT_STATIC_HEAD_FIELD", {"A121", "A121Ext"}},
      {"REMOVED_PRESSURE_DROP_FIELD", {"A123", "A123Ext"}},
      {"MOTOR_POWER_FIELD", {"A105", "A105Ext"}},
      {"MOTOR_EFF_FIELD", {"A106", "A106Ext"}},
      {"DRIVE_POWER_FIELD", {"A125", "A125Ext"}},
      {"DRIVE_EFF_FIELD", {"A107", "A107Ext"}},
      {"DRIVE_COST_FIELD", {"A109Ext", "A109"}},
      {"COST_PER_KWHR_FIELD", {"A104Ext", "A104"}},
      {"UTILITY_INCENTIVE_FIELD", {"A108", "A108Ext"}},
      {"HOURS_OF_OPERATION", {"SYSTEMFLOWTOTAL", ""}},
      {"TOTAL_SYSTEM_POWER_FIELD", {"COMPARETOTALKWHR", ""}},
      {"TOTAL_DRIVE_POWER_FIELD", {"DRIVETOTALKWHR", ""}},
      {"ANNUAL_POWER_SAVINGS_FIELD", {"ENERGYCOSTSAVINGS", ""}},
      {"COMPARE_SYSTEM_TITLE", {"SystemCompareLabel2", ""}},
      {"COMPARE_SYSTEM_01S", {"SystemCompareLabel2", ""}},
      {"ENERGY_SAVINGS_INITIAL_COST_FIELD", {"INITCOSTCOMPARE", ""}},
      {"SYSTEM_ENERGY_SAVINGS_ANNUAL_COST_FIELD", {"ENERGYCOSTCOMPARE", ""}},
      {"SYSTEM_ENERGY_SAVINGS_OTHER_COST_FIELD", {"OTHERCOSTCOMPARE", ""}},
      {"DRIVE_ENERGY_SAVINGS_COST_FIELD", {"DRIVEPR", ""}},
      {"DRIVE_ENERGY_SAVINGS_INITIAL_COST_FIELD", {"INITCOSTDRIVE", ""}},
      {"DRIVE_ENERGY_SAVINGS_ANNUAL_COST_FIELD", {"ENERGYCOSTDRIVE", ""}},
      {"DRIVE_ENERGY_SAVINGS_OTHER_COST_FIELD", {"OTHERCOSTDRIVE", ""}},
      {"SAVINGS_SYSTEM_FIELD", {"INITIALCOSTSAVINGS", ""}},
      {"SAVINGS_UTILITY_INCENTIVE_FIELD", {"UTILITYINCENTIVE", ""}},
      {"SAVINGS_ANNUAL_FIELD", {"ENERGYCOSTSAVINGS", ""}},
      {"SAVINGS_OTHER_FIELD", {"ANNUALCOSTSAVINGS", ""}},
      {"PAYBACK_FIELD", {"PAYBACKLABEL", ""}},
      {"CD_DRIVE_COST_FIELD", {"DRIVEPR", ""}},
      {"CD_UTILITY_INCENTIVE_FIELD", {"A108", "A108Ext"}},
      {"CD_INCENTIVE_TOTAL", {"UTILITYINCENTIVE", ""}},
      {"INITC_TF004", {"OTHER1_INI_C", ""}},
      {"INITC_TF005", {"OTHER2_INI_C", ""}},
      {"INITC_TOTAL", {"TOTAL_INI_COST_COMPARE", ""}},
      {"INITD_TF004", {"OTHER1_INI_D", ""}},
      {"INITD_TF005", {"OTHER2_INI_D", ""}},
      {"INITD_TOTAL", {"TOTAL_INI_COST_DRIVE", ""}},
      {"ANUC_TF002", {"OTHER1_ANU_C", ""}},
      {"ANUC_TF003", {"OTHER2_ANU_C", ""}},
      {"ANUC_TF004", {"OTHER3_ANU_C", ""}},
      {"ANUC_TOTAL", {"TOTAL_ANU_COST_COMPARE", ""}},
      {"ANUD_TF002", {"OTHER1_ANU_D", ""}},
      {"ANUD_TF003", {"OTHER2_ANU_D", ""}},
      {"ANUD_TF004", {"OTHER3_ANU_D", ""}},
      {"ANUD_TOTAL", {"TOTAL_ANU_COST_DRIVE", ""}},
  };
  return rules;
}

// The static local is initialised once, on the first call, and later calls return the same map.
// The loops add the numbered objects to the fixed rules.
const RuleMap& Rules() {
  static const RuleMap rules = [] {
    RuleMap map = BuildRules();
    for (int k = 1; k <= 5; ++k) {
      const std::string item = Numbered("00", k);
      // The initial-cost items of the comparison pair E 1–5 with A 131–135, and those of the drive
      // pair E 6–10 with A 126–130.
      map["INITC_F" + item] = {Numbered("E", k), Numbered("A", 130 + k)};
      map["INITD_F" + item] = {Numbered("E", 5 + k), Numbered("A", 125 + k)};
    }
    for (int k = 1; k <= 4; ++k) {
      const std::string item = Numbered("00", k);
      // Only four annual items of the comparison pair E 11–14 with A 140–143. The drive's annual
      // items are filled in FillSpecial.
      map["ANUC_F" + item] = {Numbered("E", 10 + k), Numbered("A", 139 + k)};
    }
    for (int band = 10; band <= 100; band += 10) {
      const std::string digits = ThreeDigits(band);
      const std::string row = std::to_string(band);
      // Band 10, for example, maps FLOW_010_FIELD to FL10P, TIMEP_010_FIELD to OT10P and
      // TIMEH_010_FIELD to OT10H.
      map["FLOW_" + digits + "_FIELD"] = {("FL" + row + "P"), ""};
      map["TIMEP_" + digits + "_FIELD"] = {("OT" + row + "P"), ""};
      map["TIMEH_" + digits + "_FIELD"] = {("OT" + row + "H"), ""};
    }
    return map;
  }();
  return rules;
}

std::string Joined(const FormTexts& form, const TextRule& rule) {
  if (rule.Second.empty()) return form.Text(rule.First);
  return form.Text(rule.First) + " " + form.Text(rule.Second);
}

// Stored option texts keep their line breaks as typed; the report's lines end in "\r".
std::string ReportLines(std::string_view text) {
  std::string lines;
  for (char c : text) {
    if (c == '\r') continue;
    lines += c == '\n' ? '\r' : c;
  }
  return lines;
}

// The three shown design quantities of a system data selection, as (title, value) labels.
struct SystemDataRow {
  std::string Title;
  std::string Value;
};

// Picks three of the four design quantities by the checked data selection. The flow value is
// regrouped with no decimals, in the state's separators.
std::array<SystemDataRow, 3> SystemDataRows(const FormTexts& form, const AnalysisState& state) {
  const SystemDataRow head{form.Text("A120Label"), Joined(form, {"A120", "A120Ext"})};
  const SystemDataRow power{form.Text("A122Label"), Joined(form, {"A122", "A122Ext"})};
  const SystemDataRow efficiency{form.Text("Eff_Label_Step1"),
                                 Joined(form, {"A174", "Eff_Step1_Ext"})};
  const SystemDataRow flow{
      form.Text("Flow_Label_Step1"),
      FormatGroupedNumberFromFieldText(form.Text("A175"), 0, state.Separators) + " " +
          form.Text("Flow_Step1_Ext")};
  // The choices are tested in the order S2, S3, S4. With none of them checked, the result is head,
  // power and efficiency.
  if (form.IsChecked("S2")) return {head, flow, power};
  if (form.IsChecked("S3")) return {head, flow, efficiency};
  if (form.IsChecked("S4")) return {flow, power, efficiency};
  return {head, power, efficiency};
}

// The band markers on the energy step keep three digits ("SURGE090"); the values do not.
bool FillBandEnergy(ReportTemplateObject& object, const FormTexts& form) {
  for (int band = 10; band <= 100; band += 10) {
    const std::string digits = ThreeDigits(band);
    const std::string row = std::to_string(band);
    if (object.Name == "SYSTEM_KW" + digits + "_FIELD") {
      object.Text = form.Text("ENC" + row) + form.Text("SURGE" + digits);
      return true;
    }
    if (object.Name == "DRIVE_KW" + digits + "_FIELD") {
      object.Text = form.Text("END" + row) + form.Text("SD" + digits);
      return true;
    }
  }
  return false;
}

bool FillSystemData(ReportTemplateObject& object, const AnalysisState& state,
                    const FormTexts& form) {
  // Handles VAR_TITLE and VAR numbered 1 to 3 and rebuilds all three rows for every matching
  // object.
  for (int k = 1; k <= 3; ++k) {
    const std::string number = Numbered("0", k);
    if (object.Name == "VAR_TITLE" + number) {
      object.Text = SystemDataRows(form, state)[k - 1].Title;
      return true;
    }
    if (object.Name == "VAR" + number) {
      object.Text = SystemDataRows(form, state)[k - 1].Value;
      return true;
    }
  }
  return false;
}

// Because the slots are packed, ENERGY_PICTURE1 shows the first checked graph whatever its number.
// An empty slot clears the file and hides the picture.
bool FillPicture(ReportTemplateObject& object, const AnalysisState& state, const FormTexts& form) {
  const auto slots = GraphSlots(form);
  for (int n = 1; n <= kReportGraphCount; ++n) {
    if (object.Name != Numbered("ENERGY_PICTURE", n)) continue;
    const std::string& file = slots[n - 1];
    object.PictureFile = file.empty() ? "" : state.TempDir + "/" + file;
    object.Visible = !file.empty();
    return true;
  }
  return false;
}

// Objects of the energy savings box that show only when the drive has a price.
bool InCostComparison(std::string_view name) {
  // clang-format off
  static const std::vector<std::string_view> names{
      "MAIN_TITLE_ENERGY_SAVINGS", "INIDIVIDUAL_SYSTEM_COST_TITLE", "COMPARE_SYSTEM_01S",
      "F001", "F002", "F003", "F004", "F005", "F006", "F007", "DRIVE_SYSTEM_01S",
      "ENERGY_SAVINGS_INITIAL_COST_FIELD", "SYSTEM_ENERGY_SAVINGS_ANNUAL_COST_FIELD",
      "SYSTEM_ENERGY_SAVINGS_OTHER_COST_FIELD", "DRIVE_ENERGY_SAVINGS_COST_FIELD",
      "DRIVE_ENERGY_SAVINGS_INITIAL_COST_FIELD", "DRIVE_ENERGY_SAVINGS_ANNUAL_COST_FIELD",
      "DRIVE_ENERGY_SAVINGS_OTHER_COST_FIELD", "DRIVE_SYSTEM_COST_COMPARISON_TITLE",
      "NET_COST_SAVINGS_TITLE", "S001", "S002", "S003", "S004", "S005", "COST_SAVINGS_LABEL",
      "INCENTIVE_REMARK_LABEL", "SAVINGS_SYSTEM_FIELD", "SAVINGS_UTILITY_INCENTIVE_FIELD",
      "SAVINGS_ANNUAL_FIELD", "SAVINGS_OTHER_FIELD", "PAYBACK_FIELD",
      "ENERGY_SAVINGS_RECTANGLE"};
  // clang-format on
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The drive counts as priced when A109 rounds to a non-zero value: 0.5 rounds to 0 and gives no
// price, while 1.5 rounds to 2.
bool DrivePriced(const AnalysisState& state, const FormTexts& form) {
  // Halves to even, as the default rounding mode does.
  return std::nearbyint(ParseFieldText(form.Text("A109"), state.Separators)) != 0.0;
}

bool CostsEntered(const FormTexts& form) {
  // Any of A126 to A143 whose text is not exactly "0" counts as entered, an empty text included.
  for (int parameter = 126; parameter <= 143; ++parameter) {
    if (form.Text(Numbered("A", parameter)) != "0") return true;
  }
  return false;
}

// One or two graphs print GRAPH_PAGE1, three or four add GRAPH_PAGE2, and five add GRAPH_PAGE3.
void DecidePages(ReportTemplate& report, const FormTexts& form) {
  const auto slots = GraphSlots(form);
  const auto graphs = std::count_if(slots.begin(), slots.end(),
                                    [](const std::string& slot) { return !slot.empty(); });
  const auto show = [&](std::string_view name, bool visible) {
    if (ReportTemplatePage* page = report.FindPage(name)) page->Visible = visible;
  };
  show("GRAPH_PAGE1", graphs >= 1);
  show("GRAPH_PAGE2", graphs >= 3);
  show("GRAPH_PAGE3", graphs >= 5);
  show("COST_DETAIL_PAGE", CostsEntered(form));
}

// Objects none of the branches name keep their template content.
void FillSpecial(ReportTemplateObject& object, const AnalysisState& state, const FormTexts& form) {
  const auto& options = state.Options.ReportOptions;
  const bool customerBlock = options[kCustomerBlockOption];
  // Paper with a printed letterhead has the title picture, the logo and the address already.
  const bool letterhead = options[kLetterheadOption];
  const std::string& name = object.Name;
  if (name == "APPLICATION_TYPE") {
    // Any application kind other than 1 or 2 leaves the template text.
    if (state.ApplicationKind == 1) object.Text = form.Text("Fan_Application_Name");
    if (state.ApplicationKind == 2) object.Text = form.Text("Pump_Application_Name");
  } else if (name == "MAIN_LOGO") {
    object.Visible = options[kShowTitleOption] && !letterhead;
  } else if (name == "COMPANY_INFO_FIELD") {
    object.Text = ReportLines(state.Options.CompanyInfo);
    object.Visible = !letterhead;
  } else if (name == "PREPBY_INFO_FIELD") {
    object.Text = ReportLines(state.Options.PreparedBy);
  } else if (name == "COMPANY_LOGO_FIELD") {
    // A file that does not load is left out when the report is laid out.
    object.PictureFile = state.Options.LogoFile;
    // The logo shows only with its option set, without a letterhead, and with a file name given.
    object.Visible = options[kCustomLogoOption] && !letterhead && !state.Options.LogoFile.empty();
  } else if (name == "CUSTOMER_INFO_FIELD") {
    // The customer lines are appended after the template's own text instead of replacing it.
    if (customerBlock) object.Text += CustomerBlock(form);
  } else if (name == "TO_Field" || name == "SHAPE2") {
    object.Visible = customerBlock;
  } else if (name == "TOTAL_POWER_SAVINGS_FIELD") {
    object.Text = FormatWholeMagnitude(state.Money.ComparisonKWh - state.Tables.Drive.AnnualEnergy,
                                       state.Separators);
  } else if (name == "SYSTEM_LIMIT_LABEL") {
    // The footnote explains the "*" of either column.
    object.Visible = !form.Text("SurgeLabel").empty() || !form.Text("SurgeLabel2").empty();
  } else if (name == "LOW_SPEED_LABEL") {
    object.Text = form.Text("ERROR_LABEL");
    object.Visible = form.IsVisible("ERROR_LABEL");
  } else if (name == "CD_MOTOR_POWER_FIELD") {
    // The incentive total beneath is the incentive per power unit times the motor power.
    object.Text = "X" + form.Text("A105") + " " + form.Text("A105Ext");
  } else if (name.rfind("ANUD_F00", 0) == 0 && name.size() == 9) {
    // Takes the last character as the item, so "ANUD_F003" gives 3. A character outside 1 to 4
    // leaves the object unchanged.
    const int item = name.back() - '0';
    if (item >= 1 && item <= 4) {
      // The drive's annual items 1 to 4 take A 136–139, after the currency symbol and a blank.
      object.Text = std::string(std::string_view(state.Units.CurrencySymbol)) + " " +
                    form.Text(Numbered("A", 135 + item));
    }
  }
}

}  // namespace

// Empty texts give no line. A title is printed only in front of a non-empty person and is dropped
// without one.
std::string CustomerBlock(const FormTexts& form) {
  std::string block;
  const auto line = [&](const std::string& text) {
    if (!text.empty()) block += text + "\r";
  };
  line(form.Text("Companyfor"));
  const std::string person = form.Text("PREPFOR");
  if (!person.empty()) {
    const std::string title = form.Text("Titlefor");
    line(title.empty() ? person : title + " " + person);
  }
  line(form.Text("AddressFor"));
  line(form.Text("ZipFor"));
  line(form.Text("CountryFor"));
  const std::string telephone = form.Text("Telfor");
  const std::string fax = form.Text("Faxfor");
  // Telephone and fax share a line when both are given; otherwise whichever is given stands alone.
  if (!telephone.empty() && !fax.empty()) {
    line("Tel: " + telephone + " / " + "Fax: " + fax);
  } else if (!telephone.empty()) {
    line("Tel: " + telephone);
  } else if (!fax.empty()) {
    line("Fax: " + fax);
  }
  return block;
}

// The checked graphs are packed to the front in graph order. With G2 and G4 checked, slots 0 and 1
// hold their names and the other three stay "".
std::array<std::string, kReportGraphCount> GraphSlots(const FormTexts& form) {
  std::array<std::string, kReportGraphCount> slots;
  std::size_t next = 0;
  for (int graph = 1; graph <= kReportGraphCount; ++graph) {
    if (form.IsChecked(Numbered("G", graph))) {
      slots[next++] = Numbered("00", graph) + ".BMP";
    }
  }
  return slots;
}

void EnergyReportBeforePrint(ReportTemplateObject& object, ReportTemplate& report,
                             const AnalysisState& state, const FormTexts& form) {
  // Runs again for every object, which gives the same page choices each time because it reads only
  // the form.
  DecidePages(report, form);
  // This only ever hides an object. The fills below do not touch Visible, except for pictures and
  // FillSpecial.
  if (InCostComparison(object.Name) && !DrivePriced(state, form)) object.Visible = false;
  const auto& rules = Rules();
  if (const auto rule = rules.find(object.Name); rule != rules.end()) {
    object.Text = Joined(form, rule->second);
    return;
  }
  if (FillBandEnergy(object, form) || FillSystemData(object, state, form) ||
      FillPicture(object, state, form)) {
    return;
  }
  FillSpecial(object, state, form);
}

// Objects are visited in page order and then object order. CompareBaselines is evaluated once,
// after the walk.
void FillEnergyReport(ReportTemplate& report, const AnalysisState& state, const FormTexts& form,
                      const TranslationTable& messages) {
  for (auto& page : report.Pages) {
    for (auto& object : page.Objects) EnergyReportBeforePrint(object, report, state, form);
  }
  // The box's CO2 lines follow the same drive price test that hides the cost comparison.
  FillSavingsCo2(report, state, DrivePriced(state, form));
  FillAllMethodsPage(report, state, form, CompareBaselines(state, form, messages));
}

}  // namespace kavro
