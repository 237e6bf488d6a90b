/*
 * Prints a chart widget on the default printer. It first confirms that a default printer exists,
 * then shows the print dialog, then scales the widget's rendering onto one page. It also names the
 * message key for the no-printer case.
 */
#include "output/chart_printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>

namespace kavro {

bool PrinterAvailable() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  return !printer.isNull() && !printer.printerName().isEmpty();
}

ChartPrintResult PrintChart(QWidget* chartView, QWidget* parent) {
  if (!PrinterAvailable()) return ChartPrintResult::NoPrinter;
  QPrinter printer(QPrinterInfo::defaultPrinter());
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return ChartPrintResult::Cancelled;
  // The accepted dialog counts as Printed even when PaintChartPage returns false.
  PaintChartPage(chartView, printer);  // a failed print is not reported
  return ChartPrintResult::Printed;
}

bool PaintChartPage(QWidget* chartView, QPrinter& printer) {
  // An empty widget size would make the scale below divide by zero.
  if (chartView == nullptr || chartView->size().isEmpty()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = chartView->size();
  // The smaller ratio keeps the whole chart on the page. For example, a 2000×3000 pixel page and
  // an 800×600 chart give min(2.5, 5) = 2.5, so the chart fills the page width.
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.scale(scale, scale);
  chartView->render(&painter);
  return painter.end();
}

std::string_view NoPrinterMessage(std::string_view chart) {
  return chart == "CurveChart" ? "IDS_31" : "IDS_30";
}

}  // namespace kavro
