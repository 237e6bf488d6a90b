/*
 * Turns a report template into printable pages for one run: the template is filled from the
 * analysis, then every visible page and object is copied onto the sheet in millimetres. Band
 * objects are offset by the margin and their page's band top, and footer objects by the margin
 * alone. Texts get their date and page placeholders resolved and may be widened to fit. Pictures
 * come from embedded bytes or a file and are dropped when they do not load. The result also
 * carries the number separators, the unit words written beside numbers and the data tables.
 */
#include "render/report_generator.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>

#include "i18n/language.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "output/report_content.h"
#include "platform/message_tables.h"
#include "platform/picture_file.h"
#include "render/report_data.h"

namespace kavro {
namespace {

// 25.4 mm per inch over 96 pixels per inch, so one pixel is about 0.2646 mm.
constexpr double kMillimetresPerPixel = 25.4 / 96.0;
// Text is measured at ten times its size so the widths keep their fractions.
constexpr double kMeasureScale = 10.0;

// A 13 px object is measured at 130 px; the cast to int drops less than a tenth of a pixel at true
// size.
QFont ReportFont(const ReportTemplateObject& object) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(static_cast<int>(object.FontPx * kMeasureScale));
  font.setBold(object.Bold);
  font.setUnderline(object.Underline);
  return font;
}

// A text of several lines takes the width of its widest line; for example, 1000 measured pixels
// become 100 px, about 26.46 mm.
double TextWidthMm(const ReportTemplateObject& object, const QString& text) {
  const QFontMetricsF metrics(ReportFont(object));
  double widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest / kMeasureScale * kMillimetresPerPixel;
}

// Placeholders are replaced first, then carriage returns become line feeds, and trailing breaks
// are cut so a closing newline adds no empty line.
QString ResolvedText(const std::string& text, const QString& date, int pageNumber) {
  QString resolved = QString::fromStdString(text);
  resolved.replace(QStringLiteral("[Date]"), date);
  resolved.replace(QStringLiteral("[Page#]"), QString::number(pageNumber));
  resolved.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  while (resolved.endsWith(QLatin1Char('\n'))) resolved.chop(1);
  return resolved;
}

// Embedded bytes win over the file name; bytes that do not decode give a null image, which Prepare
// treats as a missing picture.
QImage LoadPicture(const ReportTemplateObject& object) {
  if (!object.PictureData.empty()) {
    return QImage::fromData(reinterpret_cast<const uchar*>(object.PictureData.data()),
                            static_cast<int>(object.PictureData.size()));
  }
  return LoadPictureFile(QString::fromStdString(object.PictureFile));
}

std::optional<PreparedObject> Prepare(const ReportTemplate& report, const ReportTemplatePage& page,
                                      const ReportTemplateObject& object, const QString& date,
                                      int pageNumber) {
  PreparedObject prepared;
  prepared.Name = object.Name;
  prepared.Kind = object.Kind;
  // With margin 10, band top 5 and Y 20, a band object's top lands at 35 mm, while a footer
  // object's top lands at 30 mm.
  const double top = report.Margin + (object.InFooter ? 0 : page.BandTop);
  prepared.Rect = QRectF(report.Margin + object.X, top + object.Y, object.W, object.H);
  prepared.FontPx = object.FontPx;
  prepared.Bold = object.Bold;
  prepared.Underline = object.Underline;
  prepared.Align = object.Align;
  prepared.WordWrap = object.WordWrap;
  prepared.Frame = object.Frame;
  prepared.Filled = object.Filled;
  prepared.Stretch = object.Stretch;
  if (object.Kind == ReportObjectKind::Picture) {
    prepared.Picture = LoadPicture(object);
    if (prepared.Picture.isNull()) return std::nullopt;
  }
  if (object.Kind == ReportObjectKind::Text) {
    prepared.Text = ResolvedText(object.Text, date, pageNumber);
    if (object.AutoWidth) {
      // Widen only: a right-aligned column keeps its right edge so its numbers stay aligned.
      const double needed = TextWidthMm(object, prepared.Text) + 0.5;
      if (needed > prepared.Rect.width()) {
        if (object.Align == ReportAlign::Right) {
          prepared.Rect.setLeft(prepared.Rect.right() - needed);
        } else {
          prepared.Rect.setWidth(needed);
        }
      }
    }
  }
  return prepared;
}

// Only the first character of the setting is used; an empty setting takes the fallback.
QChar Separator(std::string_view text, char fallback) {
  return QLatin1Char(text.empty() ? fallback : text.front());
}

// The unit labels and currency symbols the report writes beside its numbers, the marks of the
// two-speed motor's energies at high and low speed, the word of the payback years and the unit
// of the CO2 factor.
QStringList NumberUnits(const AnalysisState& state, const FormTexts& form,
                        const TranslationTable& messages) {
  // The currency symbol and "%" come first. Labels are trimmed, and speed marks are wrapped in
  // parentheses only when they are not empty.
  QStringList units{QString::fromStdString(state.Units.CurrencySymbol.str()), QStringLiteral("%")};
  for (const char* label :
       {"A120Ext", "A121Ext", "A122Ext", "A123Ext", "A105Ext", "A106Ext", "A125Ext", "A107Ext",
        "A109Ext", "A104Ext", "A108Ext", "Flow_Step1_Ext", "Eff_Step1_Ext"}) {
    units.append(QString::fromStdString(form.Text(label)).trimmed());
  }
  for (const char* speed : {"High_Speed", "Low_Speed"}) {
    const QString mark = QString::fromStdString(form.Text(speed)).trimmed();
    if (!mark.isEmpty()) units.append(QLatin1Char('(') + mark + QLatin1Char(')'));
  }
  units.append(QString::fromStdString(messages.LookUpText("IDS_89")).trimmed());
  units.append(QStringLiteral("kg/kWh"));  // the CO2 factor
  // Empty labels and repeats are removed, so each word appears once whatever the form holds.
  units.removeAll(QString());
  units.removeDuplicates();
  return units;
}

}  // namespace

PreparedReport PrepareReport(ReportTemplate report, const AnalysisState& state,
                             const FormTexts& form, const QDate& date) {
  // The main window's words, such as those of the payback, in the report's language.
  TranslationTable messages = LoadTranslationTable(QStringLiteral("TFANFORM"));
  messages.ApplyLanguage(LanguageColumn(state.LanguageIndex));
  // The template is filled before anything is read from it, so the title, pages and texts below
  // are those of the filled copy; the parameter is taken by value, so the caller's template is
  // unchanged.
  FillEnergyReport(report, state, form, messages);
  PreparedReport prepared;
  if (!report.Title.empty()) prepared.Title = QString::fromStdString(report.Title);
  prepared.PageSizeMm = QSizeF(report.PageWidth, report.PageHeight);
  prepared.MarginMm = report.Margin;
  prepared.DecimalSeparator = Separator(state.Separators.DecimalSeparator, '.');
  prepared.GroupSeparator = Separator(state.Separators.ThousandSeparator, ',');
  prepared.NumberUnits = NumberUnits(state, form, messages);
  prepared.Data = CollectReportData(state, form);
  // The date uses the system locale's short format, not the report's language.
  const QString dateText = QLocale().toString(date, QLocale::ShortFormat);
  // Only visible pages count, so with the second of three pages hidden, the third prints as page
  // 2.
  int pageNumber = 0;
  for (const ReportTemplatePage& page : report.Pages) {
    if (!page.Visible) continue;
    ++pageNumber;
    PreparedPage& out = prepared.Pages.emplace_back();
    out.Name = page.Name;
    for (const ReportTemplateObject& object : page.Objects) {
      if (!object.Visible) continue;
      // An object whose picture fails is left out without affecting the others on the page.
      if (auto placed = Prepare(report, page, object, dateText, pageNumber)) {
        out.Objects.push_back(std::move(*placed));
      }
    }
  }
  return prepared;
}

}  // namespace kavro
