// Every export engine fails cleanly: false with a reason, and nothing half written at the path.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "render/export/report_engines.h"
#include "support/prepared_report_fixture.h"

namespace kavro {
namespace {

using test::SampleReport;

// Gives each export function a readable name. Every engine shares one signature: the report, the
// target path, and an optional place for the reason it failed.
struct EngineCase {
  const char* Name;
  bool (*Write)(const PreparedReport&, const QString&, QString*);
};

class ExportFailure : public testing::TestWithParam<EngineCase> {
 protected:
  // Each test gets its own empty folder, so counting its entries shows anything an engine wrote.
  QTemporaryDir folder_;
};

TEST_P(ExportFailure, AFolderThatDoesNotExistGetsNothing) {
  const QString path = folder_.filePath("missing/report.out");
  QString error;
  EXPECT_FALSE(GetParam().Write(SampleReport(), path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_FALSE(QFileInfo::exists(folder_.filePath("missing")));
  // A temporary or partly written file left next to the target would make this count nonzero.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

// A directory already at the target path must make the write fail without removing or replacing
// it.
TEST_P(ExportFailure, AFolderAtThePathStaysAFolder) {
  const QString path = folder_.filePath("taken");
  ASSERT_TRUE(QDir(folder_.path()).mkdir("taken"));
  QString error;
  EXPECT_FALSE(GetParam().Write(SampleReport(), path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(path).isDir());
}

// The old file is written first, so the check can tell whether a report with no pages touched it.
TEST_P(ExportFailure, AReportWithoutPagesLeavesTheOldFileAlone) {
  const QString path = folder_.filePath("report.out");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the previous export");
  old.close();
  QString error;
  EXPECT_FALSE(GetParam().Write(PreparedReport{}, path, &error));
  // The reason is compared word for word, so every engine must give this same text.
  EXPECT_EQ(error, "The report has no pages");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "the previous export");
}

// A null error pointer must be accepted. The write still fails, and only the return value says so.
TEST_P(ExportFailure, NoReasonIsAskedForWithoutAPlaceForIt) {
  EXPECT_FALSE(GetParam().Write(SampleReport(), folder_.filePath("missing/report.out"), nullptr));
}

INSTANTIATE_TEST_SUITE_P(Engines, ExportFailure,
                         testing::Values(EngineCase{"Rtf", WriteReportRtf},
                                         EngineCase{"Xls", WriteReportXls},
                                         EngineCase{"Xlsx", WriteReportXlsx}),
                         [](const testing::TestParamInfo<EngineCase>& info) {
                           // The engine name becomes the test suffix, for example
                           // Engines/ExportFailure.AFolderAtThePathStaysAFolder/Xls.
                           return info.param.Name;
                         });

}  // namespace
}  // namespace kavro
