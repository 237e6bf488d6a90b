/*
 * Binds the FileDialogs hooks to Qt's static file dialogs and the system print setup. It also
 * opens files with the desktop's associated application and converts filter strings of the message
 * tables into Qt's filter syntax.
 */
#include "app/file_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QStringList>
#include <QUrl>

namespace kavro {

FileDialogs SystemFileDialogs() {
  return {
      [](QWidget* parent, const QString& filter, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, {}, folder, filter);
      },
      [](QWidget* parent, const QString& filter, const QString& proposed) {
        // The program asks its own question before replacing a file.
        return QFileDialog::getSaveFileName(parent, {}, proposed, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
      },
      [](QWidget* parent, const QString& title, const QString& filter, const QString& proposed) {
        return QFileDialog::getSaveFileName(parent, title, proposed, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
      },
      SystemPrintSetupDialog(),
  };
}

void OpenWithDesktop(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

// Parts alternate between a description and a pattern list, and an odd trailing part is dropped.
// For example, "Logs (*.CSV)|*.CSV;*.TXT|" gives "Logs (*.CSV *.csv *.TXT *.txt)".
QString DialogFilter(const QString& tableFilter) {
  const QStringList parts = tableFilter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype bracket = description.indexOf(QLatin1Char('('));
    // A bracket at position 0 keeps the description whole.
    if (bracket > 0) description = description.left(bracket).trimmed();
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      patterns << pattern << pattern.toLower();
    }
    // A pattern that is already lower case would otherwise appear twice.
    patterns.removeDuplicates();
    filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace kavro
