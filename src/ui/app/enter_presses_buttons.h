#pragma once

#include <QObject>

class QWidget;

namespace kavro {

// Enter and Return on a focused button below `root` press it, as Space does. Line edits and
// dialogs keep their own use of the keys.
class EnterPressesButtons : public QObject {
 public:
  explicit EnterPressesButtons(QWidget* root);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kavro
