#pragma once

#include <QByteArray>

#include "render/prepared_report.h"

namespace kavro {

// The "\005SummaryInformation" stream of an Excel 97-2003 file: the document's title and
// author, as the PDF of the same report carries them.
QByteArray XlsSummaryInformation(const PreparedReport& report);

}  // namespace kavro
