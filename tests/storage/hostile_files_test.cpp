/*
 * Tests how the analysis file reader copes with unusual line endings, oversized lines,
 * out-of-range numbers, NUL bytes, empty input and random bytes. Each parameterised case feeds
 * bytes to ReadAnalysisFile in the Values pass against a fresh fan fixture, then checks the
 * result, the messages the user would see and the value left in parameter 1. A second test replays
 * every kept fuzzer input through the Selections pass and then the Values pass. It checks that a
 * failed first pass leaves the units untouched and that every parameter ends within its limits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "storage/analysis_file_reader.h"
#include "support/analysis_fixtures.h"
#include "support/recording_feedback.h"
#include "support/storage_fixtures.h"

namespace kavro {
namespace {

using namespace std::string_literals;

// The header sections every well-formed case starts with, in CR LF form; cases needing other line
// endings derive from it through WithLineEnds.
const std::string kHead =
    "[APPLICATION]\r\nFAN\r\n[SYSTEM]\r\n2\r\n[CURVE]\r\nHORIZONTAL\r\n[PRESSURE]\r\n0\r\n"
    "[FLOW]\r\n0\r\n[POWER]\r\n0\r\n[CURRENCY]\r\n0\r\n[FLOWLOCK]\r\n0\r\n";

// Replaces each CR LF pair with end and copies any text after the last pair unchanged; "a\r\nb"
// with "\n" gives "a\nb".
std::string WithLineEnds(std::string text, const std::string& end) {
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find("\r\n", at);
    if (next == std::string::npos) return out + text.substr(at);
    out += text.substr(at, next - at) + end;
    // Skips both bytes of the pair so the search resumes after it.
    at = next + 2;
  }
}

// The fixed seed makes the 64 KiB of bytes the same on every run, so a failure can be reproduced;
// each byte is the low eight bits of one draw.
std::string Garbage() {
  std::mt19937 random(7);
  std::string bytes(64 * 1024, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

struct HostileCase {
  const char* name;
  std::string bytes;
  FileReadResult result;
  std::vector<std::string> messages;  // texts as the user sees them
  float hoursPerDay;                  // parameter 1 afterwards
};

class HostileFileTest : public testing::TestWithParam<HostileCase> {};

// The result is asserted first because the message and value checks mean little if reading took
// another path; the value check runs even for files that fail to load.
TEST_P(HostileFileTest, LoadsOrFailsWithItsMessage) {
  const HostileCase& c = GetParam();
  test::AnalysisFixture analysis(Application::Fan);
  AnalysisState& state = *analysis.state;
  test::RecordingFeedback feedback;
  ASSERT_EQ(ReadAnalysisFile(c.bytes, ReadPass::Values, state.ParameterList, state, analysis.form,
                             feedback, test::FileMessages()),
            c.result);
  EXPECT_EQ(feedback.Keys(), c.messages);
  EXPECT_EQ(state.ParameterList[1].Value, c.hoursPerDay);
}

// Sets parameter 1 to 8, so a case expecting 24 shows that no line changed it, as with the empty
// file.
const std::string kHours = "[DATA VEZE]\r\nP001=A1-01=8;\r\n";
const std::string kNoSystem =
    "Application Information is Missing or Incorrect! Unable to load this file.";

// Every line-ending variant, a missing final line end, NUL bytes and trailing garbage must read
// like the plain CR LF case. A five-digit parameter number is not taken as a parameter line, so it
// gives no message. Empty or random input lacks the header and fails with the application message.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    testing::Values(
        HostileCase{"crLf", kHead + kHours, FileReadResult::Loaded, {}, 8},
        HostileCase{"lfOnly", WithLineEnds(kHead + kHours, "\n"), FileReadResult::Loaded, {}, 8},
        HostileCase{"crOnly", WithLineEnds(kHead + kHours, "\r"), FileReadResult::Loaded, {}, 8},
        HostileCase{"noFinalLineEnd",
                    kHead + "[DATA VEZE]\r\nP001=A1-01=8;",
                    FileReadResult::Loaded,
                    {},
                    8},
        HostileCase{"veryLongLines",
                    kHead + "[CUSTOMER INFO]\r\n" + std::string(1 << 20, 'x') + "\r\n" + kHours +
                        "P002=A1-02=" + std::string(1 << 20, '7') + ";\r\n",
                    FileReadResult::Loaded,
                    {"Error in line : 21 !"},
                    8},
        HostileCase{"parameter65535",
                    kHead + "[DATA VEZE]\r\nP65535=A1-01=3;\r\n",
                    FileReadResult::Loaded,
                    {},
                    24},
        HostileCase{"numberPastTheList",
                    kHead + "[DATA VEZE]\r\nP999=A1-01=3;\r\n",
                    FileReadResult::Loaded,
                    {"Line/Parameter # out of range!\nContinue?"},
                    24},
        HostileCase{"hugeValue",
                    kHead + "[DATA VEZE]\r\nP001=A1-01=999999999999999999;\r\n",
                    FileReadResult::Loaded,
                    {"Hours per day out of range!\n\nMinimum: 1.00\nMaximum: 24.00\n\nContinue?"},
                    24},
        HostileCase{"nulBytes",
                    kHead + "[DATA VEZE]\r\nP001=A1-01=8;\0\0\r\n\0\0\0\r\n"s,
                    FileReadResult::Loaded,
                    {},
                    8},
        HostileCase{"empty", "", FileReadResult::Incomplete, {kNoSystem}, 24},
        HostileCase{"binaryGarbage", Garbage(), FileReadResult::Incomplete, {kNoSystem}, 24},
        HostileCase{
            "garbageAfterTheSections", kHead + kHours + Garbage(), FileReadResult::Loaded, {}, 8}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

// Inputs kept for the fuzzer and as regressions; each must read without harm.
TEST(FuzzRegressionTest, EveryKeptInputReadsInBothPasses) {
  // Names starting with a dot are skipped so hidden files in the folder do not count as inputs.
  const std::filesystem::path folder = test::StorageDataFile("fuzz_regressions");
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().filename().string().front() == '.') continue;
    ++files;
    test::AnalysisFixture analysis(Application::Fan);
    AnalysisState& state = *analysis.state;
    const UnitSelection units = state.Units;
    test::RecordingFeedback feedback;
    const std::string bytes = test::FileBytes(file.path().string());
    // The Selections pass goes into the staging list; when it does not load, the unit choices it
    // may have touched must still equal those taken before.
    const FileReadResult first =
        ReadAnalysisFile(bytes, ReadPass::Selections, state.StagingParameterList, state,
                         analysis.form, feedback, test::FileMessages());
    if (first != FileReadResult::Loaded) {
      EXPECT_EQ(state.Units.FanPressureUnit, units.FanPressureUnit) << file.path();
      EXPECT_EQ(state.Units.CurrencySymbol, units.CurrencySymbol) << file.path();
    }
    // The Values pass result is ignored; the only demand is that every parameter from 1 to
    // ParameterCount stays between Minimum and one above Maximum.
    ReadAnalysisFile(bytes, ReadPass::Values, state.ParameterList, state, analysis.form, feedback,
                     test::FileMessages());
    for (int n = 1; n <= state.ParameterCount; ++n) {
      const ParameterEntry& entry = state.ParameterList[n];
      EXPECT_TRUE(entry.Value >= entry.Minimum && entry.Value <= entry.Maximum + 1.0F)
          << file.path() << " parameter " << n;
    }
  }
  // Stops an empty or missing folder from passing with no inputs checked.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace kavro
