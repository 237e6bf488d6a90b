/*
 * Tests how ShowCo2Savings turns the drive's and the comparison's annual energy into kilograms and
 * shows or hides the five CO2 rows on a FormTextMap. The fixture gives the drive 60,000 kWh and
 * the comparison 150,000 kWh.
 */
#include "workflow/co2_savings.h"

#include <gtest/gtest.h>

#include "model/analysis_state.h"
#include "model/form_texts.h"

namespace kavro {
namespace {

const char* const kCo2Rows[] = {"Step6_Co2_Caption", "CO2COMPARE", "CO2DRIVE", "CO2SAVINGS_Caption",
                                "CO2SAVINGS"};

struct Co2Savings : ::testing::Test {
  Co2Savings() {
    state.FanAnalysisActive = true;
    state.Tables.Drive.AnnualEnergy = 60000.0;
    state.Money.ComparisonKWh = 150000.0;  // the method shown last
  }
  AnalysisState state;
  FormTextMap form;
};

TEST_F(Co2Savings, ShowTheDriveTheBaselineAndTheDifferenceInKilograms) {
  state.Options.Co2FactorKgPerKWh = 0.5;
  ShowCo2Savings(state, form);
  // At 0.5 kg per kWh, 60,000 gives 30,000 kg and 150,000 gives 75,000 kg, so the saving is 75,000
  // - 30,000 = 45,000 kg.
  EXPECT_EQ(form.Text("CO2DRIVE"), "30,000 kg");
  EXPECT_EQ(form.Text("CO2COMPARE"), "75,000 kg");
  EXPECT_EQ(form.Text("CO2SAVINGS"), "45,000 kg");
  for (const char* row : kCo2Rows) EXPECT_TRUE(form.IsVisible(row)) << row;
}

TEST_F(Co2Savings, ABaselineUsingLessThanTheDriveSavesANegativeAmount) {
  // (50,000 - 60,000) x 0.37 = -3,700 kg.
  state.Money.ComparisonKWh = 50000.0;
  ShowCo2Savings(state, form);
  EXPECT_EQ(form.Text("CO2SAVINGS"), "-3,700 kg");  // the default 0.37 kg per kWh
}

TEST_F(Co2Savings, AZeroFactorHidesTheRowsAndAPositiveOneShowsThemAgain) {
  state.Options.Co2FactorKgPerKWh = 0.0;
  ShowCo2Savings(state, form);
  // A zero factor hides all five rows; setting it back and calling again must show them, so
  // visibility is worked out again on each call.
  for (const char* row : kCo2Rows) EXPECT_FALSE(form.IsVisible(row)) << row;
  state.Options.Co2FactorKgPerKWh = 0.37;
  ShowCo2Savings(state, form);
  for (const char* row : kCo2Rows) EXPECT_TRUE(form.IsVisible(row)) << row;
}

}  // namespace
}  // namespace kavro
