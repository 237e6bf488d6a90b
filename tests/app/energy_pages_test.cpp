/*
 * Tests the two energy result pages: which labels and buttons each page holds, and whether each
 * still fits a 1240 by 650 page when filled with its widest likely values. The calculations page
 * has one row of nine labels for each flow band from 100 down to 10. BandLabels builds those names
 * so that the component check and the layout test spell them the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms/energy_calculations_page.h"
#include "app/forms/energy_savings_page.h"
#include "app/widget_form.h"
#include "support/page_checks.h"

namespace kavro {
namespace {

using test::Button;
using test::Label;

// Band labels carry the band number; the two marker columns keep three digits (SD090).
std::vector<test::Component> BandLabels() {
  // Ten bands of nine labels each give 90 labels, all of which start with no text.
  std::vector<test::Component> labels;
  for (int band = 100; band >= 10; band -= 10) {
    const std::string n = std::to_string(band);
    // Band 100 already has three digits; the other bands get a leading zero, so band 90 gives
    // "SD090" and "SURGE090", and band 10 gives "SD010".
    const std::string n3 = band == 100 ? n : "0" + n;
    for (const std::string& name : {"FL" + n + "P", "OT" + n + "P", "OT" + n + "H", "POWERD" + n,
                                    "SD" + n3, "END" + n, "POWER" + n, "SURGE" + n3, "ENC" + n}) {
      labels.push_back(Label(name, ""));
    }
  }
  return labels;
}

// These five warnings start hidden. The layout test shows all of them at once, to cover the case
// that takes the most room.
const std::vector<const char*> kLowSpeedWarnings = {"ERROR_LABEL", "ERROR_LABEL2", "ERROR_LABEL3",
                                                    "ERROR_LABEL4", "ERROR_LABEL5"};

// Checks the page's name, title, band grid, totals and buttons, that the warnings start hidden,
// and that no two widgets share a name.
TEST(EnergyCalculationsPage, HoldsTheDutyTableAndItsTotals) {
  EnergyCalculationsPage page;
  EXPECT_EQ(page.objectName(), "TabSheet6");
  EXPECT_EQ(page.windowTitle(), "Energy Calculations");
  test::ExpectComponents(page, BandLabels());
  test::ExpectComponents(page, {
                                   Label("SYSTEMFLOWTOTAL", ""),
                                   Label("DRIVETOTALKWHR", ""),
                                   Label("COMPARETOTALKWHR", ""),
                                   Label("SystemName"),
                                   Label("SurgeLabel", ""),
                                   Label("SurgeLabel2", ""),
                                   Label("ERROR_LABEL"),
                                   Label("ERROR_LABEL5"),
                                   Button("BitBtn29", "Power Graphs"),
                                   Button("GraphStep5", "Annual Energy Graphs"),
                                   Button("BitBtn39", "Help", "Get help!"),
                                   Button("GoForwardButton3", "&Continue"),
                                   Button("GoBackButton3", "&Go Back"),
                                   Button("CloseStep3", "&Close"),
                               });
  test::ExpectHidden(page, kLowSpeedWarnings);
  test::ExpectUniqueNames(page);
}

// Fills the page with its worst case: every warning shown with its text, star markers in both
// marker columns, and wide figures in every label.
TEST(EnergyCalculationsPage, FitsThePageWithFullValuesAndTheLowSpeedWarnings) {
  EnergyCalculationsPage page;
  WidgetForm form(&page);
  for (const char* warning : kLowSpeedWarnings) {
    form.SetVisible(warning, true);
    form.SetText(warning, "Low speed can't create flow");
  }
  // Uses the same three-digit rule as BandLabels, so 100 stays "100" and 20 becomes "020".
  for (int band = 100; band >= 10; band -= 10) {
    const std::string n3 = band == 100 ? "100" : "0" + std::to_string(band);
    form.SetText("SD" + n3, "*");
    form.SetText("SURGE" + n3, "*");
  }
  // The largest band gets the longest power and energy figures, including the "(H)" prefix.
  form.SetText("POWER100", "(H) 12,345,678");
  form.SetText("ENC100", "(H) 123,456,789");
  // Gives the labels that are still empty a nine-digit figure before the page is checked against
  // 1240 by 650.
  test::FillEmptyLabels(page, "123,456,789");
  test::ExpectLaidOutWithin(page, {1240, 650});
}

// Checks the savings page: cost comparison, savings, payback, CO₂ figures and navigation buttons,
// each with its fixed caption.
TEST(EnergySavingsPage, HoldsTheCostComparisonSavingsAndPayback) {
  EnergySavingsPage page;
  EXPECT_EQ(page.objectName(), "TabSheet7");
  EXPECT_EQ(page.windowTitle(), "Energy Savings");
  test::ExpectComponents(page,
                         {
                             test::Of("Step6Panel", "QWidget"),
                             Label("SystemCompareLabel2"),
                             Label("DRIVEPR_Caption", "Drive Cost:"),
                             Label("DRIVEPR", ""),
                             Label("INITCOSTCOMPARE", ""),
                             Label("INITCOSTDRIVE", ""),
                             Label("ENERGYCOSTCOMPARE", ""),
                             Label("ENERGYCOSTDRIVE", ""),
                             Label("OTHERCOSTCOMPARE", ""),
                             Label("OTHERCOSTDRIVE", ""),
                             Label("INITIALCOSTSAVINGS_Caption", "Drive System Inc. Initial Cost:"),
                             Label("INITIALCOSTSAVINGS", ""),
                             Label("ANNUALCOSTSAVINGS_Caption", "Other Annual Cost Savings:"),
                             Label("ANNUALCOSTSAVINGS", ""),
                             Label("ENERGYCOSTSAVINGS_Caption", "Annual Energy Cost Savings:"),
                             Label("ENERGYCOSTSAVINGS", ""),
                             Label("UTILITYINCENTIVE_Caption", "Utility Incentive:"),
                             Label("UTILITYINCENTIVE", ""),
                             Label("PAYBACKLABEL_Caption", "Simple Payback"),
                             Label("PAYBACKLABEL", ""),
                             Label("Step6_Co2_Caption", "Annual CO\u2082 Emissions:"),
                             Label("CO2COMPARE", ""),
                             Label("CO2DRIVE", ""),
                             Label("CO2SAVINGS_Caption", "Annual CO\u2082 Savings:"),
                             Label("CO2SAVINGS", ""),
                             Button("GraphStep6", "Payback Graph"),
                             Button("AllMethodsStep6", "All Control Methods",
                                    "Compare the drive with every control method"),
                             Button("BitBtn40", "Help", "Get help!"),
                             Button("GoForwardButton4", "&Continue"),
                             Button("GoBackButton4", "&Go Back"),
                             Button("CloseStep4", "&Close"),
                         });
  test::ExpectUniqueNames(page);
}

// Uses the longest system name, the payback text and a negative dollar figure in every empty
// label, so the page has to fit its widest content.
TEST(EnergySavingsPage, FitsThePageWithLongestTexts) {
  EnergySavingsPage page;
  WidgetForm form(&page);
  form.SetText("SystemCompareLabel2", "Inlet Guide Vane System");
  form.SetText("PAYBACKLABEL", "More than 5 years");
  test::FillEmptyLabels(page, "-$12,345,678.90");
  test::ExpectLaidOutWithin(page, {1240, 650});
}

}  // namespace
}  // namespace kavro
