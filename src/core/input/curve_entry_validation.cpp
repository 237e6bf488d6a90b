/*
 * Checks the advanced curve panel's flow, pressure and efficiency entries in a fixed order and
 * stops at the first broken rule. CurveEntryCheck holds references to the analysis state, form,
 * feedback sink and message table for one run. Run clears the note, copies the design flow into
 * the curve's design point and corrects a curve end below the design flow. It then checks the
 * curve points and, only if they pass, the efficiencies. Each failure goes through Fail, which
 * writes the looked-up note and optionally a box, and some failures also rewrite fields before
 * returning false.
 */
#include "input/curve_entry_validation.h"

#include <string_view>

#include "i18n/translation_table.h"
#include "input/curve_note.h"
#include "model/analysis_state.h"
#include "model/arithmetic.h"
#include "model/field_values.h"
#include "model/form_texts.h"

namespace kavro {

namespace {

class CurveEntryCheck {
 public:
  CurveEntryCheck(AnalysisState& state, FormTexts& form, Feedback& feedback,
                  const TranslationTable& messages, bool showMessages)
      : state_(state),
        form_(form),
        feedback_(feedback),
        messages_(messages),
        showMessages_(showMessages) {}

  bool Run() {
    ShowCurveNote(form_, "");
    // The curve's design-point flow is made equal to the design flow before any rule reads it.
    form_.SetText("A153", form_.Text("A149"));
    ResetEndPointBelowDesignFlow();
    // With any curve flow blank there is nothing to compare, and the entries count as valid.
    if (Empty("A152") || Empty("A153") || Empty("A154")) return true;
    return CurvePointsValid() && EfficienciesValid();
  }

 private:
  bool Empty(std::string_view field) const { return form_.Text(field).empty(); }
  double Value(std::string_view field) const { return ReadValue(state_, form_, field); }
  bool Checked(std::string_view name) const { return form_.IsChecked(name); }

  // The box is optional, but Fail always writes the note line.
  void ShowBox(std::string_view key) {
    if (showMessages_) feedback_.ShowMessage(key, MessageKind::Information);
  }

  bool Fail(std::string_view key) {
    ShowCurveNote(form_, messages_.LookUpText(key));
    ShowBox(key);
    return false;
  }

  // Efficiency fields are shown with one decimal once a check has looked at them.
  void Rewrite(std::string_view field) { WriteValue(state_, form_, field, Value(field), 1); }

  // The flow the shaft power would move at 100 % efficiency: K x shaft power / design head.
  double FlowAtFullEfficiency() const {
    return Divide(PowerConstant(state_) * ReadPower(state_, form_, "A122"),
                  state_.Curve.DesignHead);
  }

  // A curve end below the design flow would cut the curve off before the design point.
  void ResetEndPointBelowDesignFlow() {
    // The negated comparison leaves equal values alone. Example: A149 50 and A159 40 give A159 100
    // and A158 "0". This box is shown even when showMessages is false.
    if (!(ReadValueSingle(state_, form_, "A159") < ReadValueSingle(state_, form_, "A149"))) return;
    feedback_.ShowMessage("IDS_10", MessageKind::Information);
    WriteValue(state_, form_, "A159", 2.0 * Value("A149"), 2);
    form_.SetText("A158", "0");
  }

  // With HORIZ, point 1 must lie left of the design point. Equal flows need equal pressures, yet
  // the design and point-2 flows may never be equal. A point at a higher flow than the design
  // point needs a lower pressure, one at a lower flow a higher pressure. The first broken rule's
  // message is the one shown.
  bool CurvePointsValid() {
    const double q1 = Value("A152"), qd = Value("A153"), q2 = Value("A154");
    const double p1 = Value("A155"), pd = Value("A156"), p2 = Value("A157");
    if (Checked("HORIZ") && q1 >= qd) return Fail("IDS_60");
    if (q1 == qd && p1 != pd) return Fail("IDS_61");
    if (q1 == q2 && p1 != p2) return Fail("IDS_62");
    if (qd == q2 && pd != p2) return Fail("IDS_63");
    if (qd == q2) return Fail("IDS_64");
    if (q1 > qd && p1 >= pd) return Fail("IDS_65");
    if (q2 > qd && p2 >= pd) return Fail("IDS_66");
    if (q1 < qd && p1 <= pd) return Fail("IDS_67");
    if (q2 < qd && p2 <= pd) return Fail("IDS_68");
    return true;
  }

  bool EfficienciesValid() {
    const double qde = Value("A149"), qpk = Value("A150"), qa = Value("A151");
    double ed = Value("A144");
    const double epk = Value("A145"), ea = Value("A146");
    const bool flowLocked = Checked("LOCKA149");
    if (flowLocked && qde == qpk && ed != epk) return Fail("IDS_69");
    if (flowLocked && qde != qpk && ed > epk) return DesignEfficiencyAbovePeak(epk);

    const bool efficiencyTyped = form_.IsEnabled("A144");
    const double full = FlowAtFullEfficiency();
    // implied is a fraction: the design flow over the full-efficiency flow when A144 is editable,
    // otherwise A174 read as a percent. Example: design flow 80 and full-efficiency flow 100 give
    // 0.8, so implied2 is 80.0.
    const double implied =
        efficiencyTyped ? Divide(ReadFlow(state_, form_, "A149"), full) : Value("A174") / 100.0;
    // A non-positive full-efficiency flow makes the fraction 1.0, which passes the over-100 % rule
    // below.
    const double implied1 = full > 0.0 ? implied : 1.0;
    const double implied2 = RoundedAsShown(state_, 100.0 * implied, 1);
    if (!efficiencyTyped) ed = Value("A174");

    // Example: implied2 80.0 against a peak of 75 fails and writes 80.0 into A144.
    if (flowLocked && implied2 > epk) {
      Fail("IDS_71");
      WriteValue(state_, form_, "A144", implied2, 1);
      return false;
    }
    if (flowLocked && implied1 > 1.0) {
      Fail("IDS_72");
      WriteValue(state_, form_, "A144", 100.0 * implied1, 1);
      return false;
    }
    // Only a box, and only with showMessages. The note line stays as Run cleared it.
    if (qa == qpk && ea != epk) {
      ShowBox("IDS_73");
      return false;
    }
    // The additional-point efficiency must lie between half the peak and the peak. Example with a
    // peak of 80: 85 fails with IDS_74, and 30 fails with IDS_75 because 40 > 30.
    if (ea > epk || epk / 2.0 > ea) {
      Fail(ea > epk ? "IDS_74" : "IDS_75");
      Rewrite("A146");
      Rewrite("A145");
      return false;
    }
    if (Checked("LOCKA144") && ed > epk) {
      Fail("IDS_76");
      Rewrite("A144");
      Rewrite("A145");
      // The design flow is derived back from the typed efficiency as the full-efficiency flow
      // times ed percent, rounded as shown to two decimals.
      const double flow = RoundedAsShown(state_, FlowAtFullEfficiency() * (ed / 100.0), 2);
      WriteFlow(state_, form_, "A149", flow, 2);
      return false;
    }
    return true;
  }

  // The typed design efficiency lies above the peak: show the efficiency the design flow
  // implies instead, and accept it when that one stays within the peak.
  bool DesignEfficiencyAbovePeak(double epk) {
    // The A144 text written by Rewrite is replaced at once by the implied percent. The result
    // reports whether that percent, not the typed one, stays within the peak.
    Fail("IDS_70");
    Rewrite("A144");
    Rewrite("A145");
    const double percent = 100.0 * Divide(ReadFlow(state_, form_, "A149"), FlowAtFullEfficiency());
    WriteValue(state_, form_, "A144", percent, 1);
    return percent <= epk;
  }

  AnalysisState& state_;
  FormTexts& form_;
  Feedback& feedback_;
  const TranslationTable& messages_;
  bool showMessages_;
};

}  // namespace

bool ValidateCurveEntries(AnalysisState& state, FormTexts& form, Feedback& feedback,
                          const TranslationTable& messages, bool showMessages) {
  try {
    // An ArithmeticFault during the run gives false with no note of its own. Fields already
    // rewritten keep their new texts.
    return CurveEntryCheck(state, form, feedback, messages, showMessages).Run();
  } catch (const ArithmeticFault&) {
    return false;
  }
}

}  // namespace kavro
