#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kavro {

// Colours the logic gives texts (the font) and fields (the background).
enum class Colour { Black, Red, Blue, White, LightGrey };

// The window as the analysis logic sees it: texts of fields and captions by component name
// ("A120", "POWERD100", "NOTE2"), the checked state of check boxes and radio buttons ("S1",
// "HORIZ", "R3"), and enabled and visible states. The desktop program implements it over its
// widgets; tests and the batch modes use FormTextMap.
class FormTexts {
 public:
  virtual ~FormTexts() = default;
  virtual std::string Text(std::string_view name) const = 0;
  virtual void SetText(std::string_view name, const std::string& text) = 0;
  virtual bool IsChecked(std::string_view name) const = 0;
  virtual void SetChecked(std::string_view name, bool checked) = 0;
  virtual bool IsEnabled(std::string_view name) const = 0;
  virtual void SetEnabled(std::string_view name, bool enabled) = 0;
  virtual bool IsVisible(std::string_view name) const = 0;
  virtual void SetVisible(std::string_view name, bool visible) = 0;
  virtual void SetTextColour(std::string_view name, Colour colour) = 0;
  virtual void SetFieldColour(std::string_view name, Colour colour) = 0;
};

// Shows or hides several components at once.
void SetVisible(FormTexts& form, std::initializer_list<const char*> names, bool visible);

// The plain system data Step2, with the duty-cycle, curve and enlarged-curve panels closed.
void ShowPlainSystemData(FormTexts& form);

// Kinds of message box the logic asks for.
enum class MessageKind { Information, Warning, Error, Confirmation, Plain };

// Button sets of a message box, and the button the user pressed.
enum class Buttons { Ok, YesNo, YesNoCancel, YesCancel, YesAbort, OkCancel };
enum class Answer { Ok, Yes, No, Cancel, Abort };

// What the logic tells and asks the user: messages of the main window's table by key, and the
// beep of the range rule.
class Feedback {
 public:
  virtual ~Feedback() = default;
  // A box with an OK button.
  virtual void ShowMessage(std::string_view key, MessageKind kind) = 0;
  virtual Answer Ask(std::string_view key, MessageKind kind, Buttons buttons) = 0;
  virtual void Beep() = 0;
  // Boxes whose text is given whole: messages put together from several pieces or from another
  // table than the main window's (the analysis file's). Without an override the text travels
  // as the key, which suits recording feedback; a window that looks keys up overrides both.
  virtual void ShowText(std::string_view text, MessageKind kind) { ShowMessage(text, kind); }
  virtual Answer AskText(std::string_view text, MessageKind kind, Buttons buttons) {
    return Ask(text, kind, buttons);
  }
  // A message of the table followed by a detail of this case (the field it is about). Without
  // an override the message is shown alone.
  virtual void ShowMessageAbout(std::string_view key, std::string_view detail, MessageKind kind) {
    (void)detail;
    ShowMessage(key, kind);
  }
};

// Form texts held in memory. Components never set are empty, unchecked, enabled and visible.
// Checking a radio button does not uncheck its group.
class FormTextMap : public FormTexts {
 public:
  std::string Text(std::string_view name) const override;
  void SetText(std::string_view name, const std::string& text) override;
  bool IsChecked(std::string_view name) const override;
  void SetChecked(std::string_view name, bool checked) override;
  bool IsEnabled(std::string_view name) const override;
  void SetEnabled(std::string_view name, bool enabled) override;
  bool IsVisible(std::string_view name) const override;
  void SetVisible(std::string_view name, bool visible) override;
  void SetTextColour(std::string_view name, Colour colour) override;
  void SetFieldColour(std::string_view name, Colour colour) override;
  // Black text and white fields until set.
  Colour TextColour(std::string_view name) const;
  Colour FieldColour(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::set<std::string, std::less<>> checked_;
  std::set<std::string, std::less<>> disabled_;
  std::set<std::string, std::less<>> hidden_;
  std::map<std::string, Colour, std::less<>> textColours_;
  std::map<std::string, Colour, std::less<>> fieldColours_;
};

}  // namespace kavro
