/*
 * Dispatches field events by the parameter number that ParameterNumberOfField gives for each
 * field, where 0 means the field has no number. KeyFilterOf and ExitHandlerOf pick the handler
 * from number ranges, and FieldKeyPress and FieldExit run it. ChangeMarksModified decides which
 * text changes set the analysis's modified flag.
 */
#include "workflow/field_events.h"

#include <algorithm>
#include <array>
#include <string>

#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "workflow/advanced_panel.h"
#include "workflow/analysis_window.h"
#include "workflow/field_handlers.h"

namespace kavro {

namespace {

bool InRange(int number, int first, int last) { return number >= first && number <= last; }

// A five-character name ending in 'A', such as "A101A".
bool IsDutyPanelCopy(std::string_view field) { return field.size() == 5 && field.back() == 'A'; }

constexpr std::array<std::string_view, 21> kModifyingNames{
    "PREPFOR",      "Titlefor",     "Companyfor",   "AddressFor",   "AddressFor2",  "ZipFor",
    "CountryFor",   "Telfor",       "Faxfor",       "EmailFor",     "QNUM1",        "OTHER1_INI_C",
    "OTHER1_INI_D", "OTHER2_INI_C", "OTHER2_INI_D", "OTHER1_ANU_C", "OTHER1_ANU_D", "OTHER2_ANU_C",
    "OTHER2_ANU_D", "OTHER3_ANU_C", "OTHER3_ANU_D"};

}  // namespace

KeyFilter KeyFilterOf(std::string_view field) {
  // The project-name fields are matched by name before any number test.
  if (field == "QNUM") return KeyFilter::QNUMKeyPress;
  if (field == "QNUM1") return KeyFilter::QNUM1KeyPress;
  const int number = ParameterNumberOfField(field);
  // Unnumbered fields and fields 26..43 accept any key.
  if (number == 0 || InRange(number, 26, 43)) return KeyFilter::None;
  // Panel copies are tested before the ranges; only the copy numbered 2 is filtered.
  if (IsDutyPanelCopy(field)) return number == 2 ? KeyFilter::A120KeyPress : KeyFilter::None;
  if (InRange(number, 44, 59)) return KeyFilter::A152KeyPress;
  return KeyFilter::A120KeyPress;
}

ExitHandler ExitHandlerOf(std::string_view field) {
  const int number = ParameterNumberOfField(field);
  if (number == 0) return ExitHandler::None;
  // Checked before the ranges, so "A101A" takes CheckRange even though its number matches a step-2
  // field.
  if (IsDutyPanelCopy(field)) return number == 2 ? ExitHandler::A120Exit : ExitHandler::CheckRange;
  if (number <= 3 || InRange(number, 10, 19) || InRange(number, 60, 69)) {
    return ExitHandler::CheckRange;
  }
  if (number == 9) return ExitHandler::A109Exit;
  if (InRange(number, 26, 43)) return ExitHandler::CheckRange2;
  // Fields 47 and 48 have no exit handler; the rest of 44..59 recalculate the curve.
  if (InRange(number, 44, 59))
    return InRange(number, 47, 48) ? ExitHandler::None : ExitHandler::A152Exit;
  if (number == 72 || number == 73 || number == 76) return ExitHandler::A172Exit;
  // Every other number, for example 5 or 20..25, falls through to A120Exit.
  return ExitHandler::A120Exit;
}

bool FieldKeyPress(AnalysisState& state, std::string_view field, char32_t key) {
  switch (KeyFilterOf(field)) {
    case KeyFilter::A120KeyPress: return A120KeyPress(state, key);
    case KeyFilter::A152KeyPress: return A152KeyPress(state, key);
    case KeyFilter::QNUMKeyPress: return QNUMKeyPress(key);
    // The modified flag is set for every key, including one the filter then rejects.
    case KeyFilter::QNUM1KeyPress: state.AnalysisModified = true; return QNUMKeyPress(key);
    case KeyFilter::None: break;
  }
  // Fields without a filter accept every key.
  return true;
}

void FieldExit(AnalysisWindow& w, std::string_view field) {
  switch (ExitHandlerOf(field)) {
    case ExitHandler::A120Exit: A120Exit(w, field); break;
    case ExitHandler::A109Exit: A109Exit(w); break;
    case ExitHandler::A172Exit: A172Exit(w, field); break;
    case ExitHandler::CheckRange: CheckRange(w, field); break;
    case ExitHandler::CheckRange2: CheckRange2(w, field); break;
    case ExitHandler::A152Exit: A152Exit(w, field); break;
    case ExitHandler::None: break;
  }
}

bool ChangeMarksModified(std::string_view field) {
  const int number = ParameterNumberOfField(field);
  // Panel copies are excluded from the number ranges but are still looked up among the names
  // below.
  if (!IsDutyPanelCopy(field) &&
      (InRange(number, 26, 43) || InRange(number, 70, 73) || number == 76)) {
    return true;
  }
  return std::find(kModifyingNames.begin(), kModifyingNames.end(), field) != kModifyingNames.end();
}

}  // namespace kavro
