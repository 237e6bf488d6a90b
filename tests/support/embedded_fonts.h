#pragma once

// Measuring report texts as a reader of the PDF sees them: the fonts the PDF embeds are found
// by their PostScript names, loaded from the very files fontconfig has for them, and asked for
// their advances.

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace kavro::test {

// The fonts a PDF embeds, by PostScript name without a subset tag ("LiberationSans-Bold").
inline QStringList EmbeddedFontNames(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdffonts"), {pdf});
  process.waitForFinished();
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
  if (lines.size() < 2) return {};
  const qsizetype emb = lines[0].indexOf(QStringLiteral(" emb ")) + 1;
  QStringList names;
  for (qsizetype i = 2; i < lines.size(); ++i) {  // after the heading and its rule
    if (emb <= 0 || lines[i].mid(emb, 3) != u"yes") continue;
    QString name = lines[i].left(lines[i].indexOf(' '));
    name.remove(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+")));
    names.append(name);
  }
  return names;
}

// The file fontconfig has for a PostScript name; empty when none.
inline QString FontFileOf(const QString& postscriptName) {
  QProcess process;
  process.start(QStringLiteral("fc-list"), {QStringLiteral("-f"), QStringLiteral("%{file}\n"),
                                            QStringLiteral(":postscriptname=") + postscriptName});
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput()).split('\n').first().trimmed();
}

// A font file's face for measuring: registered with Qt, at a pixel height, without hinting so
// advances are the outlines' own.
class MeasuringFont {
 public:
  MeasuringFont() = default;
  explicit MeasuringFont(const QString& file) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) return;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return;
    family_ = families.first();
    bold_ = file.contains(QStringLiteral("Bold"));
  }

  bool IsValid() const { return !family_.isEmpty(); }

  // Width of a line in mm at a size in points: with kerning, as the PDF draws it, or without,
  // as a word processor lays it out by default, whichever is wider.
  double WidthMm(const QString& line, double points) const {
    return std::max(Metrics(points, true).horizontalAdvance(line),
                    Metrics(points, false).horizontalAdvance(line)) *
           MmPerPixel();
  }

  // From one line's top to the next, in mm.
  double LineSpacingMm(double points) const {
    return Metrics(points, true).lineSpacing() * MmPerPixel();
  }

 private:
  // Measured at 100 pixels to the point so widths keep their fractions.
  static constexpr double kPixelsPerPoint = 100;
  static double MmPerPixel() { return 25.4 / 72.0 / kPixelsPerPoint; }

  QFontMetricsF Metrics(double points, bool kerning) const {
    QFont font(family_);
    font.setBold(bold_);
    font.setPixelSize(qRound(points * kPixelsPerPoint));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(kerning);
    return QFontMetricsF(font);
  }

  QString family_;
  bool bold_ = false;
};

// The regular and the bold face a PDF embeds; invalid ones when it embeds none.
struct EmbeddedFaces {
  MeasuringFont Regular;
  MeasuringFont Bold;

  const MeasuringFont& Of(bool bold) const { return bold ? Bold : Regular; }
};

inline EmbeddedFaces EmbeddedFacesOf(const QString& pdf) {
  EmbeddedFaces faces;
  for (const QString& name : EmbeddedFontNames(pdf)) {
    const QString file = FontFileOf(name);
    if (file.isEmpty()) continue;
    (name.contains(QStringLiteral("Bold")) ? faces.Bold : faces.Regular) = MeasuringFont(file);
  }
  return faces;
}

}  // namespace kavro::test
