#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

namespace kavro {

// The program asks for its components by the names its forms give them. A name that finds no
// component of the kind asked for is a slip of the program, never of the user: debug builds
// stop with the name, release builds warn and carry on without the component, and the tests
// install a handler that fails the running test.
using MissingComponentHandler = std::function<void(std::string_view name, std::string_view kind)>;

// Installs `handler` and returns the one it replaces.
MissingComponentHandler SetMissingComponentHandler(MissingComponentHandler handler);

// Hands a name that found no component of `kind` (a class name such as "QAbstractButton") to
// the handler.
void ReportMissingComponent(std::string_view name, std::string_view kind);

// The child of `root` called `name` as a T; nullptr, reported, when there is none.
template <typename T>
T* FindComponent(const QObject& root, const QString& name) {
  T* found = root.findChild<T*>(name);
  if (found == nullptr) ReportMissingComponent(name.toStdString(), T::staticMetaObject.className());
  return found;
}

}  // namespace kavro
