/*
 * Tests ReadAnalysisFile on CRLF analysis files read into a fan analysis fixture. The Selections
 * pass sets units and options, and the Values pass sets parameter values. Also covered: round
 * trips through WriteAnalysisFile, required sections and their messages, old-format files,
 * customer and cost texts, and the two-speed motor section. RecordingFeedback records messages,
 * beeps and scripted answers, so the questions the reader asks and how it reacts to the answers
 * can be compared.
 */
#include "storage/analysis_file_reader.h"

#include <gtest/gtest.h>

#include "model/parameter_tables.h"
#include "storage/analysis_file_text.h"
#include "storage/analysis_file_writer.h"
#include "storage/parameter_line.h"
#include "support/analysis_fixtures.h"
#include "support/recording_feedback.h"
#include "support/storage_fixtures.h"

namespace kavro {
namespace {

// The sections a new-format fan file needs, and nothing else.
const std::string kMinimalFanFile =
    "[APPLICATION]\r\nFAN\r\n[SYSTEM]\r\n1\r\n[CURVE]\r\nHORIZONTAL\r\n[PRESSURE]\r\n2\r\n"
    "[FLOW]\r\n3\r\n[POWER]\r\n1\r\n[CURRENCY]\r\n1\r\n[FLOWLOCK]\r\n0\r\n";

// Replaces the first occurrence only. A `from` that is not found fails the test without stopping
// it and returns the text unchanged, so a mistyped case is reported instead of silently testing
// the unmodified file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The file-message table's text for a key such as "IDS_9".
std::string Message(const char* key) { return test::FileMessages().LookUpText(key); }

// A fan analysis window that files are read into.
struct ReaderTest : testing::Test {
  // state is a reference into analysis, so analysis must stay declared before it.
  test::AnalysisFixture analysis{Application::Fan};
  AnalysisState& state = *analysis.state;
  test::RecordingFeedback feedback;

  // Reads into the main ParameterList, using the fixture's form and the file-message table.
  FileReadResult Read(const std::string& bytes, ReadPass pass) {
    return ReadAnalysisFile(bytes, pass, state.ParameterList, state, analysis.form, feedback,
                            test::FileMessages());
  }
  FileReadResult ReadValues(const std::string& data) {
    return Read(kMinimalFanFile + "[DATA VEZE]\r\n" + data, ReadPass::Values);
  }
};

// For hours per day (1 to 24), the set value is 1 + 23 × 0.3 + 0.123 = 8.023. The expected lines
// are taken before writing, and each reread parameter must give the identical ParameterLine text.
TEST_F(ReaderTest, EveryParameterReadsBackAtItsDecimals) {
  for (int n = 1; n <= state.ParameterCount; ++n) {
    ParameterEntry& entry = state.ParameterList[n];
    // A value inside the range with a digit in every decimal place the file keeps.
    entry.Value = entry.Minimum + (entry.Maximum - entry.Minimum) * 0.3F + 0.123F;
  }
  std::vector<std::string> expected;
  for (int n = 1; n <= state.ParameterCount; ++n) {
    expected.push_back(ParameterLine(state.ParameterList[n]));
  }
  const std::string file = WriteAnalysisFile(state, analysis.form, "");
  BuildParameterList(state, false);  // back to the defaults

  ASSERT_EQ(Read(file, ReadPass::Values), FileReadResult::Loaded);
  for (int n = 1; n <= state.ParameterCount; ++n) {
    EXPECT_EQ(ParameterLine(state.ParameterList[n]), expected[static_cast<std::size_t>(n - 1)]);
  }
  EXPECT_TRUE(feedback.messages.empty());
}

// The data line's 20 is ignored in this pass. The units come from the minimal file's [PRESSURE] 2,
// [FLOW] 3, [POWER] 1 and [CURRENCY] 1.
TEST_F(ReaderTest, TheFirstPassReadsOnlySelectionsAndSetsTheFileUnits) {
  state.ParameterList[1].Value = 12;
  ASSERT_EQ(Read(kMinimalFanFile + "[DATA VEZE]\r\nP001=A1-01=20;\r\n", ReadPass::Selections),
            FileReadResult::Loaded);
  EXPECT_EQ(state.ParameterList[1].Value, 12);
  EXPECT_EQ(state.Units.FanPressureUnit, 2);
  EXPECT_EQ(state.Units.FanFlowUnit, 3);
  EXPECT_EQ(state.Units.PowerUnit, 1);
  EXPECT_EQ(state.Units.PowerUnitLabel, "kW");
  EXPECT_EQ(state.Units.CurrencyIndex, 1);
  EXPECT_EQ(state.Units.CurrencySymbol.str(), CurrencySymbolFor(1, ""));
}

// Currency 3 takes the [CURRENCY-C1] line. "  CHF.-  " comes back as "CHF.", without the
// surrounding spaces or the trailing "-".
TEST_F(ReaderTest, AUserCurrencyTakesTheFilesSymbol) {
  const std::string file = Replaced(kMinimalFanFile, "[CURRENCY]\r\n1", "[CURRENCY]\r\n3") +
                           "[CURRENCY-C1]\r\n  CHF.-  \r\n";
  ASSERT_EQ(Read(file, ReadPass::Selections), FileReadResult::Loaded);
  EXPECT_EQ(state.FileCurrencySymbol, "CHF.");
  EXPECT_EQ(state.Units.CurrencySymbol, "CHF.");
}

// from and to edit the minimal file; key names the one message expected.
struct MissingCase {
  const char* name;
  const char* from;
  const char* to;
  const char* key;
};

class MissingSectionTest : public ReaderTest, public testing::WithParamInterface<MissingCase> {};

// The file asks for pressure unit 2, but after the failed read the earlier 1 must remain. Wrong
// values count as missing sections: flow lock 2, system 7, lowercase "horizontal", pressure 5,
// flow 6, an empty power and a non-numeric currency. Flow lock and system share IDS_9.
TEST_P(MissingSectionTest, FailsWithTheFirstMissingSectionsMessageAndKeepsTheUnits) {
  state.Units.FanPressureUnit = 1;
  const MissingCase& c = GetParam();
  EXPECT_EQ(Read(Replaced(kMinimalFanFile, c.from, c.to), ReadPass::Selections),
            FileReadResult::Incomplete);
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{Message(c.key)});
  EXPECT_EQ(state.Units.FanPressureUnit, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, MissingSectionTest,
    testing::Values(MissingCase{"flowLock", "[FLOWLOCK]\r\n0", "[FLOWLOCK]\r\n2", "IDS_9"},
                    MissingCase{"systemSeven", "[SYSTEM]\r\n1", "[SYSTEM]\r\n7", "IDS_9"},
                    MissingCase{"curve", "HORIZONTAL", "horizontal", "IDS_10"},
                    MissingCase{"fanPressureFive", "[PRESSURE]\r\n2", "[PRESSURE]\r\n5", "IDS_11"},
                    MissingCase{"flow", "[FLOW]\r\n3", "[FLOW]\r\n6", "IDS_12"},
                    MissingCase{"power", "[POWER]\r\n1", "[POWER]\r\n", "IDS_13"},
                    MissingCase{"currency", "[CURRENCY]\r\n1", "[CURRENCY]\r\nX", "IDS_14"},
                    MissingCase{"curveBeforeCurrency", "[CURVE]\r\nHORIZONTAL\r\n", "", "IDS_10"}),
    [](const testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

// An empty file fails on its application section. The text must come from the file-message table.
TEST_F(ReaderTest, TheMessagesAreThoseOfTheFileTableNotTheMainWindows) {
  EXPECT_EQ(Read("", ReadPass::Selections), FileReadResult::Incomplete);
  EXPECT_EQ(feedback.Keys(),
            std::vector<std::string>{
                "Application Information is Missing or Incorrect! Unable to load this file."});
}

// The old format has [UNITS] instead of the pressure, flow, power and currency sections. The
// Selections pass goes into the staging list and sets head and power units to 0. The Values pass
// turns P004's 10 into 0.1 (cents to currency units), and the file's flow-lock, system and curve
// values show up in the form's checked controls.
TEST_F(ReaderTest, AnOldFileNeedsFewerSectionsAndHoldsTheElectricityCostInCents) {
  test::AnalysisFixture pump(Application::Pump);
  AnalysisState& s = *pump.state;
  s.Units = UnitSelection{};
  s.Units.PowerUnit = 1;
  const std::string file =
      "[APPLICATION]\r\nPUMP\r\n[SYSTEM]\r\n4\r\n[CURVE]\r\nNON-HORIZONTAL\r\n[UNITS]\r\n1\r\n"
      "[FLOWLOCK]\r\n1\r\n[DATA VEZE]\r\nP004=A1-04=10;\r\n";
  ASSERT_EQ(ReadAnalysisFile(file, ReadPass::Selections, s.StagingParameterList, s, pump.form,
                             feedback, test::FileMessages()),
            FileReadResult::Loaded);
  EXPECT_EQ(s.Units.PumpHeadUnit, 0);
  EXPECT_EQ(s.Units.PowerUnit, 0);
  ASSERT_EQ(ReadAnalysisFile(file, ReadPass::Values, s.ParameterList, s, pump.form, feedback,
                             test::FileMessages()),
            FileReadResult::Loaded);
  EXPECT_FLOAT_EQ(s.ParameterList[4].Value, 0.1F);
  EXPECT_TRUE(pump.form.IsChecked("LOCKA144"));
  EXPECT_FALSE(pump.form.IsChecked("LOCKA149"));
  EXPECT_TRUE(pump.form.IsChecked("R4"));
  EXPECT_FALSE(pump.form.IsChecked("R1"));
  EXPECT_FALSE(pump.form.IsChecked("HORIZ"));
  EXPECT_TRUE(feedback.messages.empty());
}

// Only a cost the old file holds was in cents: the default stays as it is.
TEST_F(ReaderTest, AnOldFileWithoutACostLineKeepsTheDefaultCost) {
  test::AnalysisFixture pump(Application::Pump);
  AnalysisState& s = *pump.state;
  // Taken before reading. The file has no P004 line, so the cost must not be divided.
  const float defaultCost = s.ParameterList[4].Value;
  const std::string file =
      "[APPLICATION]\r\nPUMP\r\n[SYSTEM]\r\n4\r\n[CURVE]\r\nHORIZONTAL\r\n[UNITS]\r\n1\r\n"
      "[FLOWLOCK]\r\n0\r\n[DATA VEZE]\r\nP001=A1-01=20;\r\n";
  ASSERT_EQ(ReadAnalysisFile(file, ReadPass::Values, s.ParameterList, s, pump.form, feedback,
                             test::FileMessages()),
            FileReadResult::Loaded);
  EXPECT_FLOAT_EQ(s.ParameterList[4].Value, defaultCost);
}

// [UNITS] 3 sets head unit 1, replacing the 4 set before the read.
TEST_F(ReaderTest, AnOldPumpFileWithAnotherPressureGetsFeetOfHead) {
  test::AnalysisFixture pump(Application::Pump);
  pump.state->Units.PumpHeadUnit = 4;
  const std::string file =
      "[APPLICATION]\r\nPUMP\r\n[SYSTEM]\r\n4\r\n[CURVE]\r\nHORIZONTAL\r\n[UNITS]\r\n3\r\n"
      "[FLOWLOCK]\r\n0\r\n";
  ASSERT_EQ(ReadAnalysisFile(file, ReadPass::Selections, pump.state->StagingParameterList,
                             *pump.state, pump.form, feedback, test::FileMessages()),
            FileReadResult::Loaded);
  EXPECT_EQ(pump.state->Units.PumpHeadUnit, 1);
}

TEST_F(ReaderTest, KeepsFourteenCustomerLinesAndPutsTenIntoTheWindow) {
  std::string customer = "[CUSTOMER INFO]\r\n";
  for (int line = 1; line <= 16; ++line) customer += "  line " + std::to_string(line) + "\r\n";
  ASSERT_EQ(Read(kMinimalFanFile + customer, ReadPass::Values), FileReadResult::Loaded);
  EXPECT_EQ(state.CustomerInfoLines[0], "  line 1");  // untrimmed
  EXPECT_EQ(state.CustomerInfoLines[13], "  line 14");
  EXPECT_TRUE(state.CustomerInfoLines[14].empty());
  EXPECT_EQ(analysis.form.Text("PREPFOR"), "  line 1");
  EXPECT_EQ(analysis.form.Text("EmailFor"), "  line 10");
}

TEST_F(ReaderTest, CostNamesComeBackWholeUpToTheFieldsLength) {
  const std::string longest(80, 'x');
  const std::string costs = "[COST INFO]\r\nBypass contactor and crane hire\r\nB\r\nC\r\nD\r\n" +
                            longest + "yz\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\n";
  ASSERT_EQ(Read(kMinimalFanFile + costs, ReadPass::Values), FileReadResult::Loaded);
  EXPECT_EQ(analysis.form.Text("OTHER1_INI_C"), "Bypass contactor and crane hire");
  EXPECT_EQ(analysis.form.Text("OTHER2_INI_C"), "B");
  EXPECT_EQ(analysis.form.Text("OTHER1_INI_D"), "C");
  EXPECT_EQ(analysis.form.Text("OTHER1_ANU_C"), longest);  // cut to the field's 80
  EXPECT_EQ(analysis.form.Text("OTHER3_ANU_D"), "J");
}

// The two-speed motor: its own section after the values; files without it get 4/8 pole.
struct MotorCase {
  const char* name;
  std::string section;
  const char* checked;  // nullptr: none
};

class MotorSectionTest : public ReaderTest, public testing::WithParamInterface<MotorCase> {};

// MTR_03 starts checked. Exactly the expected button must end checked and the others unchecked, so
// the previous choice never survives. "0" clears all three. A missing section or the unknown 7
// falls back to MTR_02.
TEST_P(MotorSectionTest, ChecksTheFilesMotorOrTheDefault) {
  analysis.form.SetChecked("SELECTION_MTR_03", true);  // the previous analysis's choice
  ASSERT_EQ(ReadValues("P001=A1-01=24;\r\n\r\n" + GetParam().section + "[INFO]\r\n"),
            FileReadResult::Loaded);
  for (const char* button : {"SELECTION_MTR_01", "SELECTION_MTR_02", "SELECTION_MTR_03"}) {
    const bool expected =
        GetParam().checked != nullptr && std::string(button) == GetParam().checked;
    EXPECT_EQ(analysis.form.IsChecked(button), expected) << button;
  }
  EXPECT_TRUE(feedback.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Motors, MotorSectionTest,
    testing::Values(MotorCase{"twoFour", "[TWO-SPEED MOTOR]\r\n\r\n1\r\n\r\n", "SELECTION_MTR_01"},
                    MotorCase{"fourSix", "[TWO-SPEED MOTOR]\r\n\r\n3\r\n\r\n", "SELECTION_MTR_03"},
                    MotorCase{"none", "[TWO-SPEED MOTOR]\r\n\r\n0\r\n\r\n", nullptr},
                    MotorCase{"missing", "", "SELECTION_MTR_02"},
                    MotorCase{"unknownValue", "[TWO-SPEED MOTOR]\r\n7\r\n", "SELECTION_MTR_02"}),
    [](const testing::TestParamInfo<MotorCase>& info) { return info.param.name; });

// A reader that does not know the motor section reads its lines as part of the value
// section: none of them may look like a value.
TEST_F(ReaderTest, AnOlderReaderTakesTheMotorSectionForNoValues) {
  // Writes with MTR_03 checked. The section must follow the P076 line, end at [INFO] and be
  // exactly header, blank, "3", blank. The loop splits at CRLF and, since the section ends with
  // CRLF, stops exactly at its end.
  analysis.form.SetChecked("SELECTION_MTR_02", false);
  analysis.form.SetChecked("SELECTION_MTR_03", true);
  const std::string file = WriteAnalysisFile(state, analysis.form, "");
  const std::size_t start = file.find("[TWO-SPEED MOTOR]");
  const std::size_t end = file.find("[INFO]");
  ASSERT_NE(start, std::string::npos);
  ASSERT_LT(start, end);
  EXPECT_GT(start, file.find("P076="));
  const std::string section = file.substr(start, end - start);
  EXPECT_EQ(section, "[TWO-SPEED MOTOR]\r\n\r\n3\r\n\r\n");
  for (std::size_t at = 0; at < section.size();) {
    const std::size_t lineEnd = section.find("\r\n", at);
    const std::string line = section.substr(at, lineEnd - at);
    EXPECT_EQ(ReadParameterLine(line).kind, ParameterLineReading::Kind::NotParameterLine) << line;
    at = lineEnd + 2;
  }
}

TEST_F(ReaderTest, ALineErrorAsksWithItsLineNumberAndCancelStopsTheLoading) {
  feedback.answers = {Answer::Cancel};
  state.ParameterList[2].Value = 5;
  EXPECT_EQ(ReadValues("P001=A1-01= 20;\r\nP002=A1-02=6;\r\n"), FileReadResult::Aborted);
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{Message("IDS_8") + "18 !"});
  EXPECT_EQ(feedback.messages[0].second, MessageKind::Error);
  EXPECT_EQ(feedback.beeps, 1);
  EXPECT_EQ(state.ParameterList[2].Value, 5);
}

TEST_F(ReaderTest, ALineErrorAnsweredOkSkipsTheLine) {
  state.ParameterList[1].Value = 12;
  EXPECT_EQ(ReadValues("P001=A1-01=;\r\nP002=A1-02=6;\r\n"), FileReadResult::Loaded);
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"Error in line : 18 !"});
  EXPECT_EQ(state.ParameterList[1].Value, 12);
  EXPECT_EQ(state.ParameterList[2].Value, 6);
}

// The hours-per-day maximum is 24. 25 is at most one unit above it, so it is stored as 25, not
// clamped; 50.0 for P006 is taken the same way.
TEST_F(ReaderTest, AValueUpToOneUnitAboveTheMaximumIsTakenWithoutAQuestion) {
  EXPECT_EQ(ReadValues("P001=A1-01=25;\r\nP006=A1-06=50.0;\r\n"), FileReadResult::Loaded);
  EXPECT_EQ(state.ParameterList[1].Value, 25);
  EXPECT_EQ(state.ParameterList[6].Value, 50);
  EXPECT_TRUE(feedback.messages.empty());
}

// 25.5 is more than one unit above 24, so the reader asks. With these separators the limits read
// 1,00 and 24,00. Abort stops the read with P001 at 24 and P002 still 5.
TEST_F(ReaderTest, AnOutOfRangeValueAsksWithTheLimitsInTheUsersNotation) {
  state.Separators = NumberSeparators{",", "."};
  state.ParameterList[2].Value = 5;
  feedback.answers = {Answer::Abort};
  EXPECT_EQ(ReadValues("P001=A1-01=25.5;\r\nP002=A1-02=6;\r\n"), FileReadResult::Aborted);
  ASSERT_EQ(feedback.messages.size(), 1U);
  EXPECT_EQ(feedback.messages[0].first,
            "Hours per day out of range!\n\nMinimum: 1,00\nMaximum: 24,00\n\nContinue?");
  EXPECT_EQ(state.ParameterList[1].Value, 24);
  EXPECT_EQ(state.ParameterList[2].Value, 5);
}

// The label's trailing colon is dropped: "Stunden pro Tag:" gives "Stunden pro Tag out of range!".
// Yes lets the read finish.
TEST_F(ReaderTest, TheOutOfRangeQuestionNamesTheFieldAsTheWindowShowsIt) {
  analysis.form.SetText("A101Label", "Stunden pro Tag:");
  feedback.answers = {Answer::Yes};
  EXPECT_EQ(ReadValues("P001=A1-01=25.5;\r\n"), FileReadResult::Loaded);
  ASSERT_EQ(feedback.messages.size(), 1U);
  EXPECT_TRUE(feedback.messages[0].first.starts_with("Stunden pro Tag out of range!"))
      << feedback.messages[0].first;
}

// P999 is past the list (IDS_6) and A1-99 is an unknown field (IDS_5). Both questions add IDS_4,
// loading continues, P001 keeps 24 and P003 is read.
TEST_F(ReaderTest, NumbersPastTheListAndUnknownFieldsAskToContinue) {
  EXPECT_EQ(ReadValues("P999=A1-01=2;\r\nP001=A1-99=2;\r\nP003=A1-03=40;\r\n"),
            FileReadResult::Loaded);
  EXPECT_EQ(feedback.Keys(),
            (std::vector<std::string>{Message("IDS_6") + "\n" + Message("IDS_4"),
                                      Message("IDS_5") + "\n" + Message("IDS_4")}));
  EXPECT_EQ(state.ParameterList[1].Value, 24);
  EXPECT_EQ(state.ParameterList[3].Value, 40);
}

// The field name picks the target: "A1-03" writes parameter 3 although the line says P001, which
// stays 24.
TEST_F(ReaderTest, TheLineNamesItsFieldAndTheNumberOnlyHasToBeInTheList) {
  EXPECT_EQ(ReadValues("P001=A1-03=40;\r\n"), FileReadResult::Loaded);
  EXPECT_EQ(state.ParameterList[3].Value, 40);
  EXPECT_EQ(state.ParameterList[1].Value, 24);
}

}  // namespace
}  // namespace kavro
