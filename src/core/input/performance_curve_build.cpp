/*
 * Builds the performance curve of a pump or fan from the advanced curve panel and keeps that
 * panel's derived fields in step with it. BuildPerformanceCurve reads the system values, then the
 * design point and efficiency, then the two extra curve points, normalises all six to the design
 * point and fits the curve, all into state.Curve. Each step relies on curve fields set by earlier
 * ones, above all DesignFlow. An ArithmeticFault in that chain marks the calculation failed.
 * UpdateDesignPointMemory and ApplyCurveDependentDefaults share the last-seen texts that decide
 * when dependent defaults are rewritten.
 */
#include "input/performance_curve_build.h"

#include <array>
#include <string>

#include "i18n/translation_table.h"
#include "input/curve_note.h"
#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/curve_fit.h"
#include "model/field_values.h"
#include "model/form_texts.h"
#include "model/number_format.h"

namespace kavro {

namespace {

// Stands in for a zero fan design flow so the later divisions by DesignFlow get a nonzero divisor.
constexpr double kZeroFanFlowReplacement = 0.0001;

bool IsPump(const AnalysisState& state) { return ActiveApplication(state) == Application::Pump; }

// Step-2 values and the curve range; an end flow below the start flow is corrected.
void ReadSystemValues(AnalysisState& state, FormTexts& form, Feedback& feedback) {
  PerformanceCurve& curve = state.Curve;
  curve.DesignHead = ReadHead(state, form, "A120");
  curve.StaticSetpointHead = ReadHead(state, form, "A121");
  curve.RemovedPressureDrop = ReadHead(state, form, "A123");
  curve.DesignLimitFlow = ReadFlow(state, form, "A158");
  curve.CurveEndFlow = ReadFlow(state, form, "A159");
  // Example: with limit 60 and end 50, a pump gets A158 "50" and a fan "0", and in both cases the
  // curve limit becomes 50.
  if (curve.CurveEndFlow < curve.DesignLimitFlow) {
    feedback.ShowMessage(IsPump(state) ? "IDS_27" : "IDS_25", MessageKind::Information);
    form.SetText("A158", IsPump(state) ? form.Text("A159") : std::string("0"));
    curve.DesignLimitFlow = curve.CurveEndFlow;
  }
  curve.ShaftPower = ReadPower(state, form, "A122");
}

// The flow at which the shaft power and head give `efficiency`, as A149 shows it.
void SetDesignFlowFromEfficiency(AnalysisState& state, FormTexts& form, double efficiency) {
  PerformanceCurve& curve = state.Curve;
  // Example: a power constant times shaft power of 1000, a head of 10 and an efficiency of 0.8
  // give a flow of 80.
  const double flow =
      Divide(PowerConstant(state) * efficiency * curve.ShaftPower, curve.DesignHead);
  // Rounding as shown keeps the curve value equal to the text A149 then holds.
  curve.DesignFlow = RoundedAsShown(state, flow, 2);
  WriteFlow(state, form, "A149", curve.DesignFlow, 2);
}

// The design flow is entered and the efficiency follows; it may not exceed the peak.
void DesignPointFromFlow(AnalysisState& state, FormTexts& form, const TranslationTable& messages) {
  PerformanceCurve& curve = state.Curve;
  curve.DesignFlow = ReadFlow(state, form, "A149");
  // With A144 editable the efficiency is derived from the flow; otherwise it comes from A174 as a
  // percent.
  double efficiency = form.IsEnabled("A144")
                          ? Divide(curve.DesignFlow, Divide(PowerConstant(state) * curve.ShaftPower,
                                                            curve.DesignHead))
                          : ReadValue(state, form, "A174") / 100.0;
  // Capped at 100 % before the peak comparison.
  if (efficiency > 1.0) efficiency = 1.0;
  curve.PeakEfficiency = ReadValue(state, form, "A145") / 100.0;
  // Rounded to the one decimal A144 shows, so the peak comparison uses the displayed value.
  efficiency = RoundedAsShown(state, 100.0 * efficiency, 1) / 100.0;
  // Example: flow 90 with a full-efficiency flow of 100 gives 0.9. A peak of 0.85 caps it to 0.85
  // and moves the design flow back to 85.
  if (efficiency > curve.PeakEfficiency) {
    efficiency = curve.PeakEfficiency;
    ShowCurveNote(form, messages.LookUpText(IsPump(state) ? "IDS_28" : "IDS_26"));
    SetDesignFlowFromEfficiency(state, form, efficiency);
  } else {
    ShowCurveNote(form, "");
  }
  WriteValue(state, form, "A144", 100.0 * efficiency, 1);
  // Read back from the field so DesignEfficiency matches the written text exactly.
  curve.DesignEfficiency = ReadValue(state, form, "A144") / 100.0;
}

void DesignPointAndEfficiency(AnalysisState& state, FormTexts& form,
                              const TranslationTable& messages) {
  PerformanceCurve& curve = state.Curve;
  if (form.IsChecked("LOCKA144")) {
    curve.DesignEfficiency = ReadValue(state, form, "A144") / 100.0;
    // With the efficiency locked, the flow follows it, but only while A153 is editable.
    if (form.IsEnabled("A153")) SetDesignFlowFromEfficiency(state, form, curve.DesignEfficiency);
  } else {
    DesignPointFromFlow(state, form, messages);
  }
  const double percent = 100.0 * curve.DesignEfficiency;
  // Example: a design efficiency of 0.8 writes 80.0 to A147 and 72.0 to A148.
  WriteValue(state, form, "A147", percent, 1);
  WriteValue(state, form, "A148", 0.9 * percent, 1);
  // Read here because the locked branch does not read the peak.
  curve.PeakEfficiency = ReadValue(state, form, "A145") / 100.0;
  curve.AdditionalPointEfficiency = ReadValue(state, form, "A146") / 100.0;
}

void CurvePoints(AnalysisState& state, FormTexts& form) {
  PerformanceCurve& curve = state.Curve;
  // The curve's middle point is the design point, so its head is the design head and its flow is
  // the design flow written to A153.
  curve.DesignPointHead = curve.DesignHead;
  curve.CurvePoint1Flow = ReadFlow(state, form, "A152");
  WriteFlow(state, form, "A153", curve.DesignFlow, 2);
  curve.CurvePoint2Flow = ReadFlow(state, form, "A154");
  curve.CurvePoint1Head = ReadHead(state, form, "A155");
  WriteHead(state, form, "A156", curve.DesignPointHead, 2);
  curve.CurvePoint2Head = ReadHead(state, form, "A157");
}

std::string PercentLabel(const AnalysisState& state, double fraction) {
  // Whole percent with the user's separators.
  return FormatGroupedNumber(100.0 * fraction, 0, state.Separators) + "%";
}

void Normalise(AnalysisState& state, FormTexts& form) {
  PerformanceCurve& curve = state.Curve;
  // Heads are divided by the design head and flows by the design flow. The design point's own flow
  // ratio is set to 1.0 directly.
  const std::array<double, 6> points{
      Divide(curve.CurvePoint1Head, curve.DesignHead),
      Divide(curve.DesignPointHead, curve.DesignHead),
      Divide(curve.CurvePoint2Head, curve.DesignHead),
      Divide(curve.CurvePoint1Flow, curve.DesignFlow),
      1.0,
      Divide(curve.CurvePoint2Flow, curve.DesignFlow),
  };
  curve.NormalisedCurvePoints = points;
  constexpr std::array<const char*, 6> kLabels{"H1", "H2", "H3", "Q1", "Q2", "Q3"};
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    // Example: a point-1 head of 12 over a design head of 10 shows as "120%" in H1.
    form.SetText(kLabels[i], PercentLabel(state, points[i]));
  }
}

}  // namespace

bool BuildPerformanceCurve(AnalysisState& state, FormTexts& form, Feedback& feedback,
                           const TranslationTable& messages) {
  PerformanceCurve& curve = state.Curve;
  try {
    ReadSystemValues(state, form, feedback);
    DesignPointAndEfficiency(state, form, messages);
    // A pump keeps a zero design flow.
    if (!IsPump(state) && curve.DesignFlow == 0.0) curve.DesignFlow = kZeroFanFlowReplacement;
    curve.DesignLimitFraction = Divide(curve.DesignLimitFlow, curve.DesignFlow);
    curve.PeakEfficiencyFlow = ReadFlow(state, form, "A150");
    curve.AdditionalPointFlow = ReadFlow(state, form, "A151");
    // CurvePoints and Normalise need the final DesignFlow, so they run after the fan replacement.
    CurvePoints(state, form);
    Normalise(state, form);
    // FitCurve receives the curve with every field above set, plus the HORIZ choice.
    FitCurve(curve, form.IsChecked("HORIZ"));
  } catch (const ArithmeticFault&) {
    // Fields written before the fault keep their texts; only the flag and false report the
    // failure.
    state.CalculationFailed = true;
    return false;
  }
  return true;
}

void RestoreAdvancedDefaults(AnalysisState& state, FormTexts& form) {
  // A150 and A151 get defaults only with S1 checked or with none of S2..S4 checked.
  const bool flowComputed = form.IsChecked("S1") ||
                            !(form.IsChecked("S2") || form.IsChecked("S3") || form.IsChecked("S4"));
  for (const char* field : {"A145", "A146", "A147", "A148"}) {
    InitializeEdit(state, form, field, FieldMode::Defaults);
  }
  if (flowComputed) {
    for (const char* field : {"A150", "A151"})
      InitializeEdit(state, form, field, FieldMode::Defaults);
  }
  for (const char* field : {"A155", "A156", "A157"}) {
    InitializeEdit(state, form, field, FieldMode::Defaults);
  }
  ShowCurveNote(form, "");
}

void DeriveDefaultCurvePoints(const AnalysisState& state, FormTexts& form) {
  // Order matters: A159 copies the new A154 text, and A151 halves the new A150. Example: A153 50
  // and A149 50 give A154 and A159 100, A150 50 and A151 25, and A120 10 gives A155 12.
  WriteValue(state, form, "A154", 2.0 * ReadValue(state, form, "A153"), 2);
  form.SetText("A159", form.Text("A154"));
  form.SetText("A150", form.Text("A149"));
  WriteValue(state, form, "A151", 0.5 * ReadValue(state, form, "A150"), 2);
  WriteValue(state, form, "A155", 1.2 * ReadValue(state, form, "A120"), 2);
}

void UpdateDesignPointMemory(AnalysisState& state, const FormTexts& form) {
  PerformanceCurve& curve = state.Curve;
  // The order of DesignPointMemory: shaft power, design head, design efficiency, design flow.
  constexpr std::array<const char*, 4> kFields{"A122", "A120", "A174", "A175"};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const double value = ReadValue(state, form, kFields[i]);
    // Values equal to the remembered ones are skipped.
    if (value == curve.DesignPointMemory[i]) continue;
    curve.DesignPointMemory[i] = value;
    // This function only sets the flag.
    curve.DesignPointChanged = true;
    // Clearing the last texts makes the next ApplyCurveDependentDefaults rewrite A146 or A151 even
    // when the peak text itself is unchanged and non-empty.
    curve.LastPeakEfficiencyText.clear();
    curve.LastPeakFlowText.clear();
  }
}

void CopyDesignPointToSystemData(FormTexts& form) {
  // Copies texts, not values, so step 1 shows exactly what the curve panel shows.
  form.SetText("A174", form.Text("A144"));
  form.SetText("A175", form.Text("A149"));
}

void ApplyCurveDependentDefaults(AnalysisState& state, FormTexts& form, std::string_view field) {
  PerformanceCurve& curve = state.Curve;
  const std::string text = form.Text(field);
  // Only a text that differs from the last one applied triggers the default, so entering the same
  // peak again keeps an edited A146. Example: A145 "80.0" writes 64.0 to A146.
  if (field == "A145" && text != curve.LastPeakEfficiencyText) {
    curve.LastPeakEfficiencyText = text;
    WriteValue(state, form, "A146", 0.8 * ReadValue(state, form, "A145"), 1);
  } else if (field == "A150" && text != curve.LastPeakFlowText) {
    curve.LastPeakFlowText = text;
    WriteValue(state, form, "A151", 0.5 * ReadValue(state, form, "A150"), 2);
  }
}

}  // namespace kavro
