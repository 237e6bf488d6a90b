/*
 * Tests UpdateCostTotals. It reads the cost fields of the form using the state's separators and
 * fills the CostItems arrays: five initial and four annual items each for the drive and the
 * comparison. It adds up each array into a total. Each total is written to its label as currency
 * text rounded to whole units, in the order drive initial, comparison initial, drive annual,
 * comparison annual. When an overflow occurs, that total and every later one are left unwritten.
 */
#include "calc/cost_totals.h"

#include <gtest/gtest.h>

#include "support/analysis_fixtures.h"

namespace kavro {
namespace {

using test::AnalysisFixture;

struct CostTotals : ::testing::Test {
  AnalysisFixture fixture{Application::Fan};
  AnalysisState& state = *fixture.state;
  FormTextMap& form = fixture.form;
};

TEST_F(CostTotals, SumEachColumnIntoAMoneyText) {
  // A126/A130 fill drive initial items 0 and 4, A131/A133 fill comparison initial items 0 and 2,
  // A136/A139 fill drive annual items 0 and 3, and A140/A143 fill comparison annual items 0 and 3.
  fixture.Set({{"A126", "1,000"},
               {"A130", "250"},  // drive initial
               {"A131", "2,500"},
               {"A133", "1,000,000"},  // comparison initial
               {"A136", "300"},
               {"A139", "0.5"},  // drive annual
               {"A140", "1,200"},
               {"A143", "800"}});  // comparison annual
  UpdateCostTotals(state, form);
  const CostItems& costs = state.Money.Costs;
  EXPECT_EQ(costs.InitialDrive, (std::array<double, 5>{1000, 0, 0, 0, 250}));
  EXPECT_EQ(costs.InitialComparison, (std::array<double, 5>{2500, 0, 1000000, 0, 0}));
  EXPECT_EQ(costs.AnnualDrive, (std::array<double, 4>{300, 0, 0, 0.5}));
  EXPECT_EQ(costs.AnnualComparison, (std::array<double, 4>{1200, 0, 0, 800}));
  EXPECT_EQ(costs.TotalInitialDrive, 1250.0);
  EXPECT_EQ(costs.TotalInitialComparison, 1002500.0);
  EXPECT_EQ(costs.TotalAnnualDrive, 300.5);
  EXPECT_EQ(costs.TotalAnnualComparison, 2000.0);
  EXPECT_EQ(form.Text("TOTAL_INI_COST_DRIVE"), "$ 1,250");
  EXPECT_EQ(form.Text("TOTAL_INI_COST_COMPARE"), "$ 1,002,500");
  // 300.5 is rounded up to 301 in the label, while the stored total keeps 300.5.
  EXPECT_EQ(form.Text("TOTAL_ANU_COST_DRIVE"), "$ 301");
  EXPECT_EQ(form.Text("TOTAL_ANU_COST_COMPARE"), "$ 2,000");
}

TEST_F(CostTotals, UseTheUsersSeparatorsAndCurrency) {
  // Decimal comma and thousands point, so "1.234,5" is read as 1234.5.
  state.Separators = NumberSeparators{",", "."};
  state.Units.CurrencySymbol = "€";
  fixture.Set({{"A136", "1.234,5"}});
  UpdateCostTotals(state, form);
  EXPECT_EQ(state.Money.Costs.TotalAnnualDrive, 1234.5);
  // 1234.5 is rounded to 1235 and shown with the point as the thousands separator.
  EXPECT_EQ(form.Text("TOTAL_ANU_COST_DRIVE"), "€ 1.235");
}

TEST_F(CostTotals, AFaultLeavesTheTotalsNotYetReached) {
  for (const char* label : {"TOTAL_INI_COST_DRIVE", "TOTAL_INI_COST_COMPARE",
                            "TOTAL_ANU_COST_DRIVE", "TOTAL_ANU_COST_COMPARE"}) {
    form.SetText(label, "before");
  }
  // 1e308 + 1e308 overflows in the comparison initial column.
  fixture.Set({{"A126", "10"}, {"A131", "1e308"}, {"A132", "1e308"}, {"A136", "5"}});
  UpdateCostTotals(state, form);
  EXPECT_EQ(form.Text("TOTAL_INI_COST_DRIVE"), "$ 10");
  // The overflowing total and both annual totals after it keep their old text, even though drive
  // annual (A136 = 5) is valid.
  EXPECT_EQ(form.Text("TOTAL_INI_COST_COMPARE"), "before");
  EXPECT_EQ(form.Text("TOTAL_ANU_COST_DRIVE"), "before");
  EXPECT_EQ(form.Text("TOTAL_ANU_COST_COMPARE"), "before");
  // The total of the failed column stays 0.
  EXPECT_EQ(state.Money.Costs.TotalInitialComparison, 0.0);
}

}  // namespace
}  // namespace kavro
