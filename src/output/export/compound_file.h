#pragma once

#include <QByteArray>
#include <QString>

namespace kavro {

// A compound file (the OLE2 container of Office 97-2003 documents, version 3 with 512-byte
// sectors) holding one stream under the root storage. The stream is padded to the 4096
// bytes from which a stream lives in the regular sectors, so no mini stream is needed.
QByteArray CompoundFile(const QString& streamName, QByteArray stream);

}  // namespace kavro
