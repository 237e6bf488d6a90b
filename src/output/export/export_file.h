#pragma once

#include <QByteArray>
#include <QString>

namespace kavro {

// Writes `bytes` to `path` through a temporary file renamed at the end, so a failure leaves no
// half document behind; on failure `error` (when given) gets the reason.
bool SaveExportFile(const QString& path, const QByteArray& bytes, QString* error);

// Sets `error` when it is given; returns false for the caller's convenience.
bool ExportFailed(QString* error, const QString& reason);

}  // namespace kavro
