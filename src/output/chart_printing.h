#pragma once

#include <string_view>

class QPrinter;
class QWidget;

namespace kavro {

// The current printer has a name and a device set-up; any failure counts as no printer.
bool PrinterAvailable();

enum class ChartPrintResult { Printed, Cancelled, NoPrinter };

// Prints a chart view on one page after the printer set-up dialog over `parent`. Printing
// failures are ignored. With no printer the caller shows the message NoPrinterMessage names.
ChartPrintResult PrintChart(QWidget* chartView, QWidget* parent);

// Draws the chart view on one page of `printer`, scaled to the page and keeping its shape;
// false when the printer cannot be opened.
bool PaintChartPage(QWidget* chartView, QPrinter& printer);

// The message key shown when no printer is available: IDS_31 (the default printer) for the
// curve chart of the system data, IDS_30 (use "Printer Setup") for the others.
std::string_view NoPrinterMessage(std::string_view chart);

}  // namespace kavro
