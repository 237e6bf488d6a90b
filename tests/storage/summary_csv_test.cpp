/*
 * Tests the batch summary CSV: the fixed header, the quoting of single fields, a row built from an
 * AnalysisState and a row for a file that failed to load. Rows end in CR LF and have the header's
 * thirteen columns.
 */
#include "storage/summary_csv.h"

#include <gtest/gtest.h>

#include "model/analysis_state.h"

namespace kavro {
namespace {

TEST(SummaryCsv, HeaderIsTheContractsRow) {
  EXPECT_EQ(SummaryCsvHeader(),
            "file,application,method,power_unit,currency,drive_kwh,comparison_kwh,saved_kwh,"
            "energy_cost_savings,annual_cost_savings,simple_payback_years,co2_saved_kg,error\r\n");
}

// A field is quoted only if it holds a comma, quote or line break, with inner quotes doubled; an
// empty text stays empty.
TEST(SummaryCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain.SVX", "plain.SVX"},
      {"North, wing.SVX", "\"North, wing.SVX\""},
      {"the \"big\" fan.SVX", "\"the \"\"big\"\" fan.SVX\""},
      {"two\nlines", "\"two\nlines\""},
      {"", ""}};
  for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field);
}

// Saved energy is comparison minus drive, 3000.5 - 1000.5 = 2000, and CO2 saved is 2000 × 0.5 =
// 1000. The error column stays empty.
TEST(SummaryCsv, ARowGivesEnergiesSavingsPaybackAndCo2) {
  AnalysisState state;
  state.PumpAnalysisActive = true;
  state.Tables.Drive.AnnualEnergy = 1000.5;
  state.Money.ComparisonKWh = 3000.5;
  state.Money.EnergyCostSavings = 250.25;
  state.Money.AnnualCostSavings = -12;
  state.Money.SimplePayback = 1.5;
  state.Options.Co2FactorKgPerKWh = 0.5;
  const std::string row = SummaryCsvRow("a,b.SVX", state, "R4");
  EXPECT_EQ(row, "\"a,b.SVX\",PUMP,R4,HP,$,1000.5,3000.5,2000,250.25,-12,1.5,1000,\r\n");

  // A payback of kNeverPaysBack and a factor of 0 both leave their columns empty rather than
  // writing a number.
  state.Money.SimplePayback = kNeverPaysBack;
  state.Options.Co2FactorKgPerKWh = 0;
  EXPECT_EQ(SummaryCsvRow("a.SVX", state, "R4"),
            "a.SVX,PUMP,R4,HP,$,1000.5,3000.5,2000,250.25,-12,,,\r\n");
}

// Eleven empty columns sit between the name and the message, and the message is quoted because it
// holds a line break.
TEST(SummaryCsv, AFailedFileHasOnlyItsNameAndMessage) {
  EXPECT_EQ(SummaryCsvFailure("bad.SVX", "Error in line : 3 !\nUnable to load"),
            "bad.SVX,,,,,,,,,,,,\"Error in line : 3 !\nUnable to load\"\r\n");
}

}  // namespace
}  // namespace kavro
