#pragma once

#include <string_view>

namespace kavro {

struct AnalysisState;
class ParameterTable;
class FormTexts;
class Feedback;
class TranslationTable;

// Selections only, into the unit selection when the file is complete; or also the parameter
// values into a table and the selections and texts into the window.
enum class ReadPass { Selections = 1, Values = 2 };

enum class FileReadResult {
  Loaded,
  Incomplete,  // a required section is missing; its message has been shown
  Aborted,     // the user stopped at a faulty line or value
};

// Reads an analysis file (".SVX", or an older ".DAD" with its "[UNITS]" section) from its
// bytes. Messages and questions go to `feedback` as whole texts put together from
// `fileMessages`, the translation holder's table. A file that fails or is aborted leaves the
// unit selection as it was; values already applied in pass 2 stay.
FileReadResult ReadAnalysisFile(std::string_view bytes, ReadPass pass, ParameterTable& table,
                                AnalysisState& state, FormTexts& form, Feedback& feedback,
                                const TranslationTable& fileMessages);

}  // namespace kavro
