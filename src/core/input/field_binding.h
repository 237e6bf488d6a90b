#pragma once

#include <string>
#include <string_view>

namespace kavro {

struct AnalysisState;
class FormTexts;

// What a fill or store does with one field and its parameter entry.
enum class FieldMode {
  Defaults = 0,  // text := the entry's default
  Store = 1,     // the entry's value := the field's value
  Values = 2,    // text := the entry's value
};

// The parameter number of a numeric field: "A1nn" is parameter nn, the duty-panel copies
// "A101A".."A103A" belong to 1..3; 0 for any other name.
int ParameterNumberOfField(std::string_view field);

// True for fields written without grouping and with "." as decimal point (hours per day,
// weeks per year and the duty-cycle fields).
bool IsPlainField(int parameterNumber);

// The text of `value` as field `parameterNumber` shows it, with its entry's decimals.
std::string FieldText(const AnalysisState& state, int parameterNumber, double value);

// Fills or stores one field (INITIALIZE_EDIT, INITIALIZE_EDIT3, INITIALIZE_EDIT4). A field
// without a registered parameter is a configuration error and stops the program.
void InitializeEdit(AnalysisState& state, FormTexts& form, std::string_view field, FieldMode mode);

// Every numeric field; the duty-panel copies then take the texts of A101..A103.
void set_fields(AnalysisState& state, FormTexts& form, FieldMode mode);
// The defaults of a new analysis: the design data the user must give are left empty.
void set_fieldsA(AnalysisState& state, FormTexts& form);
// The step-2 defaults of its "Restore Default Values" button.
void set_fields2(AnalysisState& state, FormTexts& form);
// The step-4 cost fields A131..A143.
void set_fields3(AnalysisState& state, FormTexts& form, FieldMode mode);
// The duty-cycle and two-speed fields.
void set_fields4(AnalysisState& state, FormTexts& form, FieldMode mode);

}  // namespace kavro
