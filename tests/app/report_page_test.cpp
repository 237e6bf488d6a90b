#include "app/forms/report_page.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/widget_form.h"
#include "support/page_checks.h"

namespace kavro {
namespace {

using test::Button;
using test::Check;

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
                                   Button("GraphButton", "&Graphs"),
                                   Button("HelpButton", "&Help", "Get help!"),
                                   Button("SaveAllButton", "&Save Analysis"),
                                   Button("EditReport", "&Edit Report"),
                                   Button("GoBackButton5", "&Go Back"),
                                   Button("CloseStep5", "&Close"),
                               });
  WidgetForm form(&page);
  for (const char* memo : {"PREPFORMEMO", "COSTMEMO"}) {
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(form.Find(memo))->isReadOnly()) << memo;
  }
  EXPECT_EQ(form.Find("GoForwardButton5"), nullptr);
  test::ExpectUniqueNames(page);
}

// The delivery buttons are added later into the empty frame; the page must still fit.
TEST(ReportPage, FitsThePageWithFilledMemosAndDeliveryButtons) {
  ReportPage page;
  WidgetForm form(&page);
  form.SetText("PREPFORMEMO", "Jane Doe, Engineer\nAcme\nMain Street 1\nPhone: 555 1234");
  form.SetText("COSTMEMO", "Crane\n\nPermits\n\n\n\n\n\n\n");
  QLayout* delivery = form.Find("ReportDelivery")->layout();
  ASSERT_NE(delivery, nullptr);
  for (const char* name : {"ReportPreviewGo", "ReportPrintGo", "ReportExportGo", "ReportMailGo"}) {
    auto* go = new QPushButton("GO!");
    go->setObjectName(name);
    delivery->addWidget(go);
  }
  test::ExpectLaidOutWithin(page, {1240, 650});
}

}  // namespace
}  // namespace kavro
