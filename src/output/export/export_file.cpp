/*
 * Writes export bytes through QSaveFile, which commits them to the path only at the end, and
 * reports any failure as a readable reason through an optional out-parameter.
 */
#include "output/export/export_file.h"

#include <QSaveFile>

namespace kavro {

bool ExportFailed(QString* error, const QString& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

bool SaveExportFile(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return ExportFailed(error,
                        QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()));
  }
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    // The reason is read before cancelWriting discards the temporary file.
    const QString reason = file.errorString();
    file.cancelWriting();
    return ExportFailed(error, QStringLiteral("Cannot write %1: %2").arg(path, reason));
  }
  return true;
}

}  // namespace kavro
