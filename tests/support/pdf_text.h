#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kavro::test {

// The text of a PDF as pdftotext reads it, laid out as on the page.
inline QString PdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace kavro::test
