/*
 * Writes export bytes to disk through WriteWholeFile and turns a failed write into a false return,
 * with a message naming the path and the reason.
 */
#include "render/export/export_file.h"

#include <string_view>

#include "storage/whole_file.h"

namespace kavro {

bool ExportFailed(QString* error, const QString& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

bool SaveExportFile(const QString& path, const QByteArray& bytes, QString* error) {
  const WriteOutcome outcome =
      WriteWholeFile(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
  if (outcome.Ok()) return true;
  // The reason is decoded with the local 8-bit encoding.
  return ExportFailed(
      error, QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(outcome.Reason().c_str())));
}

}  // namespace kavro
