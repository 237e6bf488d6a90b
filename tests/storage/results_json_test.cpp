/*
 * Tests ResultsJson on an analysis moved to the energy savings page by CalcPanelChange. The checks
 * look for substrings and their order rather than comparing whole documents, so fields outside the
 * tests can change freely. They cover the fan and pump method sets, an optional duty log block,
 * and the baselines with the CO2 block, which depends on the emission factor.
 */
#include "storage/results_json.h"

#include <gtest/gtest.h>

#include "calc/duty_log_binning.h"
#include "model/analysis_state.h"
#include "support/analysis_window_fixture.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

// A typed-in analysis moved to the savings step, as the results command does.
std::string ResultsOf(Application application, double co2Factor = kDefaultCo2Factor) {
  // The factor is set before the panel change so the savings step computes with it; an empty
  // feedback list confirms the step ran without a warning.
  test::AnalysisWindowFixture f(application);
  f.state->Options.Co2FactorKgPerKWh = co2Factor;
  f.form.SetText("Constant_Volume_System", "Constant Volume System");
  CalcPanelChange(f.window, kEnergySavingsPage);
  EXPECT_TRUE(f.feedback.messages.empty());
  return ResultsJson(*f.state, f.form);
}

// The document must end in a newline and holds no dutyLog key when no counts are passed.
TEST(ResultsJson, FanResultsCarryEveryMethodAndTheShownTexts) {
  const std::string json = ResultsOf(Application::Fan);
  for (const char* part :
       {"{\"application\":\"FAN\",\"systemDataSelection\":\"S1\",\"method\":\"R1\",",
        "\"horizontal\":true,", "\"units\":{\"pressure\":\"in wg\",\"flow\":\"cfm\",",
        "\"designPoint\":{\"head\":4,\"flow\":68391.5,\"shaftPower\":50,\"efficiency\":86}",
        "\"operatingHours\":8760,", "\"flowPercent\":[10,20,30,40,50,60,70,80,90,100]",
        "\"methods\":{\"drive\":{\"inputPower\":[0,", "\"inletGuideVanes\":{",
        "\"outletDampers\":{", "\"costPerKWh\":0.1}", "\"SystemName\":\"Constant Volume System\"",
        "\"POWERD10\":\"", "\"ENC100\":\""}) {
    EXPECT_NE(json.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(json.back(), '\n');
  EXPECT_EQ(json.find("dutyLog"), std::string::npos);
}

// The counts go in as the fifth argument; the expected text fixes the dutyLog object right after
// the duty cycle total and before the methods.
TEST(ResultsJson, TheCountsOfADutyLogFollowTheDutyCycle) {
  test::AnalysisWindowFixture f(Application::Fan);
  CalcPanelChange(f.window, kEnergySavingsPage);
  DutyLogCounts counts;
  counts.Rows = 6000000, counts.Used = 5999998, counts.Skipped = 2, counts.Gaps = 1;
  counts.HoursCovered = 167.5, counts.StoppedShare = 0.25;
  const std::string json = ResultsJson(*f.state, f.form, {}, {}, &counts);
  EXPECT_NE(json.find("\"total\":100},\"dutyLog\":{\"rows\":6000000,\"used\":5999998,\"skipped\":2,"
                      "\"gaps\":1,\"hoursCovered\":167.5,\"stoppedShare\":0.25},\"methods\":"),
            std::string::npos)
      << json.substr(0, 2000);
}

// A pump analysis replaces the fan's vanes and dampers with a throttling valve.
TEST(ResultsJson, PumpResultsNameTheThrottlingValveAndHaveNoVanes) {
  const std::string json = ResultsOf(Application::Pump);
  EXPECT_NE(json.find("\"application\":\"PUMP\""), std::string::npos);
  EXPECT_NE(json.find("\"throttlingValve\":{"), std::string::npos);
  EXPECT_EQ(json.find("inletGuideVanes"), std::string::npos);
  EXPECT_EQ(json.find("outletDampers"), std::string::npos);
}

// Each key is searched from where the previous one was found, so the test also fixes their order
// after the baselines. A factor of 0 turns both CO2 fields into null, and without a file name no
// file key is written.
TEST(ResultsJson, EveryBaselineAndTheCo2FollowTheSavings) {
  const std::string json = ResultsOf(Application::Pump, 0.5);
  const std::size_t baselines = json.find("\"baselines\":{\"constantVolume\":{\"annualEnergy\":");
  ASSERT_NE(baselines, std::string::npos);
  std::size_t last = baselines;
  for (const char* key : {"\"cycling\":{", "\"twoSpeed\":{", "\"throttlingValve\":{",
                          "\"co2\":{\"factorKgPerKWh\":0.5,\"driveKg\":"}) {
    const std::size_t at = json.find(key, last);
    EXPECT_NE(at, std::string::npos) << key;
    last = at;
  }
  EXPECT_NE(json.find("\"co2SavedKg\":"), std::string::npos);

  const std::string hidden = ResultsOf(Application::Fan, 0.0);
  EXPECT_NE(hidden.find("\"co2\":null"), std::string::npos);
  EXPECT_NE(hidden.find("\"co2SavedKg\":null"), std::string::npos);
  EXPECT_EQ(hidden.find("\"file\""), std::string::npos);
}

}  // namespace
}  // namespace kavro
