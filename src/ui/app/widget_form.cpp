/*
 * Implements FormTexts over Qt widgets addressed by objectName. The constructor builds byName_
 * once from the root and its named descendants, so a widget created later is never found. Each
 * entry is a QPointer, so a destroyed widget reads as missing. Every accessor goes through Find,
 * which reports a missing name. Text and SetText pick the widget's property by its type, and fall
 * back to the tab text when the widget is a tab page.
 */
#include "app/widget_form.h"

#include <QAbstractButton>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>

#include "platform/qt_colours.h"

namespace kavro {

namespace {

// What Text and SetText ask for: a widget that carries a text, or a page of a page control.
constexpr std::string_view kTextKind = "component with a text";

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The page control a page belongs to: a page's caption is its tab's text.
QTabWidget* TabsOf(QWidget* page) {
  // A tab page sits two levels below its QTabWidget, under the tab widget's internal page stack.
  QWidget* stack = page ? page->parentWidget() : nullptr;
  return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

}  // namespace

WidgetForm::WidgetForm(QWidget* root) {
  // The root is entered under its own name, even when that name is empty.
  byName_.insert(root->objectName(), root);
  for (QWidget* child : root->findChildren<QWidget*>()) {
    // QHash::insert replaces an existing key, so with duplicate names the widget that comes later
    // in findChildren's order wins.
    if (!child->objectName().isEmpty()) byName_.insert(child->objectName(), child);
  }
}

QWidget* WidgetForm::Lookup(std::string_view name) const {
  // value() returns a null QPointer for an unknown name, and a QPointer turns null once its widget
  // is destroyed; both cases give nullptr.
  return byName_.value(ToQString(name)).data();
}

QWidget* WidgetForm::Find(std::string_view name) const {
  QWidget* found = Lookup(name);
  if (found == nullptr) ReportMissingComponent(name, "QWidget");
  return found;
}

std::string WidgetForm::Text(std::string_view name) const {
  QWidget* widget = Find(name);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title().toStdString();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
    return memo->toPlainText().toStdString();
  }
  // This is reached only by a widget that is none of the text-carrying types above; a tab page
  // answers with its tab's text.
  if (QTabWidget* tabs = TabsOf(widget)) return tabs->tabText(tabs->indexOf(widget)).toStdString();
  // A null widget was already reported by Find, so only a widget found but holding no text is
  // reported here, under kTextKind.
  if (widget != nullptr) ReportMissingComponent(name, kTextKind);
  return {};
}

void WidgetForm::SetText(std::string_view name, const std::string& text) {
  QWidget* widget = Find(name);
  const QString value = QString::fromStdString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // The length limit is for typing: a value the program writes is shown whole.
    QVariant design = edit->property("designMaxLength");
    if (!design.isValid()) {
      design = edit->maxLength();
      edit->setProperty("designMaxLength", design);
    }
    edit->setMaxLength(std::max(design.toInt(), static_cast<int>(value.size())));
    edit->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(value);
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setTitle(value);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
    memo->setPlainText(value);
  } else if (QTabWidget* tabs = TabsOf(widget)) {
    tabs->setTabText(tabs->indexOf(widget), value);
  } else if (widget != nullptr) {
    ReportMissingComponent(name, kTextKind);
  }
}

bool WidgetForm::IsChecked(std::string_view name) const {
  // The typed Find also reports a widget that exists but is not a button, and returns nullptr for
  // it.
  auto* button = Find<QAbstractButton>(name);
  return button && button->isChecked();
}

void WidgetForm::SetChecked(std::string_view name, bool checked) {
  if (auto* button = Find<QAbstractButton>(name)) button->setChecked(checked);
}

bool WidgetForm::IsEnabled(std::string_view name) const {
  QWidget* widget = Find(name);
  return widget && widget->isEnabled();
}

void WidgetForm::SetEnabled(std::string_view name, bool enabled) {
  if (QWidget* widget = Find(name)) widget->setEnabled(enabled);
}

bool WidgetForm::IsVisible(std::string_view name) const {
  // The component's own flag, as the window would show it once its parents are shown.
  QWidget* widget = Find(name);
  // isVisible would be false while any parent is hidden; isHidden reads only this widget's own
  // flag.
  return widget && !widget->isHidden();
}

void WidgetForm::SetVisible(std::string_view name, bool visible) {
  if (QWidget* widget = Find(name)) widget->setVisible(visible);
}

void WidgetForm::SetTextColour(std::string_view name, Colour colour) {
  if (QWidget* widget = Find(name)) {
    QPalette palette = widget->palette();
    // Three roles are set, so that labels (WindowText), edit fields (Text) and buttons
    // (ButtonText) all take the colour.
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Text, ToQColor(colour));
    palette.setColor(QPalette::ButtonText, ToQColor(colour));
    widget->setPalette(palette);
  }
}

void WidgetForm::SetFieldColour(std::string_view name, Colour colour) {
  if (QWidget* widget = Find(name)) {
    QPalette palette = widget->palette();
    // Base is the background role of edit fields.
    palette.setColor(QPalette::Base, ToQColor(colour));
    widget->setPalette(palette);
  }
}

}  // namespace kavro
