/*
 * Tests opening saved analyses into an analysis window. OpenAnalysisBytes parses file text and
 * OpenAnalysisFile reads a path first; the results seen here are Opened, Refused, Missing and
 * Unreadable. NotedWindow runs the window logic through a NotingForm, so a test can list the texts
 * an open wrote, and a refused file must write none. The round trip saves a user's analysis with
 * WriteAnalysisFile and opens it into a window holding other values. It compares every written
 * text and every registered parameter, and compares them again after leaving A120 unchanged.
 */
#include "workflow/open_analysis.h"

#include <gtest/gtest.h>

#include <set>

#include "input/field_binding.h"
#include "model/field_values.h"
#include "storage/analysis_file_writer.h"
#include "support/analysis_window_fixture.h"
#include "support/storage_fixtures.h"
#include "support/temp_folder.h"
#include "workflow/field_handlers.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

// Passes everything to a FormTextMap and notes the name of every text the logic writes.
class NotingForm : public FormTexts {
 public:
  // Every FormTexts call is forwarded to the inner map, and only SetText also records the name.
  // inner_ is a reference, so the map must outlive this object.
  explicit NotingForm(FormTextMap& inner) : inner_(inner) {}
  std::string Text(std::string_view n) const override { return inner_.Text(n); }
  void SetText(std::string_view n, const std::string& t) override {
    written.emplace(n);
    inner_.SetText(n, t);
  }
  bool IsChecked(std::string_view n) const override { return inner_.IsChecked(n); }
  void SetChecked(std::string_view n, bool c) override { inner_.SetChecked(n, c); }
  bool IsEnabled(std::string_view n) const override { return inner_.IsEnabled(n); }
  void SetEnabled(std::string_view n, bool e) override { inner_.SetEnabled(n, e); }
  bool IsVisible(std::string_view n) const override { return inner_.IsVisible(n); }
  void SetVisible(std::string_view n, bool v) override { inner_.SetVisible(n, v); }
  void SetTextColour(std::string_view n, Colour c) override { inner_.SetTextColour(n, c); }
  void SetFieldColour(std::string_view n, Colour c) override { inner_.SetFieldColour(n, c); }
  // Holds names only, so repeated writes count once, and a write of an unchanged value still
  // counts.
  std::set<std::string> written;

 private:
  FormTextMap& inner_;
};

// An analysis window whose written texts are noted.
struct NotedWindow : test::AnalysisWindowFixture {
  // The duty, fan advanced and advanced graph panels start hidden in every noted window, so the
  // duty-cycle test can see opening show DutyCyclePanel.
  explicit NotedWindow(Application application) : AnalysisWindowFixture(application) {
    for (const char* panel : {"DutyCyclePanel", "FanAdvanced", "ADVANCEDGRAPH"}) {
      form.SetVisible(panel, false);
    }
  }
  // Members are built in declaration order: noted wraps the fixture's form, then w is built on
  // noted, so every text the window logic writes passes through the noting form.
  NotingForm noted{form};
  AnalysisWindow w{*state, noted, feedback, test::MainWindowMessages(), view};
  test::RecordingFileView fileView;

  // Opens the given bytes as if read from a fixed .SVX path, using the file message table and the
  // recording file view.
  OpenResult Open(const std::string& bytes) {
    return OpenAnalysisBytes(w, bytes, "/data/analysis.SVX", test::FileMessages(), fileView);
  }
};

// The user's own analysis: settled once, then the advanced curve entries and other values
// changed away from what the design point gives.
void TypeOwnAnalysis(NotedWindow& a, bool fan) {
  // HORIZ is cleared and a method other than R1 is checked (R5 for a fan, R4 for a pump), so the
  // file carries non-default check boxes. AdvancedModeUsed keeps the changed curve entries through
  // later recalculations.
  CalcPanelChange(a.w, kComparisonPage);
  a.Set({{"A146", fan ? "70.5" : "62.5"},
         {"A155", fan ? "5.10" : "130.00"},
         {"A151", fan ? "30,000.00" : "400.00"},
         {"A104", "0.13"},
         {"A113", "25"},
         {"A112", "5"},
         {"PREPFOR", "Ada Lovelace"},
         {"OTHER2_ANU_D", "Filters"},
         {"QNUM", "Hall 3"}});
  a.form.SetChecked("HORIZ", false);
  a.form.SetChecked("R1", false);
  a.form.SetChecked(fan ? "R5" : "R4", true);
  a.state->AdvancedModeUsed = true;
}

class ReopenTest : public testing::TestWithParam<Application> {};

// The saved window is calculated on the energy-savings page before writing, and CalculationFailed
// must stay false, so the file holds a complete analysis.
TEST_P(ReopenTest, ReopeningGivesTheSameResultsAlsoAfterLeavingAnUnchangedField) {
  const bool fan = GetParam() == Application::Fan;
  NotedWindow saved(GetParam());
  TypeOwnAnalysis(saved, fan);
  CalcPanelChange(saved.w, kEnergySavingsPage);
  ASSERT_FALSE(saved.state->CalculationFailed);
  const std::string file = WriteAnalysisFile(*saved.state, saved.form, "05.03.2024");

  NotedWindow reopened(GetParam());
  // These values differ from the saved ones, so any field the file fails to restore shows up as a
  // mismatch.
  reopened.Set({{"A120", fan ? "6.00" : "80.00"}, {"A146", "55.0"}, {"PREPFOR", "Someone"}});
  ASSERT_EQ(reopened.Open(file), OpenResult::Opened);
  EXPECT_TRUE(reopened.feedback.messages.empty());
  EXPECT_FALSE(reopened.state->AnalysisModified);
  EXPECT_EQ(reopened.state->CurrentFileName, "/data/analysis.SVX");
  // The file view switched its wording once, to this application, and showed step 1 once.
  EXPECT_EQ(reopened.fileView.wordings, std::vector<Application>{GetParam()});
  EXPECT_EQ(reopened.fileView.step1Shown, 1);

  // Every text the saved analysis showed; input fields by value, as the user typed them.
  const auto expectSameTexts = [&](const char* when) {
    for (const std::string& name : saved.noted.written) {
      if (ParameterNumberOfField(name) != 0) {
        EXPECT_DOUBLE_EQ(ReadValue(*reopened.state, reopened.form, name),
                         ReadValue(*saved.state, saved.form, name))
            << name << " " << when;
      } else {
        EXPECT_EQ(reopened.form.Text(name), saved.form.Text(name)) << name << " " << when;
      }
    }
    for (int n = 1; n <= kRegisteredParameters; ++n) {
      // That parameter has no field to read, so it is left out of the loop over all registered
      // parameters.
      if (n == kParameterWithoutField) continue;
      EXPECT_DOUBLE_EQ(ReadValue(*reopened.state, reopened.form, FieldNameOf(n)),
                       ReadValue(*saved.state, saved.form, FieldNameOf(n)))
          << FieldNameOf(n) << " " << when;
    }
  };
  CalcPanelChange(reopened.w, kEnergySavingsPage);
  expectSameTexts("after reopening");
  EXPECT_EQ(reopened.form.Text("A146"), fan ? "70.5" : "62.5");

  // Leaving an unchanged A120 must not rebuild the design point, so the user's A155 entry and
  // every compared text must survive.
  A120Exit(reopened.w, "A120");
  CalcPanelChange(reopened.w, kEnergySavingsPage);
  expectSameTexts("after leaving A120");
  EXPECT_EQ(reopened.form.Text("A155"), fan ? "5.10" : "130.00");
}

INSTANTIATE_TEST_SUITE_P(Applications, ReopenTest,
                         testing::Values(Application::Fan, Application::Pump),
                         [](const testing::TestParamInfo<Application>& info) {
                           return info.param == Application::Fan ? "Fan" : "Pump";
                         });

// The pump file is refused. The recorded message is the text looked up for IDS_10, not the key.
// The application, file name, power unit, A120 and parameter 20 stay as they were, and nothing is
// written or shown.
TEST(OpenAnalysisTest, ARefusedFileLeavesTheOpenAnalysisAsItWas) {
  NotedWindow open(Application::Fan);
  open.state->CurrentFileName = "/data/open.SVX";
  open.state->Units.FanFlowUnit = 0;
  const std::string file =
      "[APPLICATION]\r\nPUMP\r\n[SYSTEM]\r\n2\r\n[PRESSURE]\r\n3\r\n[FLOW]\r\n2\r\n[POWER]\r\n1\r\n"
      "[CURRENCY]\r\n1\r\n[FLOWLOCK]\r\n0\r\n[DATA VEZE]\r\nP020=A1-20=9.00;\r\n";
  EXPECT_EQ(open.Open(file), OpenResult::Refused);
  EXPECT_EQ(open.feedback.Keys(),
            std::vector<std::string>{test::FileMessages().LookUpText("IDS_10")});
  EXPECT_TRUE(open.state->FanAnalysisActive);
  EXPECT_EQ(open.state->CurrentFileName, "/data/open.SVX");
  EXPECT_EQ(open.state->Units.PowerUnit, 0);
  EXPECT_EQ(open.form.Text("A120"), "4.00");
  // Still 4.0, so the P020 value of 9.00 in the refused file was not applied.
  EXPECT_EQ(open.state->ParameterList[20].Value, 4.0F);
  EXPECT_TRUE(open.noted.written.empty());
  EXPECT_EQ(open.fileView.step1Shown, 0);
}

// Opening the pump file switches the application and sets PumpHeadUnit 5 with the "Bar" label. It
// fills A120 and its unit caption from P020 and copies the project name into QNUM and QNUM1. It
// also checks S3 instead of S1, disabling A122, and R2 instead of R1.
TEST(OpenAnalysisTest, APumpFileTurnsAFanWindowIntoAPumpAnalysisInTheFilesUnits) {
  NotedWindow open(Application::Fan);
  const std::string file =
      "[APPLICATION]\r\nPUMP\r\n[SYSTEM DATA SELECTION]\r\n2\r\n[SYSTEM]\r\n2\r\n[CURVE]\r\n"
      "HORIZONTAL\r\n[PRESSURE]\r\n5\r\n[FLOW]\r\n2\r\n[POWER]\r\n1\r\n[CURRENCY]\r\n0\r\n"
      "[FLOWLOCK]\r\n0\r\n[PROJECT NAME]\r\nWell 2\r\n[DATA VEZE]\r\nP020=A1-20=2.50;\r\n";
  ASSERT_EQ(open.Open(file), OpenResult::Opened);
  const AnalysisState& state = *open.state;
  EXPECT_TRUE(state.PumpAnalysisActive);
  EXPECT_FALSE(state.FanAnalysisActive);
  EXPECT_EQ(state.ApplicationType, "PUMP");
  EXPECT_EQ(state.Units.PumpHeadUnit, 5);
  EXPECT_EQ(state.ParameterList[20].UnitLabel, "Bar");
  EXPECT_EQ(open.form.Text("A120"), "2.50");
  EXPECT_EQ(open.form.Text("A120Ext"), "Bar");
  EXPECT_EQ(open.form.Text("QNUM"), "Well 2");
  EXPECT_EQ(open.form.Text("QNUM1"), "Well 2");
  EXPECT_TRUE(open.form.IsChecked("S3"));
  EXPECT_FALSE(open.form.IsChecked("S1"));
  EXPECT_FALSE(open.form.IsEnabled("A122"));
  EXPECT_TRUE(open.form.IsChecked("R2"));
  EXPECT_FALSE(open.form.IsChecked("R1"));
}

// The refused cooling-tower file leaves the power unit at 0 and writes no text.
TEST(OpenAnalysisTest, ACoolingTowerFileChangesNothing) {
  NotedWindow open(Application::Fan);
  const std::string file =
      "[APPLICATION]\r\nCOOLING TOWER\r\n[SYSTEM]\r\n2\r\n[CURVE]\r\nHORIZONTAL\r\n[PRESSURE]\r\n"
      "0\r\n[FLOW]\r\n0\r\n[POWER]\r\n1\r\n[CURRENCY]\r\n0\r\n[FLOWLOCK]\r\n0\r\n";
  EXPECT_EQ(open.Open(file), OpenResult::Refused);  // no unit of it is accepted
  EXPECT_EQ(open.state->Units.PowerUnit, 0);
  EXPECT_TRUE(open.noted.written.empty());
}

// A path that does not exist gives Missing, and the recorded message is the key IDS_13 itself.
TEST(OpenAnalysisTest, AMissingFileSaysSo) {
  NotedWindow open(Application::Fan);
  EXPECT_EQ(OpenAnalysisFile(open.w, "/no/such/file.SVX", test::FileMessages(), open.fileView),
            OpenResult::Missing);
  EXPECT_EQ(open.feedback.Keys(), std::vector<std::string>{"IDS_13"});
}

// A pump window opens a fan file from the storage test data. Non-ASCII text comes through
// unchanged, and HORIZ ends cleared.
TEST(OpenAnalysisTest, OpensTheGoldenFileFromDisk) {
  NotedWindow open(Application::Pump);
  EXPECT_EQ(OpenAnalysisFile(open.w, test::StorageDataFile("small_fan_analysis.SVX"),
                             test::FileMessages(), open.fileView),
            OpenResult::Opened);
  EXPECT_TRUE(open.state->FanAnalysisActive);
  EXPECT_EQ(open.form.Text("PREPFOR"), "Jürgen Möller");
  EXPECT_EQ(open.form.Text("QNUM"), "Lüftung Süd");
  EXPECT_FALSE(open.form.IsChecked("HORIZ"));
}

// The older .DAD pump file sets PumpHeadUnit and PowerUnit to 0 even though the window had
// PowerUnit 1. It shows A104 with three decimals.
TEST(OpenAnalysisTest, AnOldFileOpensInFeetAndDollarsWithTheCostInDollars) {
  NotedWindow open(Application::Fan);
  open.state->Units.PowerUnit = 1;
  EXPECT_EQ(OpenAnalysisFile(open.w, test::StorageDataFile("old_pump_analysis.DAD"),
                             test::FileMessages(), open.fileView),
            OpenResult::Opened);
  EXPECT_TRUE(open.state->PumpAnalysisActive);
  EXPECT_EQ(open.state->Units.PumpHeadUnit, 0);
  EXPECT_EQ(open.state->Units.PowerUnit, 0);
  EXPECT_EQ(open.form.Text("A104"), "0.100");
  EXPECT_EQ(open.form.Text("A101"), "16");
  EXPECT_EQ(open.form.Text("QNUM"), "Old pump");
}

// Time shares that do not make 100 % open, but stop at the duty cycle with its message.
TEST(OpenAnalysisTest, ADutyCycleNotMakingAHundredStopsAtTheDutyCycle) {
  NotedWindow saved(Application::Fan);
  CalcPanelChange(saved.w, kEnergySavingsPage);
  std::string file = WriteAnalysisFile(*saved.state, saved.form, "");
  // The P014 value is swapped for 5 if it was "0" and for 0 otherwise, so the shares can no longer
  // total 100.
  const std::size_t share = file.find("P014=A1-14=");
  ASSERT_NE(share, std::string::npos);
  // 11 is the length of "P014=A1-14=", so value points at the first character of the number.
  const std::size_t value = share + 11;
  const std::size_t end = file.find(';', value);
  const bool zero = file.substr(value, end - value) == "0";
  file.replace(value, end - value, zero ? "5" : "0");  // the total is no longer 100

  NotedWindow open(Application::Fan);
  ASSERT_EQ(open.Open(file), OpenResult::Opened);
  // The file still opens without marking the analysis. IDS_14 is reported, the view returns to
  // system data once and the duty panel is shown.
  EXPECT_EQ(open.feedback.Keys(), std::vector<std::string>{"IDS_14"});
  EXPECT_NE(open.state->Duty.DutyTotal, 100);
  EXPECT_EQ(open.view.returnsToSystemData, 1);
  EXPECT_TRUE(open.form.IsVisible("DutyCyclePanel"));
  EXPECT_FALSE(open.state->AnalysisModified);

  // Moving to the energy-savings page again repeats IDS_14 and ends on the system data page.
  open.feedback.messages.clear();
  CalcPanelChange(open.w, kEnergySavingsPage);
  EXPECT_EQ(open.feedback.Keys(), std::vector<std::string>{"IDS_14"});
  EXPECT_EQ(open.view.pages.back(), kSystemDataPage);
}

// A file one byte past kLargestAnalysisFile is Unreadable, and it is reported with the literal
// "FILE ERROR !" instead of a looked-up key.
TEST(OpenAnalysisTest, AFileFarTooLargeIsAFileErrorAtOnce) {
  test::TempFolder folder;
  const std::string path = folder.Write("huge.SVX", std::string(kLargestAnalysisFile + 1, ' '));
  NotedWindow open(Application::Fan);
  EXPECT_EQ(OpenAnalysisFile(open.w, path, test::FileMessages(), open.fileView),
            OpenResult::Unreadable);
  EXPECT_EQ(open.feedback.Keys(), std::vector<std::string>{"FILE ERROR !"});
}

}  // namespace
}  // namespace kavro
