/*
 * Builds a fan analysis ready for the report step and prepares reports from it. The constructor
 * fills the inherited state and form with captions, units, totals and per-band rows. It checks
 * graphs 1 to 5 and writes a small white BMP for each into the fixture's own temporary folder,
 * which the state's TempDir names. Prepare feeds the loaded template, the state and the form to
 * PrepareReport with a fixed date, and the free helpers search the prepared pages by object name.
 */
#pragma once

#include <QDate>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "model/concat.h"
#include "render/report_generator.h"
#include "render/report_template_file.h"
#include "support/analysis_fixtures.h"

namespace kavro::test {

// A fan analysis as the wizard shows it at the report step, with the English template, chart
// pictures in the temp folder and all five graphs checked.
struct ReportFixture : AnalysisFixture {
  // Built after the base and before the constructor body runs, so its path is ready when the body
  // writes pictures into it; it is removed with its files when the fixture ends.
  QTemporaryDir temp;

  ReportFixture() : AnalysisFixture(Application::Fan) {
    // Chart pictures are written into this same folder below, so the state and the files agree on
    // where they are.
    state->TempDir = temp.path().toStdString();
    state->ApplicationKind = 1;
    Set({{"A120Label", "Design Head:"},
         {"A120Ext", "in wg"},
         {"A122Label", "Shaft Power:"},
         {"A122Ext", "HP"},
         {"Eff_Label_Step1", "Design Efficiency:"},
         {"Eff_Step1_Ext", "%"},
         {"Flow_Label_Step1", "Design Flow:"},
         {"Flow_Step1_Ext", "cfm"},
         {"A121Ext", "in wg"},
         {"A123Ext", "in wg"},
         {"A105Ext", "HP"},
         {"A106", "93.0"},
         {"A106Ext", "%"},
         {"A125Ext", "HP"},
         {"A107", "97.0"},
         {"A107Ext", "%"},
         {"A109Ext", "$"},
         {"A104Ext", "$"},
         {"A108", "50.00"},
         {"A108Ext", "$/HP"},
         {"QNUM1", "Office fan"},
         {"Fan_Application_Name", "Fan Application"},
         {"SystemCompareLabel2", "Outlet Damper System"},
         {"COMPARETOTALKWHR", "252,418"},
         {"DRIVETOTALKWHR", "120,000"},
         {"ENERGYCOSTSAVINGS", "$ 13,242"},
         {"PAYBACKLABEL", "0.38 Years"},
         {"SYSTEMFLOWTOTAL", "8,760"}});
    // Ten rows, 10 to 100 in steps of 10; band 30, for example, gets ENC30 "3000" and END30
    // "1200".
    for (int band = 10; band <= 100; band += 10) {
      const std::string row = std::to_string(band);
      form.SetText("ENC" + row, std::to_string(band * 100));
      form.SetText("END" + row, std::to_string(band * 40));
    }
    for (int parameter = 126; parameter <= 143; ++parameter) {
      form.SetText(Numbered("A", parameter), "0");
    }
    for (int graph = 1; graph <= 5; ++graph) {
      form.SetChecked(Numbered("G", graph), true);
      QImage chart(60, 30, QImage::Format_RGB32);
      chart.fill(Qt::white);
      // Graph 1 is saved as 001.BMP and graph 5 as 005.BMP.
      chart.save(temp.filePath(QStringLiteral("00%1.BMP").arg(graph)), "BMP");
    }
    // Kept equal to the COMPARETOTALKWHR and DRIVETOTALKWHR texts set above.
    state->Money.ComparisonKWh = 252418;
    state->Tables.Drive.AnnualEnergy = 120000;
  }

  // The fixed date makes any printed date the same on every run.
  PreparedReport Prepare(int languageIndex = 0) const {
    return PrepareReport(LoadReportTemplate(KAVRO_REPORT_TEMPLATE_DIR, languageIndex), *state, form,
                         QDate(2026, 12, 12));
  }
};

inline std::vector<std::string> PageNames(const PreparedReport& report) {
  std::vector<std::string> names;
  for (const auto& page : report.Pages) names.push_back(page.Name);
  return names;
}

// Pages are searched in order, so with a repeated name the first page's first match wins; nullptr
// when no page has it.
inline const PreparedObject* FindPrepared(const PreparedReport& report, std::string_view name) {
  for (const auto& page : report.Pages) {
    const auto found = std::find_if(page.Objects.begin(), page.Objects.end(),
                                    [&](const PreparedObject& o) { return o.Name == name; });
    if (found != page.Objects.end()) return &*found;
  }
  return nullptr;
}

// The text of a printed object, or "<absent>" when the object is hidden or its page not printed.
inline std::string PrintedText(const PreparedReport& report, std::string_view name) {
  const PreparedObject* object = FindPrepared(report, name);
  return object ? object->Text.toStdString() : "<absent>";
}

}  // namespace kavro::test
