/*
 * Checks the three start pages: the project tool strip, the main menu and the seven-step guide.
 * For each it checks the object name, the component names, captions and tooltips, which members
 * start hidden, that no name repeats, and that the laid-out page fits its area.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/forms/guide_panel.h"
#include "app/forms/main_menu.h"
#include "app/forms/project_panel.h"
#include "support/page_checks.h"

namespace kavro {
namespace {

using test::Button;
using test::Label;

// Tool buttons pass `std::nullopt` for the caption and are identified by their tooltips. The strip
// must fit within 40 pixels of height.
TEST(ProjectPanel, HoldsTheToolButtonsAndTheProjectName) {
  ProjectPanel panel;
  EXPECT_EQ(panel.objectName(), "PROJECTPANEL");
  test::ExpectComponents(
      panel, {
                 Button("OpenAnalysisButton", std::nullopt, "Open Analysis"),
                 Button("SaveAnalysisButton", std::nullopt, "Save Analysis"),
                 Button("SpeedButton5", std::nullopt, "Get Help!"),
                 Button("ProgramSetupButton", std::nullopt, "Program setup"),
                 Button("FanAnalysisButton", std::nullopt, "Energy Analysis: Fan Application"),
                 Button("PumpAnalysisButton", std::nullopt, "Energy Analysis: Pump Application"),
                 Button("NewAnalysisButton", std::nullopt, "New Analysis"),
                 test::Edit("QNUM", 80, "Enter project name here"),
             });
  test::ExpectUniqueNames(panel);
  // The height bound of 40 makes this panel a single row above the pages.
  test::ExpectLaidOutWithin(panel, {1240, 40});
}

TEST(MainMenu, HoldsTheNavigationGroupsAndLinks) {
  MainMenu menu;
  EXPECT_EQ(menu.objectName(), "MAINMENU");
  test::ExpectComponents(
      menu, {
                test::Of("WelcomeMessage", "QFrame"),
                Label("WelcomeTitle", "Welcome"),
                Label("WelcomeIntro"),
                Label("WelcomeBegin"),
                test::Group("NewAnalysisGroup", "New Analysis"),
                Button("NavFanApplication", "Fan Application"),
                Button("NavPumpApplication", "Pump Application"),
                Button("NavExitProgram", "Exit Program"),
                test::Group("AnalysisReportsGroup", "Analysis Reports"),
                Button("NavOpenAnalysis", "Open Analysis"),
                Button("NavSaveAnalysis", "Save Analysis"),
                Button("NavSaveAnalysisAs", "Save Analysis as..."),
                test::Group("ProgramGroup", "Program"),
                Button("NavProgramSetup", "Program Setup"),
                Button("NavCalculator", "Calculator"),
                Label("ProductTitle", "Kavro\u00ae Tallowin"),
                Button("URL", "Norlind Corporate Website", "Click here to visit our website"),
                Button("OvcURL5", "Contact Us", "Contact us today !"),
                Button("supp", std::nullopt),
                Button("URL2", std::nullopt),
                Button("Calculator", "Calculator"),
                Label("Label2", ""),
            });
  // These four components exist but must not be visible.
  test::ExpectHidden(menu, {"supp", "URL2", "Calculator", "Label2"});
  test::ExpectUniqueNames(menu);
  test::ExpectLaidOutWithin(menu, {1240, 610});
}

// The guide has a fixed checkbox and two buttons, plus three labels per step.
TEST(GuidePanel, IntroducesTheSevenStepsInOrder) {
  GuidePanel panel;
  EXPECT_EQ(panel.objectName(), "GUIDEPANEL");
  const char* steps[] = {"Customer Information",     "System Data",
                         "Select Comparison System", "Initial and Annual Costs",
                         "Energy Calculations",      "Energy Savings",
                         "Energy Analysis Report"};
  std::vector<test::Component> expected = {
      test::Check("IntroScreen", "Show introduction screen", true),
      Button("BitBtn22", "&Continue to Step 1."), Button("BitBtn23", "&Cancel Analysis")};
  // The loop bound matches the seven entries in `steps`. For i = 0 it adds Guide_Step1_Number
  // "Step 1", Guide_Step1_Name "Customer Information" and Guide_Step1_Text.
  for (int i = 0; i < 7; ++i) {
    const std::string step = "Guide_Step" + std::to_string(i + 1);
    expected.push_back(Label(step + "_Number", "Step " + std::to_string(i + 1)));
    expected.push_back(Label(step + "_Name", steps[i]));
    expected.push_back(Label(step + "_Text"));
  }
  test::ExpectComponents(panel, expected);
  test::ExpectUniqueNames(panel);
  test::ExpectLaidOutWithin(panel, {1240, 650});
}

}  // namespace
}  // namespace kavro
