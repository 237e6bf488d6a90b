// The Rich Text export: every object at its place on the page, as a word processor lays out
// absolutely positioned frames and page-anchored drawing shapes.
#include <QByteArray>
#include <cmath>

#include "render/export/export_file.h"
#include "render/export/report_engines.h"
#include "render/export/report_picture.h"
#include "render/report_text_fit.h"
#include "storage/code_page.h"

namespace kavro {

namespace {

constexpr int kSilver = 0xC0C0C0;  // shape colours are 0xBBGGRR
constexpr int kWhite = 0xFFFFFF;
constexpr int kOnePixelEmu = 9525;  // 1/96 inch
constexpr int kHexPerLine = 128;

QByteArray Number(double value) {
  return QByteArray::number(static_cast<qint64>(std::lround(value)));
}

QByteArray Twips(double mm) { return Number(MmToTwips(mm)); }

// Text for RTF: markup characters escaped, line breaks as \line, anything past ASCII as a
// Unicode escape with its Windows-1252 byte (or "?") for readers without Unicode.
QByteArray RtfText(const QString& text) {
  QByteArray out;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit == '\\' || unit == '{' || unit == '}') {
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit == '\n') {
      out += "\\line ";
    } else if (unit == '\t') {
      out += "\\tab ";
    } else if (unit >= 0x20 && unit < 0x7F) {
      out += static_cast<char>(unit);
    } else if (unit >= 0x80) {
      out += "\\u" + QByteArray::number(static_cast<qint16>(unit));
      const std::string fallback = ToWindows1252(QString(c).toStdString());
      const auto byte = static_cast<unsigned char>(fallback.size() == 1 ? fallback[0] : '?');
      out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
    }  // other control characters have no place in a report text
  }
  return out;
}

// Paragraph properties of a frame at `rect`, positioned from the page's corner.
QByteArray Frame(const QRectF& rect, bool exactHeight) {
  return "\\pard\\plain\\phpg\\pvpg\\posx" + Twips(rect.left()) + "\\posy" + Twips(rect.top()) +
         "\\absw" + Twips(rect.width()) + "\\absh" + (exactHeight ? "-" : "") +
         Twips(rect.height()) + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\sb0\\sa0\\sl0";
}

// Half-points, the unit of RTF font sizes, never above the template's size, so a text that
// fits its box in the PDF fits its frame here too (13 px, 9.75 pt, becomes 9.5 pt).
QByteArray HalfPoints(double fontPx) {
  return QByteArray::number(static_cast<int>(std::floor(ReportFontPoints(fontPx) * 2 + 1e-9)));
}

// The text's fitted lines in a frame of its fitted box; empty when nothing is shown.
QByteArray TextFrame(const PreparedObject& object, const QRectF& printable) {
  const FittedText fitted = FitReportText(object, printable);
  if (fitted.Lines.isEmpty()) return {};
  QByteArray out = Frame(fitted.Rect, false);
  switch (object.Align) {
    case ReportAlign::Left: out += "\\ql"; break;
    case ReportAlign::Right: out += "\\qr"; break;
    case ReportAlign::Center: out += "\\qc"; break;
  }
  if (object.Frame) out += "\\box\\brdrs\\brdrw15\\brdrcf2";
  out += "\\f0\\fs" + HalfPoints(object.FontPx);
  if (object.Bold) out += "\\b";
  if (object.Underline) out += "\\ul";
  return out + ' ' + RtfText(fitted.Lines.join(QLatin1Char('\n'))) + "\\par\n";
}

// The picture as a JPEG in a frame of exactly its drawn box; empty when it cannot be encoded.
QByteArray PictureFrame(const PreparedObject& object) {
  const EncodedPicture picture = EncodePicture(object, PictureFormat::Jpeg);
  if (picture.Bytes.isEmpty()) return {};
  const QRectF box = PictureBox(object);
  QByteArray out = Frame(box, true) + "\\ql\\fs2{\\pict\\jpegblip\\picw" +
                   Number(picture.Pixels.width()) + "\\pich" + Number(picture.Pixels.height()) +
                   "\\picwgoal" + Twips(box.width()) + "\\pichgoal" + Twips(box.height()) + "\n";
  const QByteArray hex = picture.Bytes.toHex();
  for (qsizetype at = 0; at < hex.size(); at += kHexPerLine) out += hex.mid(at, kHexPerLine) + '\n';
  return out + "}\\par\n";
}

QByteArray ShapeProperty(const char* name, int value) {
  return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + QByteArray::number(value) + "}}";
}

// A rectangle or a line as a drawing shape behind the text, placed from the page's corner.
QByteArray Shape(const PreparedObject& object, int order) {
  const QRectF rect = object.Rect.normalized();
  QByteArray out = "{\\shp{\\*\\shpinst\\shpleft" + Twips(rect.left()) + "\\shptop" +
                   Twips(rect.top()) + "\\shpright" + Twips(rect.right()) + "\\shpbottom" +
                   Twips(rect.bottom()) + "\\shpfhdr0\\shpbxpage\\shpbypage\\shpwr3\\shpwrk0" +
                   "\\shpfblwtxt1\\shpz" + QByteArray::number(order) + "\\shplid" +
                   QByteArray::number(1025 + order);
  if (object.Kind == ReportObjectKind::Line) {
    const QPointF delta = object.Rect.bottomRight() - object.Rect.topLeft();
    out += ShapeProperty("shapeType", 20);  // a straight line from corner to corner
    if ((delta.x() < 0) != (delta.y() < 0)) out += ShapeProperty("fFlipH", 1);
    out += ShapeProperty("fFilled", 0);
  } else {
    out += ShapeProperty("shapeType", 1);
    out += ShapeProperty("fFilled", object.Filled ? 1 : 0);
    if (object.Filled) out += ShapeProperty("fillColor", kWhite);
    out += ShapeProperty("fLine", object.Frame ? 1 : 0);
    if (object.Frame) out += ShapeProperty("lineColor", kSilver);
  }
  out += ShapeProperty("lineWidth", kOnePixelEmu) + ShapeProperty("fBehindDocument", 1);
  return out + "}}\n";
}

bool Drawn(const PreparedObject& object) {
  if (object.Kind == ReportObjectKind::Line) return true;
  return object.Kind == ReportObjectKind::Rectangle && (object.Filled || object.Frame);
}

QByteArray DocumentStart(const PreparedReport& report) {
  const QByteArray margin = Twips(report.MarginMm);
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
         "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
         "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green192\\blue192;}\n"
         "{\\info{\\title " +
         RtfText(report.Title) + "}}\n\\paperw" + Twips(report.PageSizeMm.width()) + "\\paperh" +
         Twips(report.PageSizeMm.height()) + "\\margl" + margin + "\\margr" + margin + "\\margt" +
         margin + "\\margb" + margin + "\\viewkind1\n";
}

}  // namespace

bool WriteReportRtf(const PreparedReport& report, const QString& path, QString* error) {
  if (report.Pages.empty()) return ExportFailed(error, QStringLiteral("The report has no pages"));
  QByteArray rtf = DocumentStart(report);
  const QRectF printable = PrintableArea(report);
  int order = 0;
  for (std::size_t p = 0; p < report.Pages.size(); ++p) {
    // The page's shapes ride on one small paragraph; the page break comes first, so they and
    // the frames after them land on the new page.
    rtf += "\\pard\\plain\\fs2";
    if (p > 0) rtf += "\\page";
    rtf += '\n';
    const PreparedPage& prepared = report.Pages[p];
    for (const PreparedObject& object : prepared.Objects) {
      if (Drawn(object)) rtf += Shape(object, order++);
    }
    rtf += "\\par\n";
    for (const PreparedObject& object : prepared.Objects) {
      if (object.Kind == ReportObjectKind::Text) {
        rtf += TextFrame(object, printable);
      } else if (object.Kind == ReportObjectKind::Picture && !PictureBox(object).isEmpty()) {
        const QByteArray frame = PictureFrame(object);
        if (frame.isEmpty()) {
          return ExportFailed(error, QStringLiteral("Cannot encode the picture %1")
                                         .arg(QString::fromStdString(object.Name)));
        }
        rtf += frame;
      }
    }
  }
  rtf += "}\n";
  return SaveExportFile(path, rtf, error);
}

}  // namespace kavro
