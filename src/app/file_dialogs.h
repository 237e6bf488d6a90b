#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kavro {

// The open and save dialogs of analysis files; tests answer them from a script.
struct FileDialogs {
  // A chosen path, or empty when the user cancels.
  std::function<QString(QWidget* parent, const QString& filter, const QString& folder)> OpenFile;
  std::function<QString(QWidget* parent, const QString& filter, const QString& proposed)> SaveFile;
};

FileDialogs SystemFileDialogs();

// A filter of the message tables ("Kavro Tallowin Files (*.SVX;*.DAD)|*.SVX;*.DAD|") as Qt's
// dialogs take it ("Kavro Tallowin Files (*.SVX *.DAD *.svx *.dad)").
QString DialogFilter(const QString& tableFilter);

}  // namespace kavro
