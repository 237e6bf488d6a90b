#pragma once

#include <string>
#include <string_view>

namespace kavro {

struct AnalysisState;
struct ParameterEntry;
class FormTexts;

// The analysis file of the open analysis, as the bytes to store: selections, units, project and
// customer texts from the window, one line per ParameterList value with "." decimals whatever
// the user's separators, CR LF line ends, texts in the Windows-1252 code page. `dateText` is
// today's date in the user's short date format; the file keeps it for people only. Store the
// fields into the ParameterList first (set_fields with FieldMode::Store).
std::string WriteAnalysisFile(const AnalysisState& state, const FormTexts& form,
                              std::string_view dateText);

// One parameter line: "P001=A1-01=24;" padded to the unit label column, the unit label padded
// to 7 characters, then the name. Decimals follow the resolution (1, 10, 100, 1000; any other
// gives 4).
std::string ParameterLine(const ParameterEntry& entry);

}  // namespace kavro
