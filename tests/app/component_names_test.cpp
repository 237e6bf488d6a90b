// Every component the program asks for by name is on its forms: a walk through both
// applications, every page, panel and chart tab, leaving every field on the way and preparing
// the report. The test run's handler fails any test that asks for a missing name; this walk
// makes sure every step is asked at least once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <string>
#include <vector>

#include "input/field_binding.h"
#include "input/field_captions.h"
#include "model/analysis_state.h"
#include "support/main_window_fixture.h"
#include "support/missing_components.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

struct Walk {
  const char* name;
  const char* start;    // the start menu's button of the application
  const char* example;  // an analysis of that application
};

struct ComponentNamesTest : MainWindowTest, testing::WithParamInterface<Walk> {
  // Leaves every field the user can reach below `area` as the user does, in and out; returns
  // how many.
  int LeaveEveryField(const std::string& area) {
    int left = 0;
    for (QLineEdit* field : form().Find(area)->findChildren<QLineEdit*>()) {
      if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) continue;
      field->setFocus(Qt::MouseFocusReason);
      field->clearFocus();
      ++left;
    }
    QApplication::processEvents();
    return left;
  }
  void ShowPage(int page) {
    calcPanel()->setCurrentIndex(page);
    ASSERT_EQ(calcPanel()->currentIndex(), page) << testing::PrintToString(feedback.Keys());
  }
};

TEST_P(ComponentNamesTest, EveryNameAskedOnAWalkThroughTheWindowIsOnItsForms) {
  const test::MissingComponentRecorder missing;
  state->ProgramDir = KAVRO_REPORT_TEMPLATE_DIR;
  state->TempDir = folder.path().toStdString();
  Open();
  Click(GetParam().start);
  EXPECT_GT(LeaveEveryField("TabSheet1"), 0);
  feedback.answers = {Answer::No};  // the fresh analysis is not saved
  window->OpenAnalysisFileClick(std::string(KAVRO_EXAMPLES_DIR "/") + GetParam().example);
  ASSERT_TRUE(state->AnalysisActive());
  feedback.answers.clear();

  // The input pages have fields; the result pages have none to leave.
  for (int page = kCustomerPage; page <= kReportPage; ++page) {
    ShowPage(page);
    const int left = LeaveEveryField(calcPanel()->currentWidget()->objectName().toStdString());
    EXPECT_EQ(left > 0, page <= kComparisonPage) << page;
  }

  // The panels of the system data: the duty cycle, the curve and its enlarged view.
  ShowPage(kSystemDataPage);
  Click("Duty_Cycle_Button");
  EXPECT_GT(LeaveEveryField("DutyCyclePanel"), 0);
  Click("BitBtn3");
  Click("Advanced_Button");
  EXPECT_GT(LeaveEveryField("FanAdvanced"), 0);
  Click("BitBtn37");
  Click("BitBtn36");
  Click("BitBtn9");
  EXPECT_TRUE(form().IsVisible("Step2"));

  // Every baseline, the two-speed motor with its panel.
  ShowPage(kComparisonPage);
  for (const char* method : {"R1", "R2", "R4", "R5", "R3"}) {
    if (form().IsVisible(method)) Click(method);
  }
  Click("Motor_2_Speed_Data");
  EXPECT_GT(LeaveEveryField("TwoSpeedMotorPanel"), 0);
  Click("SpeedButton3");

  // The results, every tab of the graph panel and back.
  ShowPage(kEnergySavingsPage);
  Click("GraphStep6");
  auto* tabs = qobject_cast<QTabWidget*>(form().Find("GraphControl"));
  ASSERT_NE(tabs, nullptr);
  for (int tab = 0; tab < tabs->count(); ++tab) tabs->setCurrentIndex(tab);
  Click("BitBtn8");
  EXPECT_TRUE(form().IsVisible("CalcPanel"));

  ShowPage(kReportPage);
  EXPECT_FALSE(window->PrepareCurrentReport().Pages.empty());
  EXPECT_EQ(missing.names, std::vector<std::string>{});
}

// The captions that name a field in its notes and in the messages about a file's values come
// from labels, groups and column headings; in a fresh analysis the cost rows have no names of
// the user's and take the general word.
TEST_P(ComponentNamesTest, EveryFieldIsNamedByCaptionsOnTheForms) {
  const test::MissingComponentRecorder missing;
  Open();
  Click(GetParam().start);
  int named = 0;
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    const std::string name = field->objectName().toStdString();
    if (ParameterNumberOfField(name) == 0) continue;
    const std::string caption = FieldCaption(*state, form(), name);
    EXPECT_NE(caption, "") << name;
    // The hidden copy of the design-point efficiency has no caption: its parameter names it.
    if (name == "A147") {
      EXPECT_EQ(caption, state->ParameterList[47].Name.str());
    }
    ++named;
  }
  EXPECT_GT(named, 70);
  EXPECT_EQ(missing.names, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    BothApplications, ComponentNamesTest,
    testing::Values(Walk{"Fan", "FanAnalysisButton", "office-supply-fan-us.SVX"},
                    Walk{"Pump", "PumpAnalysisButton", "chilled-water-pump-us.SVX"}),
    [](const testing::TestParamInfo<Walk>& info) { return info.param.name; });

}  // namespace
}  // namespace kavro
