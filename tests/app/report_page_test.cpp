/*
 * Builds ReportPage on its own and checks its name and title, every named component with its
 * caption and tooltip, the read-only memos, and the export formats in order. It also checks that
 * filled memos still fit the page area. The main window tests depend on these names and on the
 * combo box order.
 */
#include "app/forms/report_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>

#include "app/widget_form.h"
#include "support/page_checks.h"

namespace kavro {
namespace {

using test::Button;
using test::Check;
using test::Label;

// G1 to G5 are the graph choices, all listed with `true`. The Label and Button entries pin the
// captions users see on the four delivery rows and on the navigation buttons.
TEST(ReportPage, HoldsTheGraphChoicesMemosAndCommands) {
  ReportPage page;
  EXPECT_EQ(page.objectName(), "TabSheet8");
  EXPECT_EQ(page.windowTitle(), "Energy Analysis Report");
  test::ExpectComponents(page, {
                                   Check("G1", "Duty Cycle", true),
                                   Check("G2", "Fan/Control Curve", true),
                                   Check("G3", "Power Required", true),
                                   Check("G4", "Energy Consumption", true),
                                   Check("G5", "Simple Payback", true),
                                   test::Of("PREPFORMEMO", "QPlainTextEdit"),
                                   test::Of("COSTMEMO", "QPlainTextEdit"),
                                   test::Of("ReportDelivery", "QFrame"),
                                   Label("ReportTitleLabel", "View Energy Analysis Report"),
                                   Label("ReportExplanationLabel",
                                         "This option will show a preview of the final "
                                         "Kavro® Tallowin Report."),
                                   Label("PrintTitleLabel", "Print Energy Analysis Report"),
                                   Label("PrintExplanationLabel",
                                         "This option will directly print the final Kavro® "
                                         "Tallowin Report to one of the installed printers."),
                                   Label("ExportTitleLabel", "Export Energy Analysis Report"),
                                   Label("ExportExplanationLabel",
                                         "This option will export the final Kavro® Tallowin "
                                         "Report to the selected file format."),
                                   Label("EmailTitleLabel", "E-mail Energy Analysis Report"),
                                   Label("EmailExplanationLabel",
                                         "This option will e-mail the final Kavro® Tallowin "
                                         "Report as an attachment (PDF)."),
                                   Button("ReportButton", "GO!"),
                                   Button("PrintButton", "GO!"),
                                   Button("ExportButton", "GO!"),
                                   Button("EmailButton", "GO!"),
                                   test::Of("ExportSelection", "QComboBox"),
                                   Button("GraphButton", "&Graphs"),
                                   Button("HelpButton", "&Help", "Get help!"),
                                   Button("SaveAllButton", "&Save Analysis"),
                                   Button("EditReportButton", "&Edit Report", "Edit report layout"),
                                   Button("GoBackButton5", "&Go Back"),
                                   Button("CloseStep5", "&Close"),
                               });
  // WidgetForm finds components by name. Both memos must reject typing.
  WidgetForm form(&page);
  for (const char* memo : {"PREPFORMEMO", "COSTMEMO"}) {
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(form.Find(memo))->isReadOnly()) << memo;
  }
  // The report page has Go Back and Close, but no forward button.
  EXPECT_EQ(page.findChild<QWidget*>("GoForwardButton5"), nullptr);
  // Names must not repeat, because the window finds components by name.
  test::ExpectUniqueNames(page);
}

// The delivery tests select formats by these indices, and PDF at index 0 is the default.
TEST(ReportPage, OffersTheExportFormatsWithPdfFirst) {
  ReportPage page;
  auto* formats = page.findChild<QComboBox*>(QStringLiteral("ExportSelection"));
  ASSERT_NE(formats, nullptr);
  QStringList items;
  for (int i = 0; i < formats->count(); ++i) items << formats->itemText(i);
  EXPECT_EQ(items, (QStringList{"PDF", "RTF", "XLS", "XLSX"}));
  EXPECT_EQ(formats->currentIndex(), 0);
}

// Both memos are filled with several lines; COSTMEMO holds nine line breaks. The page must still
// lay out within 1240 by 650.
TEST(ReportPage, FitsThePageWithFilledMemosAndDeliveryRows) {
  ReportPage page;
  WidgetForm form(&page);
  form.SetText("PREPFORMEMO", "Jane Doe, Engineer\nAcme\nMain Street 1\nPhone: 555 1234");
  form.SetText("COSTMEMO", "Crane\n\nPermits\n\n\n\n\n\n\n");
  test::ExpectLaidOutWithin(page, {1240, 650});
}

}  // namespace
}  // namespace kavro
