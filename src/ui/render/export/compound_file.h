#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kavro {

struct CompoundStream {
  QString Name;
  QByteArray Data;
};

// A compound file (the OLE2 container of Office 97-2003 documents, version 3 with 512-byte
// sectors) holding the streams under the root storage. Each stream is padded to the 4096
// bytes from which a stream lives in the regular sectors, so no mini stream is needed.
QByteArray CompoundFile(std::vector<CompoundStream> streams);

}  // namespace kavro
