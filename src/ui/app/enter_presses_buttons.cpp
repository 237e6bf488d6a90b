/*
 * Turns a plain Enter or Return key press on an enabled button into a click and consumes the
 * event. The filter is installed only on the buttons that exist below the root when it is
 * constructed.
 */
#include "app/enter_presses_buttons.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace kavro {

EnterPressesButtons::EnterPressesButtons(QWidget* root) : QObject(root) {
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    button->installEventFilter(this);
  }
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // The keypad modifier is masked off, so keypad Enter counts as plain; Shift+Enter or Ctrl+Enter
  // pass through unchanged.
  const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!enter || !plain || button == nullptr || !button->isEnabled()) {
    return QObject::eventFilter(watched, event);
  }
  button->click();
  return true;
}

}  // namespace kavro
