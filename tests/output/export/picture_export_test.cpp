// The chart picture inside each spreadsheet export, found by independent readers: the
// compound-file reader of xlrd for Excel 97-2003, openpyxl for the Office Open XML workbook.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include "output/export/report_export.h"
#include "output/export/report_grid.h"
#include "support/prepared_report_fixture.h"
#include "support/system_python.h"

namespace kavro {
namespace {

using test::RunSystemPython;
using test::SampleReport;
using test::SystemPythonHas;

// Prints the width and height of every PNG in the workbook stream, found by its signature.
constexpr char kPngsInWorkbookStream[] = R"(
import json, os, sys
from xlrd import compdoc
data = open(sys.argv[1], "rb").read()
stream = compdoc.CompDoc(data, logfile=open(os.devnull, "w")).get_named_stream("Workbook")
signature = b"\x89PNG\r\n\x1a\n"
sizes = []
at = stream.find(signature)
while at >= 0:
    sizes.append([int.from_bytes(stream[at + 16:at + 20], "big"),
                  int.from_bytes(stream[at + 20:at + 24], "big")])
    at = stream.find(signature, at + 1)
print(json.dumps({"pngs": sizes}))
)";

// Prints, per sheet, the cells and offset each image is anchored at.
constexpr char kOpenpyxlImages[] = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    images = []
    for image in sheet._images:
        start, end = image.anchor._from, image.anchor.to
        images.append({"row": start.row, "col": start.col, "rowOff": start.rowOff,
                       "colOff": start.colOff, "endRow": end.row, "endCol": end.col})
    sheets.append(images)
print(json.dumps({"sheets": sheets}))
)";

constexpr double kEmuPerMm = 36000;

TEST(XlsExport, ThePictureIsStoredInTheWorkbook) {
  if (!SystemPythonHas("xlrd")) GTEST_SKIP() << "xlrd is not installed";
  QTemporaryDir folder;
  const QString path = folder.filePath("report.xls");
  QString error;
  ASSERT_TRUE(WriteReportXls(SampleReport(), path, &error)) << error.toStdString();
  QString failure;
  const QJsonObject found = RunSystemPython(kPngsInWorkbookStream, {path}, failure);
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  const QJsonArray pngs = found["pngs"].toArray();
  ASSERT_EQ(pngs.size(), 1);
  EXPECT_EQ(pngs[0].toArray(), (QJsonArray{600, 300}));
}

TEST(XlsxExport, ThePictureIsAnchoredWhereThePageShowsIt) {
  if (!SystemPythonHas("openpyxl") || !SystemPythonHas("PIL")) {
    GTEST_SKIP() << "openpyxl or the imaging library it reads pictures with is not installed";
  }
  QTemporaryDir folder;
  const QString path = folder.filePath("report.xlsx");
  const PreparedReport report = SampleReport();
  QString error;
  ASSERT_TRUE(WriteReportXlsx(report, path, &error)) << error.toStdString();
  QString failure;
  const QJsonArray sheets = RunSystemPython(kOpenpyxlImages, {path}, failure)["sheets"].toArray();
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_TRUE(sheets[0].toArray().isEmpty());
  ASSERT_EQ(sheets[1].toArray().size(), 1);

  const QJsonObject image = sheets[1][0].toObject();
  const ReportGridPicture expected =
      BuildReportGrid(report.Pages[1], report.PageSizeMm).Pictures.at(0);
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
