// The comparison of every control method on the graph panel, and the CO2 of the savings step.
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <string>
#include <vector>

#include "calc/baselines.h"
#include "calc/savings.h"
#include "model/number_format.h"
#include "platform/message_tables.h"
#include "support/main_window_fixture.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

// Column suffixes of a comparison row: each cell is named Baseline, then the method button's name,
// then one of these, e.g. BaselineR2Payback.
const char* const kColumns[] = {"Energy", "Cost", "Saved", "Savings", "Payback", "Co2"};

// A fixture over the main window that reaches the comparison through the savings step, as a user
// would, and reads the rows by their composed names.
struct AllControlMethodsTest : MainWindowTest {
  // Opens an example analysis, moves to the savings step and opens the comparison from there.
  void OpenComparison(const char* example) {
    Open();
    // The example is opened by path through the window's own handler, and the analysis must be
    // active before any step can be shown.
    window->OpenAnalysisFileClick(std::string(KAVRO_EXAMPLES_DIR "/") + example);
    ASSERT_TRUE(state->AnalysisActive());
    // The assertion after this fails if the change of step did not take.
    calcPanel()->setCurrentIndex(kEnergySavingsPage);
    ASSERT_EQ(calcPanel()->currentIndex(), kEnergySavingsPage);
    // The comparison opens from the savings step and must replace the calculation panel with the
    // graph panel on the tab TabSheet12.
    Click("AllMethodsStep6");
    ASSERT_TRUE(form().IsVisible("GraphPanel"));
    ASSERT_FALSE(form().IsVisible("CalcPanel"));
    auto* tabs = window->findChild<QTabWidget*>("GraphControl");
    ASSERT_EQ(tabs->currentWidget()->objectName(), "TabSheet12");
  }
  std::string Cell(const std::string& button, const char* column) {
    return form().Text("Baseline" + button + column);
  }
  bool Bold(const std::string& name) { return form().Find(name)->font().bold(); }
  // The row the page shows as chosen: checked and bold, every cell bold.
  bool Marked(const std::string& button) {
    // The button itself must be checked and bold, and every cell of the row must be bold too, so
    // one plain cell leaves the row unmarked.
    bool marked = form().IsChecked("Baseline" + button) && Bold("Baseline" + button);
    for (const char* column : kColumns) marked = marked && Bold("Baseline" + button + column);
    return marked;
  }
  QChart* Chart() {
    auto* view = window->findChild<QChartView*>("BaselineChartView");
    // Null when the chart view is missing, so callers assert on it before use.
    return view ? view->chart() : nullptr;
  }
};

TEST_F(AllControlMethodsTest, ARowPerBaselineShowsItsFiguresAndTheChosenOneIsMarked) {
  OpenComparison("office-supply-fan-us.SVX");
  const NumberSeparators& separators = state->Separators;
  const std::string currency(state->Units.CurrencySymbol);
  const TranslationTable messages = LoadTranslationTable("TFANFORM");
  // The expected figures come from the calculation itself, and the office fan example has five
  // baselines, R1 to R5.
  const std::vector<BaselineFigures> baselines = EveryBaseline(*state);
  ASSERT_EQ(baselines.size(), 5U);
  for (const BaselineFigures& b : baselines) {
    const std::string button(b.Button);
    SCOPED_TRACE(button);
    EXPECT_TRUE(form().IsVisible("Baseline" + button));
    // Each row's caption repeats the caption of its method button.
    EXPECT_EQ(form().Text("Baseline" + button), form().Text(button));
    EXPECT_EQ(Cell(button, "Energy"), FormatWholeMagnitude(b.AnnualEnergy, separators));
    EXPECT_EQ(Cell(button, "Cost"), FormatMoney(b.AnnualEnergyCost, currency, separators));
    EXPECT_EQ(Cell(button, "Saved"), FormatWholeNumber(b.SavedEnergy, separators));
    EXPECT_EQ(Cell(button, "Savings"), FormatMoney(b.EnergyCostSavings, currency, separators));
    // A baseline without a payback shows Never instead of a number.
    EXPECT_EQ(Cell(button, "Payback"),
              b.SimplePayback ? PaybackText(*b.SimplePayback, separators, messages) : "Never");
    // CO2 is expected as saved energy times 0.37, shown whole with the analysis's separators; e.g.
    // 10000 saved gives 3700 before formatting.
    EXPECT_EQ(Cell(button, "Co2"), FormatWholeNumber(b.SavedEnergy * 0.37, separators));
    // A row is marked exactly when its method button is checked.
    EXPECT_EQ(Marked(button), form().IsChecked(button));
  }
  // The chosen row says what the savings step says.
  ASSERT_TRUE(form().IsChecked("R5"));
  // R5 is the example's chosen method, so its cells must equal the labels of the savings step.
  EXPECT_EQ(Cell("R5", "Cost"), form().Text("ENERGYCOSTCOMPARE"));
  EXPECT_EQ(Cell("R5", "Savings"), form().Text("ENERGYCOSTSAVINGS"));
  EXPECT_EQ(Cell("R5", "Payback"), form().Text("PAYBACKLABEL"));
  // The cost column's unit follows the currency of the US example.
  EXPECT_EQ(form().Text("BaselineCostUnit"), "($)");
}

TEST_F(AllControlMethodsTest, PickingARowChoosesItsBaselineAsItsButtonDoes) {
  OpenComparison("office-supply-fan-us.SVX");
  // Cleared first, so the assertion below proves that the click itself marked the analysis as
  // changed.
  state->AnalysisModified = false;
  // Clicking a row checks the matching method button R2 and unchecks R5, with no message.
  Click("BaselineR2");
  EXPECT_TRUE(form().IsChecked("R2"));
  EXPECT_FALSE(form().IsChecked("R5"));
  EXPECT_TRUE(state->AnalysisModified);
  EXPECT_TRUE(feedback.messages.empty());
  // The comparison stays in view and marks the new choice.
  EXPECT_TRUE(form().IsVisible("GraphPanel"));
  EXPECT_TRUE(Marked("R2"));
  EXPECT_FALSE(Marked("R5"));
  const std::string savings = Cell("R2", "Savings");
  const std::string payback = Cell("R2", "Payback");

  // BitBtn8 returns to the savings step, which must now show the same figures as R2's row.
  Click("BitBtn8");
  EXPECT_EQ(calcPanel()->currentIndex(), kEnergySavingsPage);
  EXPECT_EQ(form().Text("SystemCompareLabel2"), "Cycling System");
  EXPECT_EQ(form().Text("ENERGYCOSTSAVINGS"), savings);
  EXPECT_EQ(form().Text("PAYBACKLABEL"), payback);

  // A click anywhere on a row picks it too.
  Click("AllMethodsStep6");
  // A click on the energy cell, not on the row's button, must also pick R1.
  QTest::mouseClick(form().Find("BaselineR1Energy"), Qt::LeftButton);
  EXPECT_TRUE(form().IsChecked("R1"));
  EXPECT_TRUE(Marked("R1"));
  EXPECT_EQ(form().Text("SystemCompareLabel2"), "Constant Volume System");
  EXPECT_EQ(form().Text("ENERGYCOSTSAVINGS"), Cell("R1", "Savings"));
}

// Choosing the two-speed motor with time shares that do not make 100 % stops where the
// comparison step would: the user is shown the shares to mend.
TEST_F(AllControlMethodsTest, AChoiceTheStepsRefuseLeadsToWhatNeedsMending) {
  OpenComparison("office-supply-fan-us.SVX");
  // The shares 80, 15 and 0 sum to 95, not 100, so the two-speed motor baseline R3 cannot be
  // computed.
  form().SetText("A172", "80");
  form().SetText("A173", "15");
  form().SetText("A176", "0");
  Click("BaselineR3");
  // Only the message key IDS_102 is raised, and the window goes back to the comparison step with
  // the two-speed motor panel in view.
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_102"});
  EXPECT_TRUE(form().IsVisible("CalcPanel"));
  EXPECT_FALSE(form().IsVisible("GraphPanel"));
  EXPECT_EQ(calcPanel()->currentIndex(), kComparisonPage);
  EXPECT_TRUE(form().IsVisible("TwoSpeedMotorPanel"));
}

TEST_F(AllControlMethodsTest, APumpComparesItsFourBaselines) {
  // The pump example offers four baselines, so the fifth row and all its cells stay hidden.
  OpenComparison("chilled-water-pump-us.SVX");
  for (const char* button : {"R1", "R2", "R3", "R4"}) {
    EXPECT_TRUE(form().IsVisible(std::string("Baseline") + button)) << button;
  }
  EXPECT_EQ(form().Text("BaselineR4"), "Throttling Valve");
  EXPECT_FALSE(form().IsVisible("BaselineR5"));
  for (const char* column : kColumns)
    EXPECT_FALSE(form().IsVisible(std::string("BaselineR5") + column));
  ASSERT_NE(Chart(), nullptr);
  // The horizontal category axis lists the drive first, then each baseline by name.
  auto* methods = qobject_cast<QBarCategoryAxis*>(Chart()->axes(Qt::Horizontal).first());
  ASSERT_NE(methods, nullptr);
  EXPECT_EQ(methods->categories(), QStringList({"Drive", "Constant Volume", "Cycling",
                                                "2 Speed Motor", "Throttling Valve"}));
}

// Grouped bars: the drive and every baseline, energy against the left axis and cost against
// the right one.
TEST_F(AllControlMethodsTest, TheChartBarsEnergyAndCostOfTheDriveAndEveryBaseline) {
  OpenComparison("office-supply-fan-us.SVX");
  ASSERT_NE(Chart(), nullptr);
  // There are two bar series, for energy and for cost. Each holds a single set: the drive, then
  // every baseline in EveryBaseline's order.
  const QList<QAbstractSeries*> series = Chart()->series();
  ASSERT_EQ(series.size(), 2);
  QList<qreal> energy{state->Tables.Drive.AnnualEnergy};
  QList<qreal> cost{state->Tables.Drive.AnnualEnergyCost};
  for (const BaselineFigures& b : EveryBaseline(*state)) {
    energy << b.AnnualEnergy;
    cost << b.AnnualEnergyCost;
  }
  const std::pair<QList<qreal>, Qt::Alignment> expected[] = {{energy, Qt::AlignLeft},
                                                             {cost, Qt::AlignRight}};
  for (int i = 0; i < 2; ++i) {
    auto* bars = qobject_cast<QBarSeries*>(series[i]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    QList<qreal> values;
    for (int j = 0; j < bars->barSets().first()->count(); ++j)
      values << bars->barSets().first()->at(j);
    EXPECT_EQ(values, expected[i].first);
    QValueAxis* axis = nullptr;
    // The vertical axis is picked out by its orientation among the series' attached axes.
    for (QAbstractAxis* attached : bars->attachedAxes()) {
      if (attached->orientation() == Qt::Vertical) axis = qobject_cast<QValueAxis*>(attached);
    }
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->alignment(), expected[i].second);
    // Value axes start at zero and reach at least the tallest bar, so no bar is cut off.
    EXPECT_EQ(axis->min(), 0.0);
    EXPECT_GE(axis->max(), *std::max_element(values.begin(), values.end()));
  }
  EXPECT_EQ(qobject_cast<QBarSeries*>(series[0])->barSets().first()->label(),
            "Annual Energy (kWh/year)");
  EXPECT_EQ(qobject_cast<QBarSeries*>(series[1])->barSets().first()->label(),
            "Annual Energy Cost ($)");
}

TEST_F(AllControlMethodsTest, ASavingsStepShowsTheCo2OfBothSystems) {
  OpenComparison("office-supply-fan-us.SVX");
  // The drive's CO2 comes from its annual energy and the comparison's from the chosen baseline's
  // kWh, both at 0.37.
  const double drive = state->Tables.Drive.AnnualEnergy * 0.37;
  const double comparison = state->Money.ComparisonKWh * 0.37;
  EXPECT_EQ(form().Text("CO2DRIVE"), FormatWholeNumber(drive, state->Separators) + " kg");
  EXPECT_EQ(form().Text("CO2COMPARE"), FormatWholeNumber(comparison, state->Separators) + " kg");
  // Savings are the comparison's CO2 minus the drive's; e.g. 50000 and 30000 kWh give 18500 -
  // 11100 = 7400 before formatting.
  EXPECT_EQ(form().Text("CO2SAVINGS"),
            FormatWholeNumber(comparison - drive, state->Separators) + " kg");
  // The savings step's figure must equal the CO2 cell of the chosen row R5, with the kg unit
  // added.
  EXPECT_EQ(form().Text("CO2SAVINGS"), Cell("R5", "Co2") + " kg");
}

TEST_F(AllControlMethodsTest, AZeroFactorHidesEveryCo2Figure) {
  // The factor is stored in the setup before OpenComparison opens the window.
  store.setValue("SETUP/PROGRAM/CO2", 0.0);
  OpenComparison("office-supply-fan-us.SVX");
  ASSERT_EQ(state->Options.Co2FactorKgPerKWh, 0.0);
  std::vector<std::string> hidden = {"BaselineCo2Heading", "BaselineCo2Unit", "Step6_Co2_Caption",
                                     "CO2COMPARE",         "CO2DRIVE",        "CO2SAVINGS_Caption",
                                     "CO2SAVINGS"};
  // The CO2 cell of each baseline row joins the hidden list, R5 included.
  for (const char* button : {"R1", "R2", "R3", "R4", "R5"}) {
    hidden.push_back(std::string("Baseline") + button + "Co2");
  }
  for (const std::string& name : hidden) EXPECT_FALSE(form().IsVisible(name)) << name;
  // The other cells of a row stay visible; only the CO2 figures go.
  EXPECT_TRUE(form().IsVisible("BaselineR5Payback"));
}

}  // namespace
}  // namespace kavro
