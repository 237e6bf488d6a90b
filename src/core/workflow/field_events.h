#pragma once

#include <string_view>

namespace kavro {

struct AnalysisState;
struct AnalysisWindow;

// Which key filter a field has.
enum class KeyFilter { None, A120KeyPress, A152KeyPress, QNUMKeyPress, QNUM1KeyPress };

// Which handler runs when the user leaves a field.
enum class ExitHandler { None, A120Exit, A109Exit, A172Exit, CheckRange, CheckRange2, A152Exit };

KeyFilter KeyFilterOf(std::string_view field);
ExitHandler ExitHandlerOf(std::string_view field);

// Whether `key` may reach `field`; QNUM1 marks the analysis modified on every key.
bool FieldKeyPress(AnalysisState& state, std::string_view field, char32_t key);

// Runs the exit handler of `field`.
void FieldExit(AnalysisWindow& w, std::string_view field);

// Whether a text change of `field` marks the analysis modified: the two-speed fields, the cost
// fields and their names, the customer fields and the project name of step 1.
bool ChangeMarksModified(std::string_view field);

}  // namespace kavro
