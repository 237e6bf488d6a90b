#include "input/field_captions.h"

#include <array>
#include <string>

#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/form_texts.h"

namespace kavro {

namespace {

// A field whose caption is not its own label "<field>Label": the caption is `Outer`: `Inner`
// (a group and its row, a row and its column), or `Inner` alone. A row that is a text field is
// a cost item named by the user. Without `Inner` the field has no caption on the forms (it is
// hidden) and goes by its parameter's name.
struct CaptionSource {
  std::string_view Field;
  std::string_view Outer;
  std::string_view Inner;
};

constexpr std::array<CaptionSource, 39> kSources{{
    {"A101A", "", "A101ALabel"},
    {"A102A", "", "A102ALabel"},
    {"A103A", "", "A103ALabel"},
    {"A174", "", "Eff_Label_Step1"},
    {"A175", "", "Flow_Label_Step1"},
    {"A131", "InitialCostCompareGroup", "A131Label"},
    {"A132", "InitialCostCompareGroup", "A132Label"},
    {"A133", "InitialCostCompareGroup", "A133Label"},
    {"A134", "InitialCostCompareGroup", "OTHER1_INI_C"},
    {"A135", "InitialCostCompareGroup", "OTHER2_INI_C"},
    {"A126", "InitialCostDriveGroup", "A126Label"},
    {"A127", "InitialCostDriveGroup", "A127Label"},
    {"A128", "InitialCostDriveGroup", "A128Label"},
    {"A129", "InitialCostDriveGroup", "OTHER1_INI_D"},
    {"A130", "InitialCostDriveGroup", "OTHER2_INI_D"},
    {"A140", "AnnualCostCompareGroup", "A140Label"},
    {"A141", "AnnualCostCompareGroup", "OTHER1_ANU_C"},
    {"A142", "AnnualCostCompareGroup", "OTHER2_ANU_C"},
    {"A143", "AnnualCostCompareGroup", "OTHER3_ANU_C"},
    {"A136", "AnnualCostDriveGroup", "A136Label"},
    {"A137", "AnnualCostDriveGroup", "OTHER1_ANU_D"},
    {"A138", "AnnualCostDriveGroup", "OTHER2_ANU_D"},
    {"A139", "AnnualCostDriveGroup", "OTHER3_ANU_D"},
    {"A152", "Label20", "Label11"},
    {"A155", "Label20", "CurvePressure_Header"},
    {"A153", "CurveDesignPoint_Caption", "Label11"},
    {"A156", "CurveDesignPoint_Caption", "CurvePressure_Header"},
    {"A154", "Label10", "Label11"},
    {"A157", "Label10", "CurvePressure_Header"},
    {"A149", "EffDesignPoint_Caption", "EffFlow_Header"},
    {"A144", "EffDesignPoint_Caption", "EffPercent_Header"},
    {"A150", "A150Label", "EffFlow_Header"},
    {"A145", "A150Label", "EffPercent_Header"},
    {"A151", "A151Label", "EffFlow_Header"},
    {"A146", "A151Label", "EffPercent_Header"},
    {"A147", "", ""},
    {"A148", "", ""},
    {"A170", "MotorEfficiency_Caption", "A170Label"},
    {"A171", "MotorEfficiency_Caption", "A171Label"},
}};

// A caption as a name: without the mnemonic marker, the closing colon and outer blanks.
std::string AsName(std::string text) {
  std::erase(text, '&');
  while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string{} : text.substr(first);
}

// The caption of a row whose source is a text field: the user's cost-item name, or the
// field's placeholder when none is typed.
std::string RowCaption(const FormTexts& form, std::string_view row) {
  std::string text = AsName(form.Text(row));
  if (text.empty() && row.starts_with("OTHER")) text = AsName(form.Text("Other_Cost_Word"));
  return text;
}

// Duty-cycle rows: "Time" or "Flow" and the row's flow in percent.
std::string DutyCaption(const FormTexts& form, int parameter) {
  const bool time = parameter >= 10 && parameter <= 19;
  const int row = time ? parameter - 10 : parameter - 60;
  const std::string column = AsName(form.Text(time ? "DutyTime_Header" : "DutyFlow_Header"));
  const std::string flow = form.Text(Numbered("A1", 60 + row));
  const std::string box = AsName(form.Text("DutyCycle_Box"));
  if (column.empty()) return {};
  return Concat(box, box.empty() ? "" : ": ", column, " ", std::to_string(row + 1),
                time && !flow.empty() ? Concat(" (", flow, " %)") : "");
}

}  // namespace

std::string FieldCaption(const AnalysisState& state, const FormTexts& form,
                         std::string_view field) {
  const int parameter = ParameterNumberOfField(field);
  std::string caption;
  if (field.size() == 4 &&
      ((parameter >= 10 && parameter <= 19) || (parameter >= 60 && parameter <= 69))) {
    caption = DutyCaption(form, parameter);
  } else {
    std::string_view outer;
    std::string inner = std::string(field) + "Label";
    for (const CaptionSource& source : kSources) {
      if (source.Field == field) {
        outer = source.Outer;
        inner = std::string(source.Inner);
        break;
      }
    }
    if (!inner.empty()) caption = RowCaption(form, inner);
    const std::string outerName = outer.empty() ? std::string{} : AsName(form.Text(outer));
    if (!caption.empty() && !outerName.empty()) caption = outerName + ": " + caption;
  }
  if (!caption.empty()) return caption;
  if (parameter != 0 && state.ParameterList.Has(parameter)) {
    return state.ParameterList[parameter].Name.str();
  }
  return std::string(field);
}

}  // namespace kavro
