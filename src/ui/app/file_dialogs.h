#pragma once

#include <QString>
#include <functional>

#include "render/print_dialog.h"

class QWidget;

namespace kavro {

// The open and save dialogs of analysis files and reports, and the print dialog; tests answer
// them from a script.
struct FileDialogs {
  // A chosen path, or empty when the user cancels.
  std::function<QString(QWidget* parent, const QString& filter, const QString& folder)> OpenFile;
  std::function<QString(QWidget* parent, const QString& filter, const QString& proposed)> SaveFile;
  // The save dialog of a report export, with its own title.
  std::function<QString(QWidget* parent, const QString& title, const QString& filter,
                        const QString& proposed)>
      SaveExport;
  // The print dialog of the report and of single charts.
  PrintSetupDialog PrintSetup;
};

FileDialogs SystemFileDialogs();

// Opens a document with the application the desktop associates with its type.
void OpenWithDesktop(const QString& path);

// A filter of the message tables ("Kavro Tallowin Files (*.SVX;*.DAD)|*.SVX;*.DAD|") as Qt's
// dialogs take it ("Kavro Tallowin Files (*.SVX *.DAD *.svx *.dad)").
QString DialogFilter(const QString& tableFilter);

}  // namespace kavro
