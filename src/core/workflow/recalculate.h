#pragma once

#include <string>
#include <string_view>

namespace kavro {

struct AnalysisState;
struct PerformanceCurveLines;
struct ControlCurveLines;
class FormTexts;
class Feedback;
class TranslationTable;

// What the analysis logic asks of the window beyond its components: charts, pages and notes.
class RecalculationView {
 public:
  virtual ~RecalculationView() = default;
  // Redraws the curve charts from freshly traced lines.
  virtual void DrawCurves(const PerformanceCurveLines& curve, const ControlCurveLines& control) = 0;
  // Puts the wizard back on the system-data step with the plain system data shown.
  virtual void ShowSystemDataStep() = 0;
  // Selects a page of the wizard (0 customer information .. 5 report) without its page-change
  // checks.
  virtual void ShowPage(int index) = 0;
  // Tells the user for a few seconds, without a box, what happened to a field's value.
  virtual void NoteField(std::string_view field, const std::string& text) = 0;
  // Puts the focus into a field the user has to fill or correct and marks it until edited.
  virtual void DrawAttention(std::string_view field) = 0;
};

// Traces the performance, surge and control lines (fixing DesignLimitHead) and hands them to
// the view; the hidden "Draw" button of the window.
void DrawIt(AnalysisState& state, FormTexts& form, Feedback& feedback, RecalculationView& view);

// Brings every derived value of the analysis up to date: design point and advanced defaults
// after a design change, curve, duty cycle, charts, method tables, energies and cost totals.
// Stops silently while the system data are incomplete; reports failure through
// CalculationFailed and the messages of its stages.
void Recalculate(AnalysisState& state, FormTexts& form, Feedback& feedback,
                 const TranslationTable& messages, RecalculationView& view);

}  // namespace kavro
