#pragma once

#include "workflow/recalculate.h"

namespace kavro {

struct AnalysisState;
class FormTexts;
class Feedback;
class TranslationTable;

// Everything an event handler of the analysis works with: the shared state, the window's
// components, the user's messages, the main window's message table and the charts.
struct AnalysisWindow {
  AnalysisState& state;
  FormTexts& form;
  Feedback& feedback;
  const TranslationTable& messages;
  RecalculationView& view;

  void Recalculate() { kavro::Recalculate(state, form, feedback, messages, view); }
};

}  // namespace kavro
