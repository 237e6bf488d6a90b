/*
 * Marks line edits for the user and moves the focus within wizard pages. A note goes to the status
 * bar and temporarily replaces a field's tool tip, and attention adds a red frame. Both keep their
 * state in dynamic properties on the field. Both are undone through a single-shot textEdited
 * connection, so the first user edit restores the tip or clears the frame, while a programmatic
 * setText does not.
 */
#include "app/field_attention.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>

namespace kavro {

namespace {

// Dynamic property names: the tool tip a field had before its first note, and whether the red
// frame is on.
constexpr const char* kOwnToolTip = "kavroOwnToolTip";
constexpr const char* kAttention = "kavroAttention";

// Puts the field's own tool tip back once the user types into it again.
void RestoreToolTipOnEdit(QLineEdit* field) {
  QObject::connect(
      field, &QLineEdit::textEdited, field,
      [field] { field->setToolTip(field->property(kOwnToolTip).toString()); },
      Qt::SingleShotConnection);
}

bool IsInput(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
         qobject_cast<const QRadioButton*>(widget);
}

bool Reachable(const QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

}  // namespace

void ShowFieldNote(QStatusBar& statusBar, QLineEdit* field, const QString& text) {
  statusBar.showMessage(text, kFieldNoteMilliseconds);
  if (field == nullptr) return;
  // The field's own tool tip is saved only once, so a second note before an edit is never stored
  // as the field's own tip.
  if (!field->property(kOwnToolTip).isValid()) field->setProperty(kOwnToolTip, field->toolTip());
  field->setToolTip(text);
  RestoreToolTipOnEdit(field);
}

void DrawAttentionTo(QLineEdit& field) {
  field.setFocus(Qt::OtherFocusReason);
  field.selectAll();
  // An already framed field gets no second single-shot connection.
  if (HasAttention(field)) return;
  field.setProperty(kAttention, true);
  field.setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid rgb(200, 0, 0); }"));
  QLineEdit* edited = &field;
  QObject::connect(
      &field, &QLineEdit::textEdited, &field,
      [edited] {
        edited->setProperty(kAttention, false);
        edited->setStyleSheet(QString());
      },
      Qt::SingleShotConnection);
}

bool HasAttention(const QLineEdit& field) { return field.property(kAttention).toBool(); }

void FocusFirstInput(QWidget& page) {
  const QWidget* focused = QApplication::focusWidget();
  // When the focus already sits on a visible input of this page, it is left there.
  if (focused != nullptr && page.isAncestorOf(focused) && IsInput(focused) &&
      focused->isVisible()) {
    return;
  }
  // The tab order of the page is the order the user reads it in.
  QWidget* button = nullptr;
  // Walks the focus chain once around, from the page back to itself. Widgets outside the page,
  // hidden, disabled or without tab focus are skipped.
  for (QWidget* widget = page.nextInFocusChain(); widget != &page;
       widget = widget->nextInFocusChain()) {
    if (!page.isAncestorOf(widget) || !Reachable(widget)) continue;
    if (IsInput(widget)) {
      widget->setFocus(Qt::TabFocusReason);
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
      return;
    }
    // A step without inputs offers its way on; never its Close button.
    const QString name = widget->objectName();
    // The first button not named CloseStep… is remembered, and a later GoForwardButton… replaces
    // it unless a GoForward button is already held. For example, the chain Back, GoForwardButton2,
    // GoForwardButton3 ends on GoForwardButton2.
    if (qobject_cast<QAbstractButton*>(widget) && !name.startsWith(QLatin1String("CloseStep")) &&
        (button == nullptr || name.startsWith(QLatin1String("GoForwardButton")))) {
      if (button == nullptr || !button->objectName().startsWith(QLatin1String("GoForward"))) {
        button = widget;
      }
    }
  }
  if (button != nullptr) button->setFocus(Qt::TabFocusReason);
}

}  // namespace kavro
