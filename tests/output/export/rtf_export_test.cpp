/*
 * Tests the RTF export of the sample report. SetUp writes it into a temporary folder and reads it
 * back as text, so the tests can match control words with regular expressions. They check the page
 * setup, frame positions and styles in twips, character escapes and the chart embedded as hex JPEG
 * data. The last test runs the unrtf reader when it is installed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include "output/export/report_engines.h"
#include "support/prepared_report_fixture.h"

namespace kavro {
namespace {

using test::SampleReport;

class RtfExport : public testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.filePath("report.rtf");
    QString error;
    ASSERT_TRUE(WriteReportRtf(SampleReport(), path_, &error)) << error.toStdString();
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so escapes such as \'e4 stay as literal text for
    // the patterns.
    rtf_ = QString::fromLatin1(file.readAll());
  }

  // Counts the non-overlapping matches of the pattern across the whole RTF text.
  qsizetype Count(const QString& pattern) const {
    qsizetype count = 0;
    for (auto match = QRegularExpression(pattern).globalMatch(rtf_); match.hasNext();
         match.next()) {
      ++count;
    }
    return count;
  }

  QTemporaryDir folder_;
  QString path_;
  QString rtf_;
};

TEST_F(RtfExport, PagesFramesPicturesAndShapesAreThere) {
  EXPECT_TRUE(rtf_.startsWith("{\\rtf1\\ansi"));
  EXPECT_TRUE(rtf_.contains("{\\info{\\title Report, Kavro Tallowin V1.5}}"));
  // 12240 × 15840 twips is a letter page of 8.5 × 11 inches, and 567 twips is a 10 mm margin on
  // each side.
  EXPECT_TRUE(rtf_.contains("\\paperw12240\\paperh15840\\margl567\\margr567\\margt567\\margb567"));
  // The lookahead stops longer control words that start with "page" from counting as page breaks.
  EXPECT_EQ(Count("\\\\page(?![a-z])"), 1);  // between the two pages
  // Each frame is placed relative to the page both ways, so this counts the positioned items.
  EXPECT_EQ(Count("\\\\phpg\\\\pvpg"), 13);  // twelve texts and the chart
  EXPECT_EQ(Count("\\{\\\\shp\\{"), 3);      // two framed rectangles and the rule
  EXPECT_EQ(Count("\\\\jpegblip"), 1);
  // Groups open and close in pairs.
  EXPECT_EQ(rtf_.count('{') - rtf_.count("\\{"), rtf_.count('}') - rtf_.count("\\}"));
}

TEST_F(RtfExport, TextsSitInFramesAtTheirPlaceWithTheirStyle) {
  // 12 mm, 148 mm and 42 mm wide in twips; 13 px is 9.75 pt, rounded to 10 pt.
  EXPECT_TRUE(
      rtf_.contains(QRegularExpression("\\\\posx680\\\\posy8391\\\\absw2381\\\\absh283[^ "
                                       "]*\\\\ql\\\\f0\\\\fs20 Motor Power:\\\\par")));
  EXPECT_TRUE(
      rtf_.contains(QRegularExpression("\\\\posx3118\\\\posy8391[^ ]*\\\\qr[^ ]* 7\\.50 HP")));
  EXPECT_TRUE(rtf_.contains(QRegularExpression("\\\\fs20\\\\b System Data\\\\par")));
  EXPECT_TRUE(rtf_.contains("Brevik Facilities\\line 12 Harbour Road\\line Springfield\\par"));
  EXPECT_TRUE(rtf_.contains("J\\u228\\'e4hrliche Kosteneinspar.:"));
  EXPECT_TRUE(rtf_.contains("\\u8364\\'80 1,234"));
  EXPECT_TRUE(rtf_.contains("Kavro\\u174\\'ae Tallowin"));
}

TEST_F(RtfExport, TheChartIsAJpegCentredInItsPlace) {
  // 600 x 300 pixels fit into 191 x 100 mm: the full width, 95.5 mm high, 2.25 mm lower.
  const QRegularExpressionMatch picture =
      QRegularExpression(
          "\\\\posx680\\\\posy1091\\\\absw10828\\\\absh-5414[^{]*\\{\\\\pict\\\\jpegblip\\\\picw600"
          "\\\\pich300\\\\picwgoal10828\\\\pichgoal5414\\s+([0-9a-f\\s]+)\\}")
          .match(rtf_);
  ASSERT_TRUE(picture.hasMatch());
  // The hex data is broken by whitespace, which has to be removed before decoding.
  const QByteArray jpeg =
      QByteArray::fromHex(picture.captured(1).remove(QRegularExpression("\\s")).toLatin1());
  // A whole JPEG opens with the FF D8 FF marker and closes with FF D9.
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
  EXPECT_TRUE(jpeg.endsWith("\xFF\xD9"));
}

// unrtf is an outside program, so the test is skipped where it cannot be found.
TEST_F(RtfExport, AnRtfReaderFindsTheTextsAndThePicture) {
  const QString unrtf = QStandardPaths::findExecutable("unrtf");
  if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed";
  QProcess reader;
  reader.setWorkingDirectory(folder_.path());  // where it saves the pictures it finds
  reader.start(unrtf, {"--html", path_});
  // The reader gets up to 60 seconds to finish.
  ASSERT_TRUE(reader.waitForFinished(60000));
  const QString html = QString::fromUtf8(reader.readAllStandardOutput());
  // simplified() collapses whitespace, so the address written with \line breaks reads as one line
  // with spaces.
  const QString text = QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
  for (const char* expected :
       {"Fan Analysis", "Brevik Facilities 12 Harbour Road Springfield", "System Data",
        "Motor Power:", "7.50 HP", "Operating Hours:", "12,345",
        "Jährliche Kosteneinspar.:", "€ 1,234", "Kavro® Tallowin", "Seite:"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
        << expected << " in " << text.toStdString();
  }
  EXPECT_TRUE(html.contains("picture dimensions are 600 by 300"));
  // unrtf names the first picture it saves pict001.jpg.
  QFile picture(QDir(folder_.path()).filePath("pict001.jpg"));
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  EXPECT_TRUE(picture.readAll().startsWith("\xFF\xD8\xFF"));
}

}  // namespace
}  // namespace kavro
