// The Excel exports read back with independent readers: xlrd for Excel 97-2003, openpyxl for
// the Office Open XML workbook. Both find the sample's cells and its chart picture.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include "render/export/report_engines.h"
#include "render/export/report_grid.h"
#include "support/prepared_report_fixture.h"
#include "support/system_python.h"
#include "workbook_readers.h"

namespace kavro {
namespace {

using test::kOpenpyxlBook;
using test::kPngSize;
using test::kXlrdBook;
using test::RunSystemPython;
using test::SampleReport;
using test::SystemPythonHas;

// 914400 EMU per inch divided by 25.4 mm gives 36000 per millimetre.
constexpr double kEmuPerMm = 36000;

using Writer = bool (*)(const PreparedReport&, const QString&, QString*);

// One engine under test: its writer, the file name, the Python modules SetUp checks for, and the
// reader script run after kPngSize.
struct SpreadsheetCase {
  const char* Name;
  Writer Write;
  const char* FileName;
  const char* Reader;
  const char* Script;
};

class SpreadsheetExport : public testing::TestWithParam<SpreadsheetCase> {
 protected:
  // The workbook as the reader sees it.
  QJsonObject ReadBook(const PreparedReport& report) {
    const SpreadsheetCase& c = GetParam();
    const QString path = folder_.filePath(c.FileName);
    QString error;
    EXPECT_TRUE(c.Write(report, path, &error)) << error.toStdString();
    QString failure;
    const QJsonObject book = RunSystemPython(QString(kPngSize) + c.Script, {path}, failure);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    return book;
  }

  QJsonArray ReadBack(const PreparedReport& report) { return ReadBook(report)["sheets"].toArray(); }

  // Non-string values give an empty string from toString(), so number cells never match here.
  // NumberCell finds those instead. On no match, it returns an empty object after recording the
  // failure.
  static QJsonObject Cell(const QJsonArray& sheets, int sheet, const QString& text) {
    for (const QJsonValue cell : sheets[sheet]["cells"].toArray()) {
      if (cell["value"].toString() == text) return cell.toObject();
    }
    ADD_FAILURE() << "no cell holds " << text.toStdString();
    return {};
  }

  // Exact equality is enough for the values used, 12345, 1234, 7.5 and 2, which are exact in a
  // double.
  static QJsonObject NumberCell(const QJsonArray& sheets, int sheet, double value) {
    for (const QJsonValue cell : sheets[sheet]["cells"].toArray()) {
      if (cell["number"].toBool() && cell["value"].toDouble() == value) return cell.toObject();
    }
    ADD_FAILURE() << "no number cell holds " << value;
    return {};
  }

  void SetUp() override {
    if (!SystemPythonHas(GetParam().Reader)) {
      GTEST_SKIP() << "the Python module " << GetParam().Reader << " is not installed";
    }
  }

  QTemporaryDir folder_;
};

TEST_P(SpreadsheetExport, OneSheetPerPageNamedByItsNumber) {
  const QJsonArray sheets = ReadBack(SampleReport());
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_EQ(sheets[0]["name"].toString(), "Page 1");
  EXPECT_EQ(sheets[1]["name"].toString(), "Page 2");
  // Nine cells on the first page of the sample.
  EXPECT_EQ(sheets[0]["cells"].toArray().size(), 9);
  EXPECT_EQ(Cell(sheets, 1, "Kavro® Tallowin")["bold"].toBool(), true);
}

TEST_P(SpreadsheetExport, CaptionsAndValuesKeepTheirRowsAndTheOrderOfColumns) {
  const QJsonArray sheets = ReadBack(SampleReport());
  ASSERT_EQ(sheets.size(), 2);
  const QJsonObject caption = Cell(sheets, 0, "Motor Power:");
  const QJsonObject value = Cell(sheets, 0, "7.50 HP");
  EXPECT_EQ(caption["row"], value["row"]);
  EXPECT_LT(caption["col"].toInt(), value["col"].toInt());
  const QJsonObject hours = Cell(sheets, 0, "Operating Hours:");
  // "12,345" has no unit, so it becomes a number even without NumberUnits.
  const QJsonObject count = NumberCell(sheets, 0, 12345);
  EXPECT_EQ(hours["row"], count["row"]);
  EXPECT_EQ(count["col"], value["col"]);
  EXPECT_GT(hours["row"].toInt(), caption["row"].toInt());
  EXPECT_LT(Cell(sheets, 0, "System Data")["row"].toInt(), caption["row"].toInt());
  const QJsonObject savings = Cell(sheets, 0, "Jährliche Kosteneinspar.:");
  EXPECT_EQ(Cell(sheets, 0, "€ 1,234")["row"], savings["row"]);
  EXPECT_LT(savings["col"].toInt(), Cell(sheets, 0, "€ 1,234")["col"].toInt());
  // The savings pair sits to the right of the value column, and the caption still comes before its
  // amount.
  EXPECT_GT(savings["col"].toInt(), value["col"].toInt());
}

TEST_P(SpreadsheetExport, NumbersAreNumbersShownAsInTheReport) {
  PreparedReport report = SampleReport();
  // Only with these units do "7.50 HP" and "€ 1,234" parse as numbers.
  report.NumberUnits = {"HP", "€"};
  const QJsonArray sheets = ReadBack(report);
  ASSERT_EQ(sheets.size(), 2);
  const QJsonObject count = NumberCell(sheets, 0, 12345);
  EXPECT_EQ(count["format"].toString(), "#,##0");
  EXPECT_EQ(NumberCell(sheets, 1, 2)["format"].toString(), "0");
  // The report's units and currency symbols are part of the format.
  EXPECT_EQ(NumberCell(sheets, 0, 7.5)["format"].toString(), "0.00\" HP\"");
  EXPECT_EQ(NumberCell(sheets, 0, 1234)["format"].toString(), "\"€ \"#,##0;\"€ \"-#,##0");
  // Without them such texts stay texts.
  EXPECT_FALSE(Cell(ReadBack(SampleReport()), 0, "7.50 HP")["number"].toBool());
}

TEST_P(SpreadsheetExport, TextsKeepTheirCharactersLinesAndBoldness) {
  const QJsonArray sheets = ReadBack(SampleReport());
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_TRUE(Cell(sheets, 0, "Jährliche Kosteneinspar.:")["bold"].toBool());
  EXPECT_TRUE(Cell(sheets, 0, "System Data")["bold"].toBool());
  EXPECT_FALSE(Cell(sheets, 0, "Motor Power:")["bold"].toBool());
  const QJsonObject address = Cell(sheets, 0, "Brevik Facilities\n12 Harbour Road\nSpringfield");
  // The three-line address needs wrapping for its lines to show, and a one-line caption doesn't
  // get it.
  EXPECT_TRUE(address["wrap"].toBool());
  EXPECT_FALSE(Cell(sheets, 0, "Motor Power:")["wrap"].toBool());
}

// Past the largest record, the shared strings of an Excel 97-2003 workbook go on in further
// records, long texts split between them. A text longer than a cell holds is cut to fit, and
// an object far to the right gives the last column no more than the widest width.
TEST_P(SpreadsheetExport, ManyAndLongTextsArriveWhole) {
  PreparedReport report;
  PreparedPage& page = report.Pages.emplace_back();
  QString longText;
  // Alternating 'ä' with ASCII letters gives 40000 characters, past the 32767 a cell holds. The
  // lookup below therefore searches for the first 32767 characters only.
  for (int i = 0; i < 40000; ++i) longText += QChar(i % 2 ? u'ä' : QChar('a' + i % 26));
  page.Objects.push_back(test::SampleText("Long", QRectF(10, 10, 190, 5), longText));
  // Eight texts 20 mm apart per 5 mm row, fifty rows in all. Text 9 starts row 1 at the same left
  // as text 1.
  for (int i = 0; i < 400; ++i) {
    page.Objects.push_back(test::SampleText("Cell",
                                            QRectF(10 + (i % 8) * 20, 20 + (i / 8) * 5, 18, 5),
                                            QStringLiteral("Größe %1").arg(i)));
  }
  page.Objects.push_back(
      test::SampleShape("FarRule", ReportObjectKind::Line, QRectF(10, 270, 3000, 0)));
  const QJsonArray sheets = ReadBack(report);
  ASSERT_EQ(sheets.size(), 1);
  // 401 cells: the long text plus the 400 short ones. The far rule adds no cell.
  EXPECT_EQ(sheets[0]["cells"].toArray().size(), 401);
  // Called only for the failure it records when the text is absent.
  Cell(sheets, 0, longText.left(32767));
  Cell(sheets, 0, "Größe 0");
  Cell(sheets, 0, "Größe 399");
  EXPECT_EQ(Cell(sheets, 0, "Größe 9")["col"], Cell(sheets, 0, "Größe 1")["col"]);
}

TEST_P(SpreadsheetExport, TheChartIsEmbeddedAsItsPicture) {
  const QJsonArray pngs = ReadBook(SampleReport())["pngs"].toArray();
  ASSERT_EQ(pngs.size(), 1);
  // The chart's picture keeps its 600 x 300 pixels.
  EXPECT_EQ(pngs[0].toArray(), (QJsonArray{600, 300}));
}

INSTANTIATE_TEST_SUITE_P(
    Engines, SpreadsheetExport,
    testing::Values(SpreadsheetCase{"Xls", WriteReportXls, "report.xls", "xlrd", kXlrdBook},
                    SpreadsheetCase{"Xlsx", WriteReportXlsx, "report.xlsx", "openpyxl, PIL",
                                    kOpenpyxlBook}),
    [](const testing::TestParamInfo<SpreadsheetCase>& info) { return info.param.Name; });

// openpyxl reads the images' anchors; it needs the imaging library to load them at all.
TEST(XlsxExport, TheChartIsAnchoredWhereThePageShowsIt) {
  if (!SystemPythonHas("openpyxl, PIL")) GTEST_SKIP() << "openpyxl or PIL is not installed";
  QTemporaryDir folder;
  const QString path = folder.filePath("report.xlsx");
  const PreparedReport report = SampleReport();
  QString error;
  ASSERT_TRUE(WriteReportXlsx(report, path, &error)) << error.toStdString();
  QString failure;
  const QJsonArray sheets =
      RunSystemPython(QString(kPngSize) + kOpenpyxlBook, {path}, failure)["sheets"].toArray();
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_TRUE(sheets[0]["images"].toArray().isEmpty());
  ASSERT_EQ(sheets[1]["images"].toArray().size(), 1);

  const QJsonObject image = sheets[1]["images"][0].toObject();
  // The expected anchors come from the same grid the writer builds from the page, its size and its
  // margin.
  const ReportGridPicture expected =
      BuildReportGrid(report.Pages[1], report.PageSizeMm, report.MarginMm).Pictures.at(0);
  EXPECT_EQ(image["row"].toInt(), expected.TopLeft.Row);
  EXPECT_EQ(image["col"].toInt(), expected.TopLeft.Column);
  // Offsets are whole pixels, so within half a millimetre.
  EXPECT_NEAR(image["colOff"].toDouble() / kEmuPerMm, expected.TopLeft.DxMm, 0.5);
  EXPECT_NEAR(image["rowOff"].toDouble() / kEmuPerMm, expected.TopLeft.DyMm, 0.5);
  // Scaled to the box, it ends in the cell of the box's far corner.
  EXPECT_EQ(image["endRow"].toInt(), expected.BottomRight.Row);
  EXPECT_EQ(image["endCol"].toInt(), expected.BottomRight.Column);
}

}  // namespace
}  // namespace kavro
