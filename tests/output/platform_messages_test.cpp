/*
 * Checks the platform-dependent choices for output without a printer or mail support: which
 * message key a chart's no-printer case uses, whether a print dialog is still offered, and which
 * key the no-mail case uses.
 */
#include "output/platform_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace kavro {
namespace {

// One parameter row: name becomes the test's suffix, chart and platform go into NoPrinterMessage,
// and key is the text it must return.
struct PrinterCase {
  const char* name;
  const char* chart;
  Platform platform;
  const char* key;
};

class NoPrinter : public testing::TestWithParam<PrinterCase> {};

TEST_P(NoPrinter, MessageFitsThePlatform) {
  const PrinterCase& c = GetParam();
  EXPECT_EQ(NoPrinterMessage(c.chart, c.platform), c.key);
}

// On each platform CurveChart gets a key of its own, while Chart1 and DutyCycleChart share the
// other one.
INSTANTIATE_TEST_SUITE_P(
    , NoPrinter,
    testing::Values(PrinterCase{"WindowsCurveChart", "CurveChart", Platform::Windows, "IDS_31"},
                    PrinterCase{"WindowsChart1", "Chart1", Platform::Windows, "IDS_30"},
                    PrinterCase{"WindowsDutyChart", "DutyCycleChart", Platform::Windows, "IDS_30"},
                    PrinterCase{"OtherCurveChart", "CurveChart", Platform::Other, "IDS_95"},
                    PrinterCase{"OtherChart1", "Chart1", Platform::Other, "IDS_94"},
                    PrinterCase{"OtherDutyChart", "DutyCycleChart", Platform::Other, "IDS_94"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformMessages, OnlyQtsOwnPrintDialogIsOfferedWithoutAPrinter) {
  EXPECT_FALSE(PrintDialogWithoutPrinter(Platform::Windows));
  EXPECT_TRUE(PrintDialogWithoutPrinter(Platform::Other));
}

TEST(PlatformMessages, NoMailNamesMapiOnlyOnWindows) {
  EXPECT_EQ(NoMailMessage(Platform::Windows), "IDS_51");
  EXPECT_EQ(NoMailMessage(Platform::Other), "IDS_229");
}

}  // namespace
}  // namespace kavro
