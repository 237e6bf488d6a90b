/*
 * Keeps each component's state in name-keyed maps and sets with transparent comparison, so lookups
 * by string_view need no copy. Enabled and visible are stored inverted, as the disabled and hidden
 * sets. That way an unknown name reads as enabled and visible, and the sets hold only the
 * exceptions.
 */
#include "model/form_texts.h"

namespace kavro {

namespace {
// Inserts or erases so that the set holds exactly the names for which the flag is true. Adding a
// present name or removing an absent one changes nothing.
void SetMember(std::set<std::string, std::less<>>& set, std::string_view name, bool member) {
  if (member) {
    set.emplace(name);
  } else if (const auto found = set.find(name); found != set.end()) {
    set.erase(found);
  }
}
}  // namespace

void SetVisible(FormTexts& form, std::initializer_list<const char*> names, bool visible) {
  for (const char* name : names) form.SetVisible(name, visible);
}

void ShowPlainSystemData(FormTexts& form) {
  // The panels are hidden through the interface, so every FormTexts implementation receives the
  // same calls.
  SetVisible(form, {"DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"}, false);
  form.SetVisible("Step2", true);
}

std::string FormTextMap::Text(std::string_view name) const {
  const auto found = texts_.find(name);
  // A name that was never set reads as empty text rather than an error, and ParseFieldText turns
  // that into 0.
  return found == texts_.end() ? std::string() : found->second;
}

void FormTextMap::SetText(std::string_view name, const std::string& text) {
  texts_.insert_or_assign(std::string(name), text);
}

bool FormTextMap::IsChecked(std::string_view name) const { return checked_.contains(name); }

void FormTextMap::SetChecked(std::string_view name, bool checked) {
  SetMember(checked_, name, checked);
}

bool FormTextMap::IsEnabled(std::string_view name) const { return !disabled_.contains(name); }

void FormTextMap::SetEnabled(std::string_view name, bool enabled) {
  SetMember(disabled_, name, !enabled);
}

bool FormTextMap::IsVisible(std::string_view name) const { return !hidden_.contains(name); }

void FormTextMap::SetVisible(std::string_view name, bool visible) {
  SetMember(hidden_, name, !visible);
}

void FormTextMap::SetTextColour(std::string_view name, Colour colour) {
  textColours_.insert_or_assign(std::string(name), colour);
}

void FormTextMap::SetFieldColour(std::string_view name, Colour colour) {
  fieldColours_.insert_or_assign(std::string(name), colour);
}

Colour FormTextMap::TextColour(std::string_view name) const {
  const auto found = textColours_.find(name);
  return found == textColours_.end() ? Colour::Black : found->second;
}

Colour FormTextMap::FieldColour(std::string_view name) const {
  const auto found = fieldColours_.find(name);
  return found == fieldColours_.end() ? Colour::White : found->second;
}

}  // namespace kavro
