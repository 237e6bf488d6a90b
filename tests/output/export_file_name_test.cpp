/*
 * Tests the file-name helpers for exports. ExportExtensionMismatch warns when the chosen name ends
 * in an extension other than the format's exact lower- or upper-case spelling. WithExportExtension
 * replaces only the last extension of the file name with the lower-case one, or appends it if
 * there is none. DefaultExportName proposes the analysis file name without its folder and
 * extension.
 */
#include "output/export_file_name.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

struct NameCase {
  const char* name;
  const char* chosen;
  bool warned;
  const char* written;
};

class ExportFileName : public testing::TestWithParam<NameCase> {};

// A mixed-case ".Pdf" still warns, since only ".pdf" and ".PDF" count as the format's own.
TEST_P(ExportFileName, WarnsOnAForeignExtensionAndAlwaysWritesTheFormatsOwn) {
  EXPECT_EQ(ExportExtensionMismatch(GetParam().chosen, ".pdf", ".PDF"), GetParam().warned);
  EXPECT_EQ(WithExportExtension(GetParam().chosen, ".pdf"), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Pdf, ExportFileName,
    testing::Values(NameCase{"Doc", "/home/u/Report.doc", true, "/home/u/Report.pdf"},
                    NameCase{"Upper", "/home/u/Report.PDF", false, "/home/u/Report.pdf"},
                    NameCase{"Lower", "/home/u/Report.pdf", false, "/home/u/Report.pdf"},
                    NameCase{"Mixed", "/home/u/Report.Pdf", true, "/home/u/Report.pdf"},
                    NameCase{"None", "/home/u/Report", false, "/home/u/Report.pdf"},
                    NameCase{"DottedFolder", "/home/u.v/Report", false, "/home/u.v/Report.pdf"},
                    NameCase{"TwoDots", "/tmp/a.b.txt", true, "/tmp/a.b.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty path gives "KavroProject". Both slash and backslash separate folders, and only the last
// dot is removed, so "Pump.v2.SVX" gives "Pump.v2".
TEST(ExportFileName, ProposesTheAnalysisNameWithoutFolderAndExtension) {
  EXPECT_EQ(DefaultExportName(""), "KavroProject");
  EXPECT_EQ(DefaultExportName("/data/plant/Fan 3.SVX"), "Fan 3");
  EXPECT_EQ(DefaultExportName("C:\\plant\\Pump.v2.SVX"), "Pump.v2");
  EXPECT_EQ(DefaultExportName("/data/plant/NoExtension"), "NoExtension");
}

}  // namespace
}  // namespace kavro
