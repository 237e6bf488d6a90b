/*
 * Draws prepared report pages with QPainter and sends them to a printer or to an in-memory PDF.
 * Object rectangles are in millimetres and are scaled to the device by a dots-per-millimetre
 * factor. Texts are first fitted into the printable area and then drawn in text pixels; pictures
 * are either stretched or fitted with their aspect ratio; frames and lines are one 96-dpi pixel
 * wide. The printer and the PDF both get a margin-free page of the report's paper size, so the
 * sheet's origin matches the prepared coordinates.
 */
#include "render/report_painter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "model/product.h"
#include "render/export/export_file.h"
#include "render/report_text_fit.h"

namespace kavro {
namespace {

// At 600 dpi one millimetre is about 23.6 dots.
constexpr int kPdfResolution = 600;
const QColor kSilver(192, 192, 192);

// Zero margins: the prepared rectangles already include the report's own margin, so a device
// margin would shift everything a second time.
QPageLayout SheetLayout(const PreparedReport& report) {
  return QPageLayout(QPageSize(report.PageSizeMm, QPageSize::Millimeter), QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QRectF OnDevice(const QRectF& mm, double dotsPerMm) {
  return QRectF(mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm,
                mm.height() * dotsPerMm);
}

int Flags(const PreparedObject& object) {
  // The fitted lines need no more wrapping; clipping could only cut a glyph in half.
  int flags = Qt::AlignTop | Qt::TextDontClip;
  switch (object.Align) {
    case ReportAlign::Left: flags |= Qt::AlignLeft; break;
    case ReportAlign::Right: flags |= Qt::AlignRight; break;
    case ReportAlign::Center: flags |= Qt::AlignHCenter; break;
  }
  return flags;
}

void PaintText(QPainter& painter, const PreparedObject& object, const QRectF& printable,
               double dotsPerMm) {
  const FittedText fitted = FitReportText(object, printable);
  // When nothing fits, nothing is drawn and the painter is never saved or scaled.
  if (fitted.Lines.isEmpty()) return;
  // Drawn in text pixels, the unit the lines were measured in, so they fit on every device.
  const double scale = dotsPerMm * kMmPerTextPixel;
  painter.save();
  painter.translate(fitted.Rect.topLeft() * dotsPerMm);
  painter.scale(scale, scale);
  painter.setFont(ReportTextFont(object));
  painter.setPen(Qt::black);
  const QSizeF box = fitted.Rect.size() / kMmPerTextPixel;
  painter.drawText(QRectF(QPointF(0, 0), box), Flags(object), fitted.Lines.join(QLatin1Char('\n')));
  painter.restore();
}

// A 200 x 100 image in a 100 x 100 rect becomes 100 x 50, centred with 25 left empty above and
// below.
void PaintPicture(QPainter& painter, const PreparedObject& object, const QRectF& rect) {
  if (object.Stretch) {
    painter.drawImage(rect, object.Picture);
    return;
  }
  QSizeF size = QSizeF(object.Picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
  QRectF fitted(QPointF(0, 0), size);
  fitted.moveCenter(rect.center());
  painter.drawImage(fitted, object.Picture);
}

}  // namespace

void PaintReportPage(QPainter& painter, const PreparedPage& page, const QRectF& printable,
                     double dotsPerMm) {
  // One 96-dpi pixel in device dots, about 6.25 dots at 600 dpi.
  const double pixel = dotsPerMm * 25.4 / 96.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const PreparedObject& object : page.Objects) {
    const QRectF rect = OnDevice(object.Rect, dotsPerMm);
    switch (object.Kind) {
      case ReportObjectKind::Text: PaintText(painter, object, printable, dotsPerMm); break;
      case ReportObjectKind::Picture: PaintPicture(painter, object, rect); break;
      case ReportObjectKind::Rectangle:
        // Pen and brush are set for each rectangle and line because the painter's state carries
        // over from one object to the next.
        painter.setPen(object.Frame ? QPen(kSilver, pixel) : QPen(Qt::NoPen));
        painter.setBrush(object.Filled ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        break;
      case ReportObjectKind::Line:
        painter.setPen(QPen(Qt::black, pixel));
        // A line runs from its rect's top-left to its bottom-right, so a rect of zero height gives
        // a horizontal rule.
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        break;
    }
  }
  painter.restore();
}

bool PrintReport(const PreparedReport& report, QPrinter& printer) {
  // Full-page mode puts the origin at the sheet's corner rather than at the printer's printable
  // area.
  printer.setFullPage(true);
  printer.setPageLayout(SheetLayout(report));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double dotsPerMm = printer.resolution() / 25.4;
  for (std::size_t i = 0; i < report.Pages.size(); ++i) {
    // New sheets are started only between pages, and a refused sheet ends printing with false.
    if (i > 0 && !printer.newPage()) return false;
    PaintReportPage(painter, report.Pages[i], PrintableArea(report), dotsPerMm);
  }
  return painter.end();
}

bool WriteReportPdf(const PreparedReport& report, const QString& path, QString* error) {
  // The whole document is made in memory and reaches the disk in one checked write.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(report.Title);
    pdf.setCreator(QStringLiteral(KAVRO_PRODUCT_NAME));
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(SheetLayout(report));
    QPainter painter;
    if (!painter.begin(&pdf)) {
      return ExportFailed(error, QStringLiteral("the PDF cannot be started"));
    }
    const double dotsPerMm = kPdfResolution / 25.4;
    for (std::size_t i = 0; i < report.Pages.size(); ++i) {
      if (i > 0) pdf.newPage();
      PaintReportPage(painter, report.Pages[i], PrintableArea(report), dotsPerMm);
    }
    if (!painter.end()) return ExportFailed(error, QStringLiteral("the PDF cannot be completed"));
  }
  // Nothing reaches the disk until this single write.
  return SaveExportFile(path, buffer.data(), error);
}

}  // namespace kavro
