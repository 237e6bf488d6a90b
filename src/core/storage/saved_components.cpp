/*
 * Decides whether a window component's value belongs in the analysis file. A component qualifies
 * when it has a parameter number, or when its name appears in one of three name lists.
 */
#include "storage/saved_components.h"

#include <algorithm>
#include <array>

#include "input/field_binding.h"
#include "storage/analysis_file_fields.h"

namespace kavro {

namespace {

// clang-format off
constexpr std::array<std::string_view, 17> kSavedChoices{
    "S1", "S2", "S3", "S4", "HORIZ", "LOCKA149", "LOCKA144", "R1", "R2", "R3", "R4", "R5",
    "SELECTION_MTR_01", "SELECTION_MTR_02", "SELECTION_MTR_03", "QNUM", "QNUM1"};
// clang-format on

template <typename Names>
bool Contains(const Names& names, std::string_view name) {
  // A linear, exact, case-sensitive comparison over the list.
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool IsSavedComponent(std::string_view name) {
  // A nonzero parameter number marks a parameter field; only when it is zero are the three lists
  // searched.
  return ParameterNumberOfField(name) != 0 || Contains(kSavedChoices, name) ||
         Contains(kCustomerInfoFields, name) || Contains(kCostItemFields, name);
}

}  // namespace kavro
