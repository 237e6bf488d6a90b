/*
 * Watches the named line edits present under the root at construction. A key press that types one
 * character goes to the key filter with the field's object name, and it is swallowed when the
 * filter returns false. A focus-out not caused by window activation, a popup or the menu bar calls
 * the exit handler. All other events go on as usual.
 */
#include "app/field_event_filter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace kavro {

FieldEventFilter::FieldEventFilter(QWidget* root, KeyFilter keyFilter, ExitHandler exitHandler)
    : QObject(root), keyFilter_(std::move(keyFilter)), exitHandler_(std::move(exitHandler)) {
  for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
    // Unnamed edits are left alone, since both callbacks identify fields only by object name.
    if (!edit->objectName().isEmpty()) edit->installEventFilter(this);
  }
}

bool FieldEventFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // Only keys that type a character are filtered; moving between fields, confirming and
    // cursor keys pass.
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const QString text = keyEvent->text();
    // Editing shortcuts (select all, copy, paste, undo) type nothing and pass too.
    const bool shortcut = keyEvent->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool navigation = shortcut || keyEvent->key() == Qt::Key_Tab ||
                            keyEvent->key() == Qt::Key_Backtab ||
                            keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter ||
                            keyEvent->key() == Qt::Key_Escape;
    // One UTF-16 unit, or a surrogate pair, is one typed character and is passed as its code
    // point; empty or longer texts pass unfiltered.
    if (!navigation && (text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate()))) {
      const char32_t key = text.toUcs4().value(0);
      if (!keyFilter_(watched->objectName(), key)) return true;
    }
  } else if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason) {
      exitHandler_(watched->objectName());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kavro
