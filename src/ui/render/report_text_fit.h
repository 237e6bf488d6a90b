#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>

#include "render/prepared_report.h"

namespace kavro {

// Texts are measured and drawn at ten times their pixel height so that widths keep their
// fractions on every device; one such text pixel is this many millimetres.
inline constexpr double kReportTextScale = 10.0;
inline constexpr double kMmPerTextPixel = 25.4 / 96.0 / kReportTextScale;

// The report's font ("Arial", as the PDF embeds it) of a text object, in text pixels.
QFont ReportTextFont(const PreparedObject& text);

// Width in mm of one line in a text object's font.
double ReportTextWidthMm(const PreparedObject& text, const QString& line);

// The part of the sheet texts may use: inside the margins, in mm.
QRectF PrintableArea(const PreparedReport& report);

// A text object as it is drawn: its box kept inside the printable area, and its lines, each
// no wider than the box and no more than the box holds.
struct FittedText {
  QRectF Rect;
  QStringList Lines;
};

// Nothing vanishes without a sign: a line that had to be shortened keeps its start and ends
// with "…", and so does the last line that fits when more follow. A block that wraps is
// wrapped at words while all of it fits its height; otherwise each of its lines stays one line.
FittedText FitReportText(const PreparedObject& text, const QRectF& printable);

}  // namespace kavro
