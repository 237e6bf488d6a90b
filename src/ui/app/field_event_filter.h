#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kavro {

// Watches every named line edit below a root widget: keys typed into it pass the field's key
// filter first, and leaving it for another control of the window runs its exit handler. A
// focus change to another window (a message box, a dialog) is not an exit.
class FieldEventFilter : public QObject {
 public:
  using KeyFilter = std::function<bool(const QString& field, char32_t key)>;
  using ExitHandler = std::function<void(const QString& field)>;

  FieldEventFilter(QWidget* root, KeyFilter keyFilter, ExitHandler exitHandler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyFilter keyFilter_;
  ExitHandler exitHandler_;
};

}  // namespace kavro
