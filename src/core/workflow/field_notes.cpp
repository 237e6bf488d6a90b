/*
 * Turns the range rule's corrections and the step-2 data faults into messages for the user. Filled
 * replaces numbered markers in a translated table text. FieldCorrectionNote picks that text by the
 * kind of correction and fills it with the caption, the typed value, the result and the range.
 * ApplyFieldRangeWithNote runs the range rule and shows the note beside the field only when a
 * correction comes back. ReportSystemDataFault looks for a missing field before an inconsistent
 * one and puts the focus on the first it finds.
 */
#include "workflow/field_notes.h"

#include "i18n/translation_table.h"
#include "input/field_captions.h"
#include "input/validation.h"
#include "model/concat.h"
#include "model/form_texts.h"
#include "workflow/analysis_window.h"

namespace kavro {

namespace {

// Replaces %1..%5 of a table text by the given values.
std::string Filled(std::string text, std::initializer_list<std::string_view> values) {
  // Markers are numbered from 1 in the order the values are given, so the first value replaces %1
  // and the fifth replaces %5.
  int number = 1;
  for (std::string_view value : values) {
    const std::string marker = Numbered("%", number++);
    // The search resumes after the inserted value, so a value that itself contains the marker is
    // not replaced again and the loop always ends.
    for (auto at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size())) {
      text.replace(at, marker.size(), value);
    }
  }
  return text;
}

// Maps each correction kind to its table key; a kind outside the switch falls back to the Limited
// text.
const char* KeyOf(CorrectionKind kind) {
  switch (kind) {
    case CorrectionKind::NotANumber: return "IDS_108";
    case CorrectionKind::Limited: return "IDS_106";
    case CorrectionKind::Rounded: return "IDS_107";
  }
  return "IDS_106";
}

}  // namespace

std::string FieldCorrectionNote(const TranslationTable& messages, const std::string& caption,
                                const FieldCorrection& correction) {
  return Filled(
      messages.LookUpText(KeyOf(correction.Kind)),
      {caption, correction.Typed, correction.Became, correction.Minimum, correction.Maximum});
}

void ApplyFieldRangeWithNote(AnalysisWindow& w, std::string_view field) {
  const auto correction = ApplyFieldRange(w.state, w.form, w.feedback, field);
  // An empty result means the field kept the number typed, so no note is shown.
  if (!correction) return;
  w.view.NoteField(
      field, FieldCorrectionNote(w.messages, FieldCaption(w.state, w.form, field), *correction));
}

bool ReportSystemDataFault(AnalysisWindow& w, std::string_view incompleteKey) {
  const std::string missing = FirstIncompleteField(w.state, w.form);
  if (!missing.empty()) {
    w.view.DrawAttention(missing);
    w.feedback.ShowMessageAbout(
        incompleteKey,
        Filled(w.messages.LookUpText("IDS_109"), {FieldCaption(w.state, w.form, missing)}),
        MessageKind::Information);
    return true;
  }
  // Only checked when nothing is missing, so a missing field always takes precedence over an
  // inconsistency.
  const std::string inconsistent = InconsistentSystemDataField(w.state, w.form);
  if (inconsistent.empty()) return false;
  w.view.DrawAttention(inconsistent);
  CheckSystemData(w.state, w.form, w.feedback, true);
  return true;
}

}  // namespace kavro
