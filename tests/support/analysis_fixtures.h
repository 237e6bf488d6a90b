#pragma once

#include <memory>

#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/parameter_tables.h"

namespace kavro::test {

// A new analysis as the window holds it after the user typed the design data: US units (in. wg
// or ft, cfm or gpm, HP), the parameter defaults in every field, "." and "," separators, the design
// flow computed (S1), the advanced curve fields at the defaults the design point gives, a
// horizontal curve with the flow lock, the 4 pole/8 pole two-speed motor and constant volume as
// baseline.
struct AnalysisFixture {
  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  FormTextMap form;

  explicit AnalysisFixture(Application application) {
    AnalysisState& s = *state;
    s.Separators = NumberSeparators{".", ","};
    s.Units.PumpHeadUnit = 1;  // ft wg, the pump's internal unit
    BuildParameterList(s, true);
    ResetForNewAnalysis(s, application, "Test");
    set_fields(s, form, FieldMode::Defaults);
    const bool fan = application == Application::Fan;
    // Fan: 4 in. wg, 50 HP, 86 % -> 68,391.50 cfm. Pump: 100 ft, 30 HP, 75 % -> 891.00 gpm.
    const char* head = fan ? "4.00" : "100.00";
    const char* flow = fan ? "68,391.50" : "891.00";
    const char* twiceFlow = fan ? "136,783.00" : "1,782.00";
    const char* halfFlow = fan ? "34,195.75" : "445.50";
    const char* efficiency = fan ? "86.0" : "75.0";
    Set({{"A120", head},
         {"A121", fan ? "0.80" : "40.00"},
         {"A123", fan ? "0.40" : "10.00"},
         {"A122", fan ? "50.00" : "30.00"},
         {"A105", fan ? "60.00" : "40.00"},
         {"A125", fan ? "60.00" : "40.00"},
         {"A104", "0.10"},
         {"A109", "5,000"},
         {"A174", efficiency},
         {"A175", flow},
         {"A144", efficiency},
         {"A145", efficiency},
         {"A146", fan ? "68.8" : "60.0"},
         {"A149", flow},
         {"A150", flow},
         {"A151", halfFlow},
         {"A152", "0.00"},
         {"A153", flow},
         {"A154", twiceFlow},
         {"A155", fan ? "4.80" : "120.00"},
         {"A156", head},
         {"A157", "0.00"},
         {"A158", "0.00"},
         {"A159", twiceFlow}});
    form.SetChecked("S1", true);
    form.SetChecked("HORIZ", true);
    form.SetChecked("LOCKA149", true);
    form.SetEnabled("A144", false);
    form.SetEnabled("A153", false);
    form.SetEnabled("A156", false);
    form.SetChecked("SELECTION_MTR_02", true);
    form.SetChecked("R1", true);
  }

  void Set(std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [field, text] : texts) form.SetText(field, text);
  }
};

}  // namespace kavro::test
