/*
 * Tests the text an analysis is saved as. ParameterLine turns one ParameterEntry into a
 * fixed-width line, and WriteAnalysisFile turns a whole state and form into a file of bracketed
 * sections with CR LF endings. The line cases are a table run through one parameterised test. The
 * full layout is compared byte for byte with a stored file, and the remaining tests only search
 * the output for single section blocks.
 */
#include "storage/analysis_file_writer.h"

#include <gtest/gtest.h>

#include "model/parameter_list.h"
#include "support/analysis_fixtures.h"
#include "support/storage_fixtures.h"

namespace kavro {
namespace {

// Number and FieldNumber get the same value, so every expected line shows it twice: zero-padded to
// three digits after P and to two digits after A1-.
ParameterEntry Entry(int number, float value, float resolution, const char* unit,
                     const char* name) {
  ParameterEntry entry;
  entry.Number = static_cast<std::uint16_t>(number);
  entry.FieldNumber = static_cast<std::uint16_t>(number);
  entry.Value = value;
  entry.Resolution = resolution;
  entry.UnitLabel = unit;
  entry.Name = name;
  return entry;
}

struct LineCase {
  const char* name;
  ParameterEntry entry;
  std::string line;
};

class ParameterLineWriteTest : public testing::TestWithParam<LineCase> {};

// The value with its semicolon is padded to 15 characters and the unit to 7 characters. Text that
// is already longer is neither cut nor padded, as the last three cases show.
TEST_P(ParameterLineWriteTest, PadsTheValueAndUnitColumns) {
  EXPECT_EQ(ParameterLine(GetParam().entry), GetParam().line);
}

// The resolution picks the number of decimals: 1 gives none, 10 gives one, 100 gives two and 1000
// gives three, while 5 matches none of these and gives four. For example, 0.1 at 1000 is written
// 0.100, which is six characters with the semicolon, so nine blanks bring it to fifteen.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParameterLineWriteTest,
    testing::Values(LineCase{"wholeNumber", Entry(1, 24, 1, "", "Hours per day"),
                             "P001=A1-01=24;" + std::string(12 + 7, ' ') + "Hours per day"},
                    LineCase{"threeDecimals", Entry(4, 0.1F, 1000, "ct", "Electricity cost"),
                             "P004=A1-04=0.100;" + std::string(9, ' ') + "ct     Electricity cost"},
                    LineCase{"oneDecimal", Entry(2, 7, 10, "", "Days per week"),
                             "P002=A1-02=7.0;" + std::string(11 + 7, ' ') + "Days per week"},
                    LineCase{"otherResolution", Entry(5, 1.5F, 5, "", "X"),
                             "P005=A1-05=1.5000;" + std::string(8 + 7, ' ') + "X"},
                    LineCase{"valueFillsTheColumn",
                             Entry(49, 90000000, 100, "cfm", "Design Point Flow"),
                             "P049=A1-49=90000000.00;   cfm    Design Point Flow"},
                    LineCase{"valuePastTheColumn", Entry(49, 8796093022208.0F, 100, "cfm", "Flow"),
                             "P049=A1-49=8796093022208.00;cfm    Flow"},
                    LineCase{"longUnitLabel", Entry(20, 4, 100, "in.wg/cfm", "Design Head"),
                             "P020=A1-20=4.00;" + std::string(10, ' ') + "in.wg/cfmDesign Head"},
                    LineCase{"negativeValue", Entry(23, -0.5F, 100, "in.wg", "Removed"),
                             "P023=A1-23=-0.50;" + std::string(9, ' ') + "in.wg  Removed"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// A small fan analysis with a customer, a cost item and German number notation.
struct SmallFanAnalysis : test::AnalysisFixture {
  SmallFanAnalysis() : AnalysisFixture(Application::Fan) {
    state->Separators = NumberSeparators{",", "."};
    // Umlauts in these texts make the byte comparison also cover how non-ASCII text is stored.
    form.SetText("QNUM", "Lüftung Süd");
    form.SetText("PREPFOR", "Jürgen Möller");
    form.SetText("Companyfor", "Möller & Co. KG");
    form.SetText("EmailFor", "jm@example.com");
    form.SetText("OTHER2_INI_C", "Kran");
    form.SetChecked("R1", false);
    form.SetChecked("R5", true);
    form.SetChecked("HORIZ", false);
    state->ParameterList[4].Value = 0.125F;
    state->ParameterList[20].Value = 4.5F;
    state->ParameterList[49].Value = 68391.5F;
  }
};

TEST(AnalysisFileWriterTest, WritesTheLayoutByteForByte) {
  SmallFanAnalysis analysis;
  // The date is passed in rather than read from the clock, so the output is the same on each run
  // and can match the stored bytes.
  const std::string written = WriteAnalysisFile(*analysis.state, analysis.form, "05.03.2024");
  EXPECT_EQ(written, test::FileBytes(test::StorageDataFile("small_fan_analysis.SVX")));
}

TEST(AnalysisFileWriterTest, WritesThePumpUnitsOfAPumpAnalysis) {
  test::AnalysisFixture pump(Application::Pump);
  // For a pump, the head unit is what lands in PRESSURE: 5 is written even though FanPressureUnit
  // is 2.
  pump.state->Units.PumpHeadUnit = 5;
  pump.state->Units.PumpFlowUnit = 3;
  pump.state->Units.FanPressureUnit = 2;
  const std::string written = WriteAnalysisFile(*pump.state, pump.form, "");
  // Each section is its bracketed name, an empty line and then its values, every line ending in CR
  // LF.
  EXPECT_NE(written.find("[APPLICATION]\r\n\r\nPUMP\r\n"), std::string::npos);
  EXPECT_NE(written.find("[PRESSURE]\r\n\r\n5\r\n"), std::string::npos);
  EXPECT_NE(written.find("[FLOW]\r\n\r\n3\r\n"), std::string::npos);
}

TEST(AnalysisFileWriterTest, WritesEveryCheckedLockAndMethodAndZeroWithoutSelection) {
  test::AnalysisFixture fan(Application::Fan);
  fan.form.SetChecked("S1", false);
  fan.form.SetChecked("LOCKA144", true);
  fan.form.SetChecked("R3", true);
  // An empty date is accepted here, since these checks never look at the date.
  const std::string written = WriteAnalysisFile(*fan.state, fan.form, "");
  // Matching up to the next header pins both the values written and the blank lines that close
  // each section.
  EXPECT_NE(written.find("[SYSTEM DATA SELECTION]\r\n\r\n0\r\n\r\n\r\n[CURVE]"), std::string::npos);
  EXPECT_NE(written.find("[FLOWLOCK]\r\n\r\n0\r\n1\r\n\r\n[SYSTEM]"), std::string::npos);
  EXPECT_NE(written.find("[SYSTEM]\r\n\r\n1\r\n3\r\n\r\n[PROJECT NAME]"), std::string::npos);
}

}  // namespace
}  // namespace kavro
