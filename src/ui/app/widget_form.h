#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

#include "app/component_lookup.h"
#include "model/form_texts.h"

namespace kavro {

// FormTexts over real widgets, found by objectName below a root widget: the text of line
// edits, labels, buttons and group boxes; the checked state of check boxes and radio
// buttons. The name table is built once. A name without a widget is reported as missing (see
// component_lookup.h); where the report lets the program go on, it reads as empty and unchecked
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

  // The widget of that name; nullptr, reported, when there is none.
  QWidget* Find(std::string_view name) const;
  // The widget of that name as a T; nullptr, reported, when there is none or it is no T.
  template <typename T>
  T* Find(std::string_view name) const {
    auto* found = qobject_cast<T*>(Lookup(name));
    if (found == nullptr) ReportMissingComponent(name, T::staticMetaObject.className());
    return found;
  }

 private:
  QWidget* Lookup(std::string_view name) const;

  QHash<QString, QPointer<QWidget>> byName_;
};

}  // namespace kavro
