#include "workflow/recalculate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/analysis_window_fixture.h"
#include "support/horsepower.h"

namespace kavro {
namespace {

// The default duty cycle: flow percent and share of the 8760 yearly hours, bands 0..9.
constexpr int kBandFlow[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr int kBandTime[10] = {0, 0, 5, 16, 23, 23, 21, 9, 3, 0};
constexpr double kHours = 8760.0;
using test::kKw;

// Annual energy in kWh of a power curve in HP given per flow fraction.
template <typename Power>
double AnnualEnergy(Power power) {
  double energy = 0.0;
  for (int band = 0; band < 10; ++band) {
    energy += kHours * kBandTime[band] / 100.0 * power(kBandFlow[band] / 100.0) * kKw;
  }
  return energy;
}

// The machine data of one whole analysis in internal units, written out independently of the
// program's tables: the curve through (0, 1.2), (1, 1), (2, 0) with a horizontal start is
// 1.2 - 0.1 x^2 - 0.1 x^3, and the efficiency bell peaks at the design flow.
struct Machine {
  double H, Hs, Hr, Q, K, shaft, motor, motorEff, driveEff, peakEff, addEff;

  double Loss() const { return (1 - motorEff) * motor / motorEff; }
  double Curve(double x) const { return 1.2 - 0.1 * x * x - 0.1 * x * x * x; }
  double Efficiency(double x) const {
    const double floor = peakEff / 3;
    const double width = -std::log((addEff - floor) / (peakEff - floor)) / (50.0 * 50.0);
    const double p = 100 * x;
    return floor + (peakEff - floor) * std::exp(-width * (p - 100) * (p - 100));
  }
  double Drive(double x) const {
    const double hd = ((H - Hs - Hr) * x * x + Hs) / H;
    const double eta = Efficiency(x) + 0.75 * (peakEff - Efficiency(x));
    const double ps = x * Q * hd * H / (K * eta);
    const double n = std::sqrt(((H - Hs) * x * x + Hs) / H);
    const double r = ps / shaft / n;
    const double k = (shaft / motor) * (shaft / motor);
    const double L = Loss();
    const double pm = ps + (0.14 * r * k + 0.35) * L + 0.35 * L * r * k + 0.16 * L * n;
    return (1 - driveEff) / driveEff * (motor + L) * (0.5 * pm / (motor + L) + 0.5) + pm;
  }
  double Dampers(double x) const {
    const double s = x * Q * Curve(x) * H / K / Efficiency(x);
    return s + (0.49 * (s / motor) * (s / motor) + 0.51) * Loss();
  }
  double Vanes(double x) const {
    const double a = ((H - Hs) * x * x + Hs) / H * x;
    const double s = (a + 0.45 * (1 - a)) * shaft;
    return s + (0.49 * (s / motor) * (s / motor) + 0.51) * Loss();
  }
};

// Constant volume runs at the design shaft power all year, cycling in proportion to the flow;
// the drive and the dampers (throttling valve) follow the machine's curves.
void ExpectMethodEnergies(const MethodTables& t, const Machine& m) {
  const double input = m.shaft / m.motorEff;
  EXPECT_NEAR(t.ConstantVolume.AnnualEnergy, kHours * input * kKw, 1e-6);
  EXPECT_NEAR(t.Cycling.AnnualEnergy, AnnualEnergy([&](double x) { return x * input; }), 1e-6);
  EXPECT_NEAR(t.Drive.AnnualEnergy, AnnualEnergy([&](double x) { return m.Drive(x); }), 1e-6);
  EXPECT_NEAR(t.OutletDampers.AnnualEnergy, AnnualEnergy([&](double x) { return m.Dampers(x); }),
              1e-6);
}

struct WholeAnalysis : ::testing::Test {
  const TranslationTable& messages = test::MainWindowMessages();
  test::RecordingFeedback feedback;
  test::RecordingView view;

  // A run with the design-point stage, as after the user typed the design data.
  void CalculateAfterDesignChange(test::AnalysisFixture& fixture) {
    fixture.state->MainWindowReady = true;
    Recalculate(*fixture.state, fixture.form, feedback, messages, view);
    ASSERT_FALSE(fixture.state->CalculationFailed);
  }
};

TEST_F(WholeAnalysis, FanEnergiesOfEveryMethod) {
  test::AnalysisFixture fixture(Application::Fan);
  CalculateAfterDesignChange(fixture);
  EXPECT_TRUE(feedback.messages.empty());
  EXPECT_EQ(view.draws, 2);

  const Machine fan{4, 0.8, 0.4, 68391.5, 6362, 50, 60, 0.9, 0.96, 0.86, 0.688};
  const MethodTables& t = fixture.state->Tables;
  ExpectMethodEnergies(t, fan);
  EXPECT_NEAR(t.InletGuideVanes.AnnualEnergy, AnnualEnergy([&](double x) { return fan.Vanes(x); }),
              1e-6);
  EXPECT_NEAR(t.Drive.AnnualEnergyCost, 0.1 * t.Drive.AnnualEnergy, 1e-9);
  // The start point at 0 flow marks no design limit.
  for (bool flag : t.Drive.DesignLimitFlags) EXPECT_FALSE(flag);
}

TEST_F(WholeAnalysis, FanTwoSpeedMotorUsesTheTimeSplitAndTheLowSpeedPoint) {
  test::AnalysisFixture fixture(Application::Fan);
  AnalysisState& state = *fixture.state;
  fixture.form.SetChecked("R1", false);
  fixture.form.SetChecked("R3", true);
  fixture.Set({{"A172", "70.0"}, {"A173", "20.0"}, {"A176", "10.0"}});
  Recalculate(state, fixture.form, feedback, messages, view);
  ASSERT_FALSE(state.CalculationFailed);

  // Half speed on the curve 1.2 - 0.1 x^2 - 0.1 x^3 against the system 0.8 + 3.2 x^2 (in. wg):
  // the parabola 1.2 + 0.2 x - 0.4 x^2 gives the estimate 1/3, two Newton steps on the cubic
  // -0.8 x^3 - 3.6 x^2 + 0.4 refine it.
  const auto f = [](double x) { return -0.8 * x * x * x - 3.6 * x * x + 0.4; };
  const auto slope = [](double x) { return -2.4 * x * x - 7.2 * x; };
  const double x0 = 1.0 / 3.0;
  const double x1 = x0 - f(x0) / slope(x0);
  const double x2 = x1 - f(x1) / slope(x1);
  EXPECT_EQ(state.TwoSpeed.LowSpeedFlowPercentEstimate, 33);
  EXPECT_EQ(state.TwoSpeed.LowSpeedFlowPercent,
            static_cast<int>(std::nearbyint(100 * std::min(x1, x2))));

  const int low = state.TwoSpeed.LowSpeedFlowPercent;
  const double xl = low / 100.0;
  const double lowShaft = (0.8 + 3.2 * xl * xl) * xl * 68391.5 / (0.86 * 6362);
  const double expected = 0.7 * kHours * (50 / 0.9) * kKw + 0.2 * kHours * (lowShaft / 0.85) * kKw;
  EXPECT_NEAR(state.Tables.TwoSpeed.AnnualEnergy, expected, 1e-6);
  EXPECT_NEAR(state.Tables.TwoSpeed.AnnualEnergyCost, 0.1 * expected, 1e-9);
}

TEST_F(WholeAnalysis, PumpEnergiesOfEveryMethod) {
  test::AnalysisFixture fixture(Application::Pump);
  CalculateAfterDesignChange(fixture);
  const Machine pump{100, 40, 10, 891, 3960, 30, 40, 0.9, 0.96, 0.75, 0.6};
  ExpectMethodEnergies(fixture.state->Tables, pump);
}

TEST_F(WholeAnalysis, IncompleteSystemDataKeepThePreviousResults) {
  test::AnalysisFixture fixture(Application::Fan);
  AnalysisState& state = *fixture.state;
  Recalculate(state, fixture.form, feedback, messages, view);
  const double before = state.Tables.Drive.AnnualEnergy;
  fixture.Set({{"A105", ""}, {"A122", "40.00"}});
  view.draws = 0;
  Recalculate(state, fixture.form, feedback, messages, view);
  EXPECT_EQ(state.Tables.Drive.AnnualEnergy, before);
  EXPECT_EQ(view.draws, 0);
}

TEST_F(WholeAnalysis, ChangedDesignPointRebuildsTheAdvancedDefaults) {
  test::AnalysisFixture fixture(Application::Fan);
  AnalysisState& state = *fixture.state;
  state.MainWindowReady = true;
  Recalculate(state, fixture.form, feedback, messages, view);
  // The user's own curve survives a run without a design change.
  fixture.Set({{"A155", "5.00"}, {"A145", "88.0"}});
  Recalculate(state, fixture.form, feedback, messages, view);
  EXPECT_EQ(fixture.form.Text("A155"), "5.00");
  EXPECT_EQ(fixture.form.Text("A145"), "88.0");
  // A new design head resets it and derives the points from the new design point.
  fixture.Set({{"A120", "5.00"}});
  state.Curve.DesignPointChanged = true;
  Recalculate(state, fixture.form, feedback, messages, view);
  EXPECT_EQ(fixture.form.Text("A155"), "6.00");
  EXPECT_EQ(fixture.form.Text("A145"), "86.0");
  EXPECT_EQ(fixture.form.Text("A175"), "54,713.20");
  EXPECT_EQ(fixture.form.Text("A154"), "109,426.40");
  EXPECT_EQ(fixture.form.Text("A159"), "109,426.40");
  EXPECT_EQ(fixture.form.Text("A151"), "27,356.60");
  EXPECT_FALSE(state.Curve.DesignPointChanged);
}

TEST_F(WholeAnalysis, RemovedDropAboveTheDesignHeadSendsTheUserBack) {
  test::AnalysisFixture fixture(Application::Fan);
  AnalysisState& state = *fixture.state;
  fixture.Set({{"A121", "0.00"}, {"A123", "4.00"}, {"A120", "3.90"}});
  Recalculate(state, fixture.form, feedback, messages, view);
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_16"});
  EXPECT_EQ(view.returnsToSystemData, 1);
}

TEST_F(WholeAnalysis, ArithmeticFaultIsReportedNotShownAsNumbers) {
  test::AnalysisFixture fixture(Application::Fan);
  AnalysisState& state = *fixture.state;
  state.StepChangeInProgress = true;
  // Additional efficiency below a third of the peak: the efficiency bell has no width.
  fixture.Set({{"A146", "20.0"}});
  Recalculate(state, fixture.form, feedback, messages, view);
  EXPECT_TRUE(state.CalculationFailed);
  EXPECT_EQ(feedback.Keys(), (std::vector<std::string>{"IDS_18", "IDS_19"}));
  for (double power : state.Tables.Drive.InputPower) EXPECT_TRUE(std::isfinite(power));
}

}  // namespace
}  // namespace kavro
