#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

namespace kavro {

// Runs an action when the watched widget is clicked with the left mouse button (charts that
// open a panel when clicked).
class ClickFilter : public QObject {
 public:
  ClickFilter(QObject* watched, std::function<void()> action)
      : QObject(watched), action_(std::move(action)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) action_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
};

}  // namespace kavro
