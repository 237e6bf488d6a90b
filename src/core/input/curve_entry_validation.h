#pragma once

namespace kavro {

struct AnalysisState;
class FormTexts;
class Feedback;
class TranslationTable;

// Checks the entries of the advanced curve panel: the end point against the design flow (reset
// to twice the design flow, always with a box), then the three curve points and the three
// efficiency points. A failure puts its message into the note line and, when `showMessages`,
// into an information box; some failures also rewrite fields. `messages` is the main window's
// table, for the note texts. An arithmetic fault gives false without a message.
bool ValidateCurveEntries(AnalysisState& state, FormTexts& form, Feedback& feedback,
                          const TranslationTable& messages, bool showMessages);

}  // namespace kavro
