/*
 * Builds the parameter tables from definitions. RegisterParameter counts the parameter when asked,
 * checks its number and its definition, and fills the same entry, with Value set to the default,
 * into both ParameterList and StagingParameterList. Every failed check goes through
 * RaiseFatalError, which never returns, so filling happens only for definitions that pass every
 * check. Slots are optionals created on the first Allocate, so a redefinition overwrites the entry
 * in place.
 */
#include "model/parameter_list.h"

#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/fatal_error.h"

namespace kavro {

bool ParameterTable::Has(int number) const {
  // The range test comes first, so a number outside 1..300 reads as absent instead of indexing
  // past the array.
  return number >= 1 && number <= kParameterSlots && slots_[Index(number)].has_value();
}

ParameterEntry& ParameterTable::Allocate(int number) {
  auto& slot = slots_[Index(number)];
  // Only an empty slot is created. An existing entry is returned as it is, at the same address.
  if (!slot) slot.emplace();
  return *slot;
}

namespace {

// The number as shown in configuration messages: its first three characters.
std::string NumberText(int number) { return std::to_string(number).substr(0, 3); }

void CheckDefinition(const ParameterDefinition& d) {
  const std::string number = NumberText(d.Number);
  if (d.Minimum >= d.Maximum) RaiseFatalError("PARAMETER LIST ERROR MIN>=MAX LIST NO. :" + number);
  if (d.Resolution == 0.0F) RaiseFatalError("RANGE STEP LIST ERROR LIST NO. :" + number);
  // The zero test before this one only gives 0 its own message, since any value below 1 fails here
  // anyway.
  if (d.Resolution < 1.0F) RaiseFatalError("RANGE STEP LIST ERROR LIST < 1 NO. :" + number);
  if (d.Default < d.Minimum || d.Default > d.Maximum) {
    RaiseFatalError("DEFAULT VALUE VF not in Range LIST NO :" + number);
  }
  if (d.EditType < 0 || d.EditType > 2) RaiseFatalError("EDIT TYPE is not 0/1 LIST NO :" + number);
}

void Fill(ParameterEntry& entry, const ParameterDefinition& d) {
  entry.Number = static_cast<std::uint16_t>(d.Number);
  entry.TagLetter = d.TagLetter;
  entry.TagDigit = d.TagDigit;
  entry.FieldNumber = static_cast<std::uint16_t>(d.FieldNumber);
  entry.Name = d.Name;
  entry.UnitLabel = d.UnitLabel;
  entry.Value = d.Default;
  entry.Default = d.Default;
  entry.Minimum = d.Minimum;
  entry.Maximum = d.Maximum;
  entry.Resolution = d.Resolution;
  entry.EditType = static_cast<std::uint8_t>(d.EditType);
}

}  // namespace

void RegisterParameter(AnalysisState& state, const ParameterDefinition& definition, bool allocate) {
  // The count rises before the limit test, so the 301st counted registration stops the program.
  // Calls without allocate are never counted.
  if (allocate && ++state.ParameterCount > kParameterSlots) {
    RaiseFatalError("Maximum number of parameters exceeded !");
  }
  if (definition.Number < 1 || definition.Number > kParameterSlots) {
    RaiseFatalError("PARAMETER NUMBER OUT OF RANGE LIST NO. :" + NumberText(definition.Number));
  }
  CheckDefinition(definition);
  // A redefinition of a slot that was never allocated still gets its entries, so a field
  // bound to it later never reaches an empty slot.
  Fill(state.ParameterList.Allocate(definition.Number), definition);
  Fill(state.StagingParameterList.Allocate(definition.Number), definition);
}

std::string FieldNameOf(int number) {
  // Numbers 0 to 9 take the prefix "A10" and all others take "A1".
  return Numbered(number >= 0 && number < 10 ? "A10" : "A1", number);
}

int DecimalsForResolution(float resolution) {
  // Any resolution up to 1 gives 0 decimals. For example, 10 gives 1, 100 gives 2, and 5000 gives
  // 4.
  if (resolution <= 1.0F) return 0;
  if (resolution <= 10.0F) return 1;
  if (resolution <= 100.0F) return 2;
  if (resolution <= 1000.0F) return 3;
  return 4;
}

}  // namespace kavro
