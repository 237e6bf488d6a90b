/*
 * Sets the language-dependent titles of the charts and of some related window texts for the open
 * analysis, using either a fan or a pump word set. Each public entry point returns at once unless
 * its kind of analysis is open. Otherwise it passes its word set to ApplyWording, which reads
 * captions from the window's texts and a message table and writes them into axis titles, chart
 * titles, series legends and several window labels. The fan entry point also replaces the title of
 * the payback chart's year axis.
 */
#include "output/chart_wording.h"

#include <string>

#include "i18n/translation_table.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/units.h"
#include "output/chart_model.h"

namespace kavro {

namespace {

// The words that differ between a fan and a pump analysis.
struct ApplicationWords {
  Application application;
  // These keys name texts of the window, read with form.Text.
  const char* mainTitle;
  const char* machine;
  const char* curveData;
  const char* curve;
  const char* point1;
  const char* point2;
  const char* horizontal;
  const char* reportCurveKey;  // the report's curve chart check box, from the message table
};

// Aggregate-initialised, so the values must follow the field order of ApplicationWords.
constexpr ApplicationWords kFanWords{Application::Fan,    "ChartMainTitle_Fan", "Fan_Word",
                                     "FanCurveData_Word", "FanCurve_Word",      "FAN_POINT1",
                                     "FAN_POINT2",        "FAN_CURVE_HORIZ",    "IDS_98"};
constexpr ApplicationWords kPumpWords{Application::Pump,    "ChartMainTitle_Pump", "Pump_Word",
                                      "PumpCurveData_Word", "PumpCurve_Word",      "PUMP_POINT1",
                                      "PUMP_POINT2",        "PUMP_CURVE_HORIZ",    "IDS_99"};

void ApplyWording(ChartModel& charts, const AnalysisState& state, FormTexts& form,
                  const TranslationTable& messages, const ApplicationWords& words) {
  // An index outside the unit table falls back to the internal unit, which for fans is "in wg".
  const std::string pressure(HeadUnit(state.Units, words.application).SetupCaption);
  // The pressure or head unit's caption becomes the left axis title of all four curve charts.
  for (const char* name : {"CurveChart", "Chart1", "ControlChart2", "Chart2"}) {
    charts.Named(name).Left.Title = pressure;
  }
  const std::string flow = form.Text("Flow_Word");
  // Chart1 and Chart2 are left out because DrawCurveCharts gives them a flow title that includes
  // the unit.
  for (const char* name :
       {"CurveChart", "PowerChart1", "PowerChart2", "DutyChart3", "ControlChart2"}) {
    charts.Named(name).Bottom.Title = flow;
  }

  const std::pair<const char*, const char*> tabTitles[] = {{"PowerChart1", "TabSheet3"},
                                                           {"PowerChart2", "TabSheet4"},
                                                           {"PayBackChart1", "TabSheet9"},
                                                           {"DutyChart3", "TabSheet10"}};
  // Each chart is titled with a tab caption; for example, PowerChart1 takes TabSheet3's caption.
  for (const auto& [chart, tab] : tabTitles) charts.Named(chart).Title = form.Text(tab);
  const std::string mainTitle = form.Text(words.mainTitle);
  for (const char* name : {"CurveChart", "Chart1", "Chart2", "ControlChart2"}) {
    charts.Named(name).Title = mainTitle;
  }
  // The curve charts' main title also becomes the caption of TabSheet11.
  form.SetText("TabSheet11", mainTitle);

  charts.Named("PayBackChart1").Left.Title =
      form.Text("Savings_Word") + " (" + state.Units.CurrencySymbol.str() + ")";

  const std::string machine = form.Text(words.machine);
  // The blue curve series of all four curve charts take the machine word as their legend title.
  for (const char* name : {"PointSeries2", "PointSeries2A", "PointSeries5A", "PointSeries4"}) {
    charts.Series(name).Title = machine;
  }

  form.SetText("Advanced_Label", form.Text(words.curveData));
  form.SetText("Curve_Eff", form.Text(words.curve));
  form.SetText("Label20", form.Text(words.point1));
  form.SetText("Label10", form.Text(words.point2));
  form.SetText("HORIZ", form.Text(words.horizontal));
  // This is the only text taken from the message table rather than from the window.
  form.SetText("G2", messages.LookUpText(words.reportCurveKey));
}

}  // namespace

void ApplyFanChartWording(ChartModel& charts, const AnalysisState& state, FormTexts& form,
                          const TranslationTable& messages) {
  if (!state.FanAnalysisActive) return;
  ApplyWording(charts, state, form, messages, kFanWords);
  // Only a fan analysis retitles the payback chart's year axis.
  charts.Named("PayBackChart1").Bottom.Title = messages.LookUpText("IDS_89");
}

void ApplyPumpChartWording(ChartModel& charts, const AnalysisState& state, FormTexts& form,
                           const TranslationTable& messages) {
  if (!state.PumpAnalysisActive) return;
  ApplyWording(charts, state, form, messages, kPumpWords);
}

}  // namespace kavro
