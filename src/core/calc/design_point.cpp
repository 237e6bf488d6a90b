/*
 * Fills in the one design-point quantity that the checked option S1..S4 picks, from the other
 * three, using flow × head = K × efficiency × shaft power with K from PowerConstant. It then seeds
 * the advanced curve fields from the design point. CheckedOption chooses the quantity,
 * ReadDesignPoint reads all four fields in internal units, and ComputeQuantity writes the result
 * back. ComputeWithHead orders the work so that a computed head is written before the head is
 * tested. Both entry points catch ArithmeticFault, so a failed step leaves the fields already
 * written as they are.
 */
#include "calc/design_point.h"

#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/field_values.h"
#include "model/form_texts.h"

namespace kavro {

namespace {

enum class ComputedQuantity { None, Flow, Efficiency, ShaftPower, Head };

// The first checked option wins, in the order S1..S4; with none checked, nothing is computed.
ComputedQuantity CheckedOption(const FormTexts& form) {
  if (form.IsChecked("S1")) return ComputedQuantity::Flow;
  if (form.IsChecked("S2")) return ComputedQuantity::Efficiency;
  if (form.IsChecked("S3")) return ComputedQuantity::ShaftPower;
  if (form.IsChecked("S4")) return ComputedQuantity::Head;
  return ComputedQuantity::None;
}

// The design point in internal units; efficiency as a fraction.
struct DesignPoint {
  double Head;
  double Flow;
  double Efficiency;
  double ShaftPower;
};

DesignPoint ReadDesignPoint(const AnalysisState& state, const FormTexts& form) {
  // The efficiency field holds a percentage and becomes a fraction here, so 75 becomes 0.75.
  return {ReadHead(state, form, "A120"), ReadFlow(state, form, "A175"),
          ReadValue(state, form, "A174") / 100.0, ReadPower(state, form, "A122")};
}

void ComputeQuantity(const AnalysisState& state, FormTexts& form, ComputedQuantity quantity) {
  const DesignPoint point = ReadDesignPoint(state, form);
  const double k = PowerConstant(state);
  switch (quantity) {
    case ComputedQuantity::Flow: {
      const double flow = Divide(k * point.Efficiency * point.ShaftPower, point.Head);
      // The flow is rounded as it will be shown at two decimals before it is written.
      WriteFlow(state, form, "A175", RoundedAsShown(state, flow, 2), 2);
      break;
    }
    case ComputedQuantity::Efficiency: {
      // With no shaft power, the efficiency is set to 100 percent instead of dividing by zero.
      const double percent = point.ShaftPower <= 0.0
                                 ? 100.0
                                 : Divide(point.Flow * point.Head, k * point.ShaftPower) * 100.0;
      WriteValue(state, form, "A174", percent, 1);
      break;
    }
    case ComputedQuantity::ShaftPower: {
      double power = Divide(point.Flow * point.Head, k * point.Efficiency);
      // When the power unit setting is 1, the result is multiplied by kKilowattPerHorsepower
      // before it is written. The flow and head go through their own writers instead.
      if (state.Units.PowerUnit == 1) power *= kKilowattPerHorsepower;
      WriteValue(state, form, "A122", power, 2);
      break;
    }
    case ComputedQuantity::Head: {
      // A flow of zero or less gives a head of 0, which then fails the head test in
      // ComputeWithHead.
      const double head =
          point.Flow <= 0.0 ? 0.0 : Divide(k * point.Efficiency * point.ShaftPower, point.Flow);
      WriteHead(state, form, "A120", head, 2);
      break;
    }
    case ComputedQuantity::None: break;
  }
}

// The advanced curve fields from the design point as the step-2 fields show it.
void SetAdvancedDefaults(const AnalysisState& state, FormTexts& form) {
  // These are the values as the fields show them, not internal units. For example, head 50, flow
  // 100 and efficiency 80 give A155 60, A156 50, A146 64, A151 50, and A154 and A159 both 200.
  const double head = ReadValue(state, form, "A120");
  const double flow = ReadValue(state, form, "A175");
  const double efficiency = ReadValue(state, form, "A174");
  WriteValue(state, form, "A155", 1.2 * head, 2);
  WriteValue(state, form, "A156", head, 2);
  WriteValue(state, form, "A157", 0.0, 2);
  WriteValue(state, form, "A144", efficiency, 1);
  WriteValue(state, form, "A145", efficiency, 1);
  WriteValue(state, form, "A146", 0.8 * efficiency, 1);
  WriteValue(state, form, "A149", flow, 2);
  WriteValue(state, form, "A150", flow, 2);
  WriteValue(state, form, "A151", flow / 2.0, 2);
  WriteValue(state, form, "A154", 2.0 * flow, 2);
  WriteValue(state, form, "A158", 0.0, 2);
  WriteValue(state, form, "A159", 2.0 * flow, 2);
}

}  // namespace

namespace {

// The checked option's quantity; false when there is no design head to work from (a computed
// head is the one the test sees; the other quantities need a head). Throws ArithmeticFault.
bool ComputeWithHead(const AnalysisState& state, FormTexts& form) {
  const ComputedQuantity quantity = CheckedOption(form);
  // A computed head is written first, so the test below sees the new head and not the old one.
  if (quantity == ComputedQuantity::Head) ComputeQuantity(state, form, quantity);
  // Without a positive head, no other quantity is computed and no defaults are set.
  if (ReadHead(state, form, "A120") <= 0.0) return false;
  if (quantity != ComputedQuantity::Head) ComputeQuantity(state, form, quantity);
  return true;
}

}  // namespace

void CompleteDesignPoint(const AnalysisState& state, FormTexts& form) {
  try {
    // The advanced defaults are written only when ComputeWithHead found a positive head and
    // computed the quantity.
    if (ComputeWithHead(state, form)) SetAdvancedDefaults(state, form);
  } catch (const ArithmeticFault&) {
    // Silently: the fields written so far keep their text.
  }
}

void ComputeCheckedQuantity(const AnalysisState& state, FormTexts& form) {
  try {
    // The result is not used: this entry point never writes the advanced defaults.
    ComputeWithHead(state, form);
  } catch (const ArithmeticFault&) {
    // The field keeps the file's value.
  }
}

}  // namespace kavro
