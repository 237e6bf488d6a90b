/*
 * Reads a report template from an XML file. A root "report" element holds the page size, margin
 * and names, its "page" children hold a band position and objects, and each object element's tag
 * gives its kind. Attributes that are missing or unreadable take defaults, and unknown elements
 * are skipped with their contents. A file that cannot be opened, has another root or holds an XML
 * error gives an empty template.
 */
#include "render/report_template_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace kavro {
namespace {

// Only the exact text "true" sets a flag; "True", "1" or a missing attribute read as false.
bool Flag(const QXmlStreamAttributes& attributes, QLatin1String name) {
  return attributes.value(name) == u"true";
}

// A missing or non-numeric value such as "12mm" gives the fallback.
double Number(const QXmlStreamAttributes& attributes, QLatin1String name, double fallback = 0) {
  bool ok = false;
  const double value = attributes.value(name).toDouble(&ok);
  return ok ? value : fallback;
}

std::optional<ReportObjectKind> KindOf(QStringView element) {
  if (element == u"text") return ReportObjectKind::Text;
  if (element == u"picture") return ReportObjectKind::Picture;
  if (element == u"rectangle") return ReportObjectKind::Rectangle;
  if (element == u"line") return ReportObjectKind::Line;
  return std::nullopt;
}

ReportTemplateObject ReadObject(QXmlStreamReader& xml, ReportObjectKind kind) {
  const QXmlStreamAttributes a = xml.attributes();
  ReportTemplateObject object;
  object.Name = a.value(QLatin1String("name")).toString().toStdString();
  object.Kind = kind;
  object.X = Number(a, QLatin1String("x"));
  object.Y = Number(a, QLatin1String("y"));
  object.W = Number(a, QLatin1String("w"));
  object.H = Number(a, QLatin1String("h"));
  object.InFooter = Flag(a, QLatin1String("footer"));
  object.FontPx = Number(a, QLatin1String("size"), 13);
  object.Bold = Flag(a, QLatin1String("bold"));
  object.Underline = Flag(a, QLatin1String("underline"));
  const QStringView align = a.value(QLatin1String("align"));
  // Any value other than "right" or "center", including none, means left.
  object.Align = align == u"right"    ? ReportAlign::Right
                 : align == u"center" ? ReportAlign::Center
                                      : ReportAlign::Left;
  object.AutoWidth = Flag(a, QLatin1String("autoWidth"));
  // Word wrap and stretch are on by default: only the exact text "false" turns them off, unlike
  // the flags read with Flag.
  object.WordWrap = a.value(QLatin1String("wordWrap")) != u"false";
  object.Frame = Flag(a, QLatin1String("frame"));
  object.Filled = Flag(a, QLatin1String("filled"));
  object.Stretch = a.value(QLatin1String("stretch")) != u"false";
  if (kind == ReportObjectKind::Text) {
    // The element's whole text becomes the object's text, and the reader ends on its closing tag.
    object.Text = xml.readElementText().toStdString();
  } else if (kind == ReportObjectKind::Picture) {
    // The Base64 text of a "data" child becomes the picture bytes; when there are several, the
    // last one wins, and other children are skipped.
    while (xml.readNextStartElement()) {
      if (xml.name() == u"data") {
        object.PictureData = QByteArray::fromBase64(xml.readElementText().toLatin1()).toStdString();
      } else {
        xml.skipCurrentElement();
      }
    }
  } else {
    // Rectangles and lines have no content; skipping moves the reader past their end, so the page
    // loop continues with the next sibling.
    xml.skipCurrentElement();
  }
  return object;
}

ReportTemplatePage ReadPage(QXmlStreamReader& xml) {
  const QXmlStreamAttributes a = xml.attributes();
  ReportTemplatePage page;
  page.Name = a.value(QLatin1String("name")).toString().toStdString();
  // A page without these attributes gets a band starting at 5 with a height of 245.
  page.BandTop = Number(a, QLatin1String("bandTop"), 5);
  page.BandHeight = Number(a, QLatin1String("bandHeight"), 245);
  while (xml.readNextStartElement()) {
    if (const auto kind = KindOf(xml.name())) {
      page.Objects.push_back(ReadObject(xml, *kind));
    } else {
      xml.skipCurrentElement();
    }
  }
  return page;
}

}  // namespace

ReportTemplate ReadReportTemplate(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  if (!xml.readNextStartElement() || xml.name() != u"report") return {};
  const QXmlStreamAttributes a = xml.attributes();
  ReportTemplate report;
  report.Name = a.value(QLatin1String("name")).toString().toStdString();
  report.Description = a.value(QLatin1String("description")).toString().toStdString();
  report.Title = a.value(QLatin1String("title")).toString().toStdString();
  // A missing size or margin keeps the template struct's own defaults.
  report.PageWidth = Number(a, QLatin1String("width"), report.PageWidth);
  report.PageHeight = Number(a, QLatin1String("height"), report.PageHeight);
  report.Margin = Number(a, QLatin1String("margin"), report.Margin);
  while (xml.readNextStartElement()) {
    if (xml.name() == u"page") {
      report.Pages.push_back(ReadPage(xml));
    } else {
      xml.skipCurrentElement();
    }
  }
  // A damaged file is no template: the report stays empty rather than half loaded.
  if (xml.hasError()) return {};
  return report;
}

// The file name comes from the language index, so each language reads its own template from the
// program folder.
ReportTemplate LoadReportTemplate(const std::string& programDir, int languageIndex) {
  const QString folder = QString::fromStdString(programDir);
  return ReadReportTemplate(
      QDir(folder).filePath(QString::fromUtf8(ReportTemplateFileName(languageIndex))));
}

}  // namespace kavro
