#pragma once

class QPrinter;
class QWidget;

namespace kavro {

// The current printer has a name and a device set-up; any failure counts as no printer.
bool PrinterAvailable();

// Draws the chart view on one page of `printer`, scaled to the page and keeping its shape;
// false when the printer cannot be opened.
bool PaintChartPage(QWidget* chartView, QPrinter& printer);

}  // namespace kavro
