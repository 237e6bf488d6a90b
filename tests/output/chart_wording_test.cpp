/*
 * Tests that the fan and pump wording functions write the right titles into the chart model and
 * the right captions into the form. The Wording fixture loads the English form texts that both
 * functions read. Apply chooses the fan or pump function from FanAnalysisActive and passes the
 * main-window message table unless another is given. The tests cover unit-dependent axis titles,
 * the currency in the savings axis, point captions, a report caption in the table's language, and
 * the rule that each function leaves the other analysis untouched.
 */
#include "output/chart_wording.h"

#include <gtest/gtest.h>

#include "model/analysis_state.h"
#include "output/chart_model.h"
#include "support/analysis_fixtures.h"
#include "support/main_window_messages.h"

namespace kavro {
namespace {

// The words of the window as the program ships them in English.
struct Wording : test::AnalysisFixture {
  // The wording functions read these keys from the form, so any caption a test checks must be set
  // here first.
  explicit Wording(Application application) : test::AnalysisFixture(application) {
    Set({{"Flow_Word", "Flow (%)"},
         {"Savings_Word", "Savings"},
         {"ChartMainTitle_Fan", "Fan and Control Curve Data"},
         {"ChartMainTitle_Pump", "Pump and Control Curve Data"},
         {"Fan_Word", "Fan"},
         {"Pump_Word", "Pump"},
         {"TabSheet3", "Power Required"},
         {"TabSheet4", "Annual Energy Required"},
         {"TabSheet9", "Payback"},
         {"TabSheet10", "Duty Cycle"},
         {"FanCurveData_Word", "Fan Curve Data"},
         {"PumpCurveData_Word", "Pump Curve Data"},
         {"FanCurve_Word", "Fan Curve"},
         {"PumpCurve_Word", "Pump Curve"},
         {"FAN_POINT1", "Fan curve point 1:"},
         {"PUMP_POINT1", "Pump curve point 1:"},
         {"FAN_POINT2", "Fan curve point 2:"},
         {"PUMP_POINT2", "Pump curve point 2:"},
         {"FAN_CURVE_HORIZ", "The fan curve at point 1 is horizontal"},
         {"PUMP_CURVE_HORIZ", "The pump curve at point 1 is horizontal"}});
  }
  // The table defaults to the shipped main-window messages; the language test passes a copy
  // switched to another column.
  void Apply(const TranslationTable& messages = test::MainWindowMessages()) {
    // The state's analysis flag decides which of the two functions runs; calling the wrong one
    // changes nothing, as the last test shows.
    if (state->FanAnalysisActive) {
      ApplyFanChartWording(charts, *state, form, messages);
    } else {
      ApplyPumpChartWording(charts, *state, form, messages);
    }
  }
  ChartModel charts;
};

TEST(ChartWording, TitlesForFanAndPump) {
  struct Case {
    Application application;
    int headUnit;
    const char* currency;
    const char* pressure;
    const char* mainTitle;
    const char* machine;
    const char* savings;
    const char* advancedLabel;
    const char* horizontal;
  };
  // The head-unit index picks the pressure title, for example 2 gives "Pa" and 0 gives "PSI". The
  // savings title is the savings word with the currency symbol in parentheses.
  const Case cases[] = {
      {Application::Fan, 2, "$", "Pa", "Fan and Control Curve Data", "Fan", "Savings ($)",
       "Fan Curve Data", "The fan curve at point 1 is horizontal"},
      {Application::Fan, 9, "€", "in wg", "Fan and Control Curve Data", "Fan", "Savings (€)",
       "Fan Curve Data", "The fan curve at point 1 is horizontal"},
      {Application::Pump, 5, "$", "Bar", "Pump and Control Curve Data", "Pump", "Savings ($)",
       "Pump Curve Data", "The pump curve at point 1 is horizontal"},
      {Application::Pump, 0, "$", "PSI", "Pump and Control Curve Data", "Pump", "Savings ($)",
       "Pump Curve Data", "The pump curve at point 1 is horizontal"},
  };
  for (const Case& c : cases) {
    Wording t(c.application);
    // Both unit indexes get the same value, so the case holds whichever one the fan or pump
    // function reads.
    t.state->Units.FanPressureUnit = t.state->Units.PumpHeadUnit = c.headUnit;
    t.state->Units.CurrencySymbol = c.currency;
    t.Apply();
    const ChartModel& charts = t.charts;
    // These four charts share the main title and show pressure on their left axis.
    for (const char* name : {"CurveChart", "Chart1", "Chart2", "ControlChart2"}) {
      EXPECT_EQ(charts.Named(name).Left.Title, c.pressure) << name << " " << c.headUnit;
      EXPECT_EQ(charts.Named(name).Title, c.mainTitle) << name;
    }
    // Every flow axis here shows the Flow_Word text, which carries its own percent unit.
    for (const char* name :
         {"CurveChart", "PowerChart1", "PowerChart2", "DutyChart3", "ControlChart2"}) {
      EXPECT_EQ(charts.Named(name).Bottom.Title, "Flow (%)") << name;
    }
    EXPECT_EQ(charts.Named("PowerChart1").Title, "Power Required");
    EXPECT_EQ(charts.Named("PowerChart2").Title, "Annual Energy Required");
    EXPECT_EQ(charts.Named("PayBackChart1").Title, "Payback");
    EXPECT_EQ(charts.Named("DutyChart3").Title, "Duty Cycle");
    EXPECT_EQ(charts.Named("PayBackChart1").Left.Title, c.savings);
    EXPECT_EQ(charts.Named("PayBackChart1").Bottom.Title, "Years");
    // The design-curve series are titled with the machine word, Fan or Pump.
    for (const char* name : {"PointSeries2", "PointSeries2A", "PointSeries5A", "PointSeries4"}) {
      EXPECT_EQ(charts.Series(name).Title, c.machine) << name;
    }
    // The wording also sets three form captions: the tab title, the advanced-panel label and the
    // horizontal-curve warning.
    EXPECT_EQ(t.form.Text("TabSheet11"), c.mainTitle);
    EXPECT_EQ(t.form.Text("Advanced_Label"), c.advancedLabel);
    EXPECT_EQ(t.form.Text("HORIZ"), c.horizontal);
  }
}

// The curve panel's captions take the machine-specific words for the curve and its two points.
TEST(ChartWording, CurvePanelPointCaptions) {
  struct Case {
    Application application;
    const char* curve;
    const char* point1;
    const char* point2;
  };
  const Case cases[] = {
      {Application::Fan, "Fan Curve", "Fan curve point 1:", "Fan curve point 2:"},
      {Application::Pump, "Pump Curve", "Pump curve point 1:", "Pump curve point 2:"}};
  for (const Case& c : cases) {
    Wording t(c.application);
    t.Apply();
    EXPECT_EQ(t.form.Text("Curve_Eff"), c.curve);
    EXPECT_EQ(t.form.Text("Label20"), c.point1);
    EXPECT_EQ(t.form.Text("Label10"), c.point2);
  }
}

// G2 comes from the message table rather than the form, so switching the table's language column
// changes it, for example to the German caption.
TEST(ChartWording, ReportCurveBoxNamesTheMachineInTheTablesLanguage) {
  struct Case {
    Application application;
    int column;
    const char* caption;
  };
  const Case cases[] = {{Application::Fan, kEnglishColumn, "Fan/Control Curve"},
                        {Application::Pump, kEnglishColumn, "Pump/Control Curve"},
                        {Application::Fan, kGermanColumn, "L\u00fcfter-/Regelkennlinie"},
                        {Application::Pump, kGermanColumn, "Pumpen-/Regelkennlinie"}};
  for (const Case& c : cases) {
    TranslationTable messages = test::MainWindowMessages();
    // The language is switched on the copy before Apply, so later tests still get the default
    // table.
    messages.ApplyLanguage(c.column);
    Wording t(c.application);
    t.Apply(messages);
    EXPECT_EQ(t.form.Text("G2"), c.caption);
  }
}

// The payback chart's bottom title is replaced with IDS_89 only by the fan wording. The pump
// wording leaves the preset "design" in place.
TEST(ChartWording, YearsFromTheMessageTableForFansOnly) {
  Wording fan(Application::Fan);
  fan.charts.Named("PayBackChart1").Bottom.Title = "design";
  fan.Apply();
  EXPECT_EQ(fan.charts.Named("PayBackChart1").Bottom.Title,
            test::MainWindowMessages().LookUpText("IDS_89"));
  Wording pump(Application::Pump);
  pump.charts.Named("PayBackChart1").Bottom.Title = "design";
  pump.Apply();
  EXPECT_EQ(pump.charts.Named("PayBackChart1").Bottom.Title, "design");
}

// Each function returns without changes when the state belongs to the other analysis. Chart titles
// keep the ChartModel defaults, and the form captions stay empty.
TEST(ChartWording, EachWordingOnlyForItsOwnAnalysis) {
  Wording fan(Application::Fan);
  ApplyPumpChartWording(fan.charts, *fan.state, fan.form, test::MainWindowMessages());
  Wording pump(Application::Pump);
  ApplyFanChartWording(pump.charts, *pump.state, pump.form, test::MainWindowMessages());
  for (const Wording* t : {&fan, &pump}) {
    EXPECT_EQ(t->charts.Series("PointSeries2").Title, "Fan");  // the design title
    EXPECT_EQ(t->charts.Named("CurveChart").Bottom.Title, "Flow (%)");
    EXPECT_EQ(t->form.Text("TabSheet11"), "");
    EXPECT_EQ(t->form.Text("Advanced_Label"), "");
    EXPECT_EQ(t->form.Text("G2"), "");
  }
}

}  // namespace
}  // namespace kavro
