/*
 * Checks for a default printer and paints a chart widget onto one printed page.
 */
#include "render/chart_printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>

namespace kavro {

bool PrinterAvailable() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  return !printer.isNull() && !printer.printerName().isEmpty();
}

bool PaintChartPage(QWidget* chartView, QPrinter& printer) {
  if (chartView == nullptr || chartView->size().isEmpty()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = chartView->size();
  // The smaller ratio fits the whole view inside the printable area. For example, a 400x300 view
  // on a 4000x5000 page scales by 10 and fills 4000x3000.
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.scale(scale, scale);
  chartView->render(&painter);
  return painter.end();
}

}  // namespace kavro
