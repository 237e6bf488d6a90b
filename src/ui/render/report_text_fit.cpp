#include "render/report_text_fit.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace kavro {
namespace {

const QChar kEllipsis(0x2026);

QString WithoutTrailingBlanks(QString line) {
  while (line.endsWith(QLatin1Char(' '))) line.chop(1);
  return line;
}

class TextMeasure {
 public:
  explicit TextMeasure(const PreparedObject& text) : font_(ReportTextFont(text)), metrics_(font_) {}

  double WidthMm(const QString& line) const {
    return metrics_.horizontalAdvance(line) * kMmPerTextPixel;
  }

  // How many lines a box of this height holds; one at least, so a box a little too low still
  // shows its first line.
  int LinesIn(double heightMm) const {
    const double spacing = metrics_.lineSpacing() * kMmPerTextPixel;
    return std::max(1, static_cast<int>(std::floor(heightMm / spacing + 1e-9)));
  }

  // The line broken at words (inside a word where one word is too wide), blanks at the breaks
  // dropped.
  QStringList Wrapped(const QString& line, double widthMm) const {
    if (line.isEmpty()) return {line};
    QTextLayout layout(line, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList parts;
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
      part.setLineWidth(widthMm / kMmPerTextPixel);
      parts.append(line.mid(part.textStart(), part.textLength()));
    }
    layout.endLayout();
    if (parts.size() > 1) {
      for (QString& part : parts) part = WithoutTrailingBlanks(part);
    }
    return parts;
  }

  // The line as it fits: whole when it can be and nothing follows it; else its longest start
  // that fits with "…" after it.
  QString Shortened(const QString& line, double widthMm, bool moreFollows) const {
    if (!moreFollows && WidthMm(line) <= widthMm) return line;
    const auto start = [&line](qsizetype length) {
      // Never split a character made of two UTF-16 units.
      if (length > 0 && line.at(length - 1).isHighSurrogate()) --length;
      return WithoutTrailingBlanks(line.left(length)) + kEllipsis;
    };
    qsizetype low = 0;
    qsizetype high = line.size();
    while (low < high) {
      const qsizetype middle = (low + high + 1) / 2;
      if (WidthMm(start(middle)) <= widthMm) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return start(low);
  }

 private:
  QFont font_;
  QFontMetricsF metrics_;
};

}  // namespace

QFont ReportTextFont(const PreparedObject& text) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(1, qRound(text.FontPx * kReportTextScale)));
  font.setBold(text.Bold);
  font.setUnderline(text.Underline);
  // The outlines' own advances, so a width measured here is the width drawn on any device.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double ReportTextWidthMm(const PreparedObject& text, const QString& line) {
  return TextMeasure(text).WidthMm(line);
}

QRectF PrintableArea(const PreparedReport& report) {
  const double margin = report.MarginMm;
  return QRectF(QPointF(0, 0), report.PageSizeMm).adjusted(margin, margin, -margin, -margin);
}

FittedText FitReportText(const PreparedObject& text, const QRectF& printable) {
  FittedText fitted;
  // A text that widens with its content stops at the margins.
  fitted.Rect = text.Rect.normalized();
  fitted.Rect.setLeft(std::max(fitted.Rect.left(), printable.left()));
  fitted.Rect.setRight(std::min(fitted.Rect.right(), printable.right()));
  if (text.Text.isEmpty() || fitted.Rect.width() <= 0) return fitted;

  const TextMeasure measure(text);
  const double width = fitted.Rect.width();
  const int room = measure.LinesIn(fitted.Rect.height());
  const QStringList given = text.Text.split(QLatin1Char('\n'));
  if (text.WordWrap && room > 1) {
    QStringList wrapped;
    for (const QString& line : given) wrapped += measure.Wrapped(line, width);
    if (wrapped.size() <= room) {
      fitted.Lines = wrapped;
      return fitted;
    }
  }
  const qsizetype shown = std::min<qsizetype>(given.size(), room);
  for (qsizetype i = 0; i < shown; ++i) {
    const bool moreFollow = i == shown - 1 && given.size() > shown;
    fitted.Lines.append(measure.Shortened(given[i], width, moreFollow));
  }
  return fitted;
}

}  // namespace kavro
