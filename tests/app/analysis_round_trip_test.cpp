// Analyses typed into the real window, saved, closed and opened again give every result
// unchanged: every application, system-data selection, baseline method and two-speed motor,
// US and SI units, both number notations and long names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>

#include "storage/results_json.h"
#include "support/main_window_fixture.h"

namespace kavro {
namespace {

// One combination to type, save and reopen. Its name becomes the test's suffix, so it must be
// unique and made only of letters and digits.
struct RoundTripCase {
  std::string name;
  bool fan;
  int selection;  // 1..4: S1..S4
  int method;     // 1..5: R1..R5
  int motor;      // 1..3: SELECTION_MTR_01..03
  bool si;
  // Whether numbers are typed with a comma as the decimal sign; OpenWindow sets the stored
  // notation to match.
  bool commaDecimals;
};

// Builds 22 cases: for fan and pump, each selection in US and SI units, plus three two-speed motor
// cases.
std::vector<RoundTripCase> AllCases() {
  std::vector<RoundTripCase> cases;
  for (const bool fan : {true, false}) {
    // Method 3 is left to the two-speed motor cases below, and pumps take no method 5, matching
    // their four baselines.
    const std::vector<int> methods = fan ? std::vector<int>{1, 2, 4, 5} : std::vector<int>{1, 2, 4};
    for (int selection = 1; selection <= 4; ++selection) {
      for (const bool si : {false, true}) {
        // The method rotates with the selection and units; e.g. fan selection 3 in SI takes index
        // (3+1)%4 = 0, method 1, and pump selection 2 in US takes 2%3 = 2, method 4.
        const int method =
            methods[static_cast<std::size_t>(selection + (si ? 1 : 0)) % methods.size()];
        cases.push_back({std::string(fan ? "fan" : "pump") + "S" + std::to_string(selection) + "R" +
                             std::to_string(method) + (si ? "SI" : "US"),
                         fan, selection, method, 2, si, (selection % 2 == 0) == si});
      }
    }
    for (int motor = 1; motor <= 3; ++motor) {
      // Motors 1, 2 and 3 take selections 3, 1 and 4 with method 3, SI units for every motor but
      // 2, and comma decimals only for motor 3.
      const int selection = motor == 1 ? 3 : motor == 2 ? 1 : 4;
      cases.push_back({std::string(fan ? "fan" : "pump") + "TwoSpeedMotor" + std::to_string(motor),
                       fan, selection, 3, motor, motor != 2, motor == 3});
    }
  }
  return cases;
}

// The design data as the user types them, in the case's units: the head, flow, shaft power
// and efficiency of which the selection computes one.
struct DesignData {
  const char* head;
  const char* flow;
  const char* power;
  const char* efficiency;
  const char* motorPower;
  const char* staticHead;
  const char* removedDrop;
};

// Most values carry a decimal part, so the comma notation is exercised in both units.
DesignData DesignDataOf(const RoundTripCase& c) {
  if (c.fan) {
    return c.si ? DesignData{"1000.5", "100000", "41.3", "80.4", "55", "200", "100"}
                : DesignData{"4.15", "60000", "52.3", "81.7", "60", "0.8", "0.45"};
  }
  return c.si ? DesignData{"300.25", "200.5", "23.7", "74.6", "30", "120.5", "30"}
              : DesignData{"101.5", "880", "31.2", "76.3", "40", "40.25", "10"};
}

// Writes a number in the case's notation.
QString Notation(const char* text, bool commaDecimals) {
  QString typed = QString::fromLatin1(text);
  // e.g. 41.3 becomes 41,3. Every dot is replaced, so the texts must hold no thousands separators.
  if (commaDecimals) typed.replace(QLatin1Char('.'), QLatin1Char(','));
  return typed;
}

class AnalysisRoundTripTest : public MainWindowTest,
                              public testing::WithParamInterface<RoundTripCase> {
 protected:
  QString saveAs;
  QString openPath;

  // The setup keys are written before Open(), so the window starts in the case's units and
  // notation.
  void OpenWindow(const RoundTripCase& c) {
    store.setValue("SETUP/PROGRAM/FPU", c.si ? 2 : 0);  // Pa
    store.setValue("SETUP/PROGRAM/FFU", c.si ? 2 : 0);  // m3/h
    store.setValue("SETUP/PROGRAM/PPU", c.si ? 3 : 1);  // kPa or ft
    store.setValue("SETUP/PROGRAM/PFU", c.si ? 2 : 0);  // m3/h
    store.setValue("SETUP/PROGRAM/PWU", c.si ? 1 : 0);  // kW
    store.setValue("SETUP/PROGRAM/NTU", c.commaDecimals ? 2 : 1);
    // The file dialogs are replaced by lambdas returning saveAs and openPath, so the test picks
    // each path by assigning those members before the click.
    dialogs.SaveFile = [this](QWidget*, const QString&, const QString&) { return saveAs; };
    dialogs.OpenFile = [this](QWidget*, const QString&, const QString&) { return openPath; };
    Open();
  }

  void ClickButton(const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(form().Find(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  void TypeAnalysis(const RoundTripCase& c) {
    // A 78-character project name checks that long names survive saving.
    form().SetText("QNUM", std::string(60, 'P') + " long project name");
    if (c.fan) {
      StartFanAnalysis();
    } else {
      Click("PumpAnalysisButton");
    }
    Type("PREPFOR", QString(80, QLatin1Char('C')));
    calcPanel()->setCurrentIndex(1);
    // The selection button decides which of head, flow, power and efficiency the program computes,
    // and that field is left untyped.
    ClickButton(("S" + std::to_string(c.selection)).c_str());
    const DesignData data = DesignDataOf(c);
    const std::pair<const char*, const char*> design[] = {
        {"A120", data.head}, {"A175", data.flow}, {"A122", data.power}, {"A174", data.efficiency}};
    // Indexed by selection minus one: S1 computes flow, S2 efficiency, S3 power and S4 head.
    const char* computed[] = {"A175", "A174", "A122", "A120"};
    Type("A105", Notation(data.motorPower, c.commaDecimals));
    Type("A125", Notation(data.motorPower, c.commaDecimals));
    Type("A104", Notation("0.137", c.commaDecimals));
    Type("A109", "7350");
    Type("A121", Notation(data.staticHead, c.commaDecimals));
    Type("A123", Notation(data.removedDrop, c.commaDecimals));
    for (const auto& [field, text] : design) {
      // e.g. for S2, every design field but A174 is typed.
      if (std::string(field) != computed[c.selection - 1]) {
        Type(field, Notation(text, c.commaDecimals));
      }
    }
    calcPanel()->setCurrentIndex(2);
    // A refused step change is reported through feedback, whose last key is printed on failure.
    ASSERT_EQ(calcPanel()->currentIndex(), 2) << feedback.Keys().back();
    ClickButton(("R" + std::to_string(c.method)).c_str());
    ClickButton(("SELECTION_MTR_0" + std::to_string(c.motor)).c_str());
    Type("OTHER1_INI_C", QStringLiteral("Bypass contactor with starter and fuses"));
    Type("A126", "1250");
  }

  std::string Results() {
    calcPanel()->setCurrentIndex(4);
    // If the step does not change, the failure message names the last feedback key, if there is
    // one.
    EXPECT_EQ(calcPanel()->currentIndex(), 4)
        << (feedback.messages.empty() ? "" : feedback.Keys().back());
    // All results become one JSON string, so the runs before and after reopening compare as a
    // whole.
    return ResultsJson(*state, form());
  }
};

TEST_P(AnalysisRoundTripTest, ReopeningGivesEveryResultAsSaved) {
  const RoundTripCase& c = GetParam();
  OpenWindow(c);
  TypeAnalysis(c);
  const std::string saved = Results();
  // Cleared so that the check after reopening sees only the messages raised by opening.
  feedback.messages.clear();

  saveAs = folder.filePath(QStringLiteral("round trip.SVX"));
  // Saving must clear the changed mark, and closing must end the analysis before the reopen.
  ASSERT_TRUE(window->SaveAsClick());
  EXPECT_FALSE(state->AnalysisModified);
  window->CloseStep1Click();
  ASSERT_FALSE(state->AnalysisActive());
  // The open dialog now returns the file that was just saved.
  openPath = saveAs;
  window->OpenFileClick();
  ASSERT_TRUE(state->AnalysisActive());
  EXPECT_TRUE(feedback.messages.empty()) << feedback.Keys().front();
  // The results must match those from before saving, and the fields outside the results must
  // survive too.
  EXPECT_EQ(Results(), saved);
  EXPECT_EQ(form().Text("OTHER1_INI_C"), "Bypass contactor with starter and fuses");
  EXPECT_EQ(form().Text("PREPFOR"), std::string(80, 'C'));
  EXPECT_TRUE(form().IsChecked("SELECTION_MTR_0" + std::to_string(c.motor)));
  // A freshly opened file counts as unchanged.
  EXPECT_FALSE(state->AnalysisModified);
}

// The name callback gives each instance its case's name as the test suffix.
INSTANTIATE_TEST_SUITE_P(Analyses, AnalysisRoundTripTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace kavro
