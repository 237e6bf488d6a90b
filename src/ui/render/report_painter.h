#pragma once

#include <QRectF>
#include <QString>

#include "render/prepared_report.h"

class QPainter;
class QPrinter;

namespace kavro {

// Draws one prepared page; the painter's device has `dotsPerMm` dots per millimetre and its
// origin at the sheet's top-left corner. Texts stay inside `printable` (mm on the sheet).
void PaintReportPage(QPainter& painter, const PreparedPage& page, const QRectF& printable,
                     double dotsPerMm);

// Every page of the report on the printer (one sheet each), sized for the report's paper.
// False when the printer cannot be painted on.
bool PrintReport(const PreparedReport& report, QPrinter& printer);

// The report as a PDF document with its fonts embedded; the file appears only when complete.
bool WriteReportPdf(const PreparedReport& report, const QString& path, QString* error = nullptr);

}  // namespace kavro
