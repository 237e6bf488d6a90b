#pragma once

#include <string>
#include <string_view>

namespace kavro {

struct AnalysisWindow;
struct FieldCorrection;
class TranslationTable;

// The note telling the user what the range rule did to a field: its caption, what was typed,
// what it became and the allowed range, in the window's language.
std::string FieldCorrectionNote(const TranslationTable& messages, const std::string& caption,
                                const FieldCorrection& correction);

// The range rule of a field left by the user, with a note beside the beep whenever the field
// now shows another number than the one typed.
void ApplyFieldRangeWithNote(AnalysisWindow& w, std::string_view field);

// Whether the step-2 data keep the user from going on. When they do, the field to fill or
// correct first gets the focus (the caller has the system data on show) and the user is told:
// `incompleteKey`'s message naming the missing field, or the inconsistency's own message.
bool ReportSystemDataFault(AnalysisWindow& w, std::string_view incompleteKey);

}  // namespace kavro
