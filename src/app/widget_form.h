#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include "input/form_texts.h"

namespace kavro {

// FormTexts over real widgets, found by objectName below a root widget: the text of line
// edits, labels, buttons and group boxes; the checked state of check boxes and radio
// buttons. The name table is built once; a name without a widget reads as empty and unchecked
// and ignores writes.
class WidgetForm : public FormTexts {
 public:
  explicit WidgetForm(QWidget* root);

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

  QWidget* Find(std::string_view name) const;

 private:
  QHash<QString, QPointer<QWidget>> byName_;
};

}  // namespace kavro
