#pragma once

#include <QByteArray>
#include <QString>

namespace kavro {

// Writes `bytes` to `path` through a new file renamed over it when whole, so a failure (a full
// disk, a path that is a device or a FIFO) leaves no half document and nothing replaced; on
// failure `error` (when given) gets the reason.
bool SaveExportFile(const QString& path, const QByteArray& bytes, QString* error);

// Sets `error` when it is given; returns false for the caller's convenience.
bool ExportFailed(QString* error, const QString& reason);

}  // namespace kavro
