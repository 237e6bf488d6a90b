// The report's page "All control methods compared".
#include <gtest/gtest.h>

#include "calc/baselines.h"
#include "model/number_format.h"
#include "support/main_window_fixture.h"
#include "support/report_fixture.h"
#include "support/report_pdf_faces.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

using test::FindPrepared;
using test::PageNames;
using test::PrintedText;
using Pages = std::vector<std::string>;

// The report fixture with the method buttons captioned as the window shows them and outlet
// dampers chosen.
struct MethodsReport : test::ReportFixture {
  // Captions R1 to R5 as the window shows them, so the ALLM_METHOD rows can be checked against
  // these exact words.
  MethodsReport() {
    Set({{"R1", "Constant Volume"},
         {"R2", "Cycling"},
         {"R3", "2 Speed Motor"},
         {"R4", "Outlet Dampers"},
         {"R5", "Inlet Guide Vanes"}});
    // R1 is cleared and R4 checked, making R4 the chosen method; the tests below expect row 4
    // alone to be bold and framed.
    form.SetChecked("R1", false);
    form.SetChecked("R4", true);
    // Every test using this fixture gets the page unless it switches the option off, as the first
    // test does.
    state->Options.ShowAllMethodsPage = true;
  }
};

TEST(ReportAllMethods, IsThePageAfterTheFirstOnlyWithItsOption) {
  MethodsReport f;
  f.state->Options.ShowAllMethodsPage = false;
  PreparedReport report = f.Prepare();
  // Without the page the report has Page1 and three graph pages, so PAGE_NUMBER3 reads 4.
  EXPECT_EQ(PageNames(report), (Pages{"Page1", "GRAPH_PAGE1", "GRAPH_PAGE2", "GRAPH_PAGE3"}));
  EXPECT_EQ(PrintedText(report, "PAGE_NUMBER3"), "4");

  f.state->Options.ShowAllMethodsPage = true;
  report = f.Prepare();
  EXPECT_EQ(PageNames(report),
            (Pages{"Page1", "ALL_METHODS_PAGE", "GRAPH_PAGE1", "GRAPH_PAGE2", "GRAPH_PAGE3"}));
  EXPECT_EQ(PrintedText(report, "ALLM_TITLE"), "All control methods compared");
  // The page goes in second, so its own PAGE_NUMBER5 reads 2 and every later page moves back by
  // one, taking PAGE_NUMBER3 from 4 to 5.
  EXPECT_EQ(PrintedText(report, "PAGE_NUMBER5"), "2");
  EXPECT_EQ(PrintedText(report, "PAGE_NUMBER3"), "5");
  // Prepare(1) uses the second language's template, which carries the German title.
  EXPECT_EQ(PrintedText(f.Prepare(1), "ALLM_TITLE"), "Alle Regelverfahren im Vergleich");
}

// A fan has five baselines and a pump four; the chosen one is framed and bold.
TEST(ReportAllMethods, ARowPerBaselineWithTheChosenOneFramed) {
  MethodsReport f;
  PreparedReport report = f.Prepare();
  EXPECT_EQ(PrintedText(report, "ALLM_METHOD1"), "Constant Volume");
  EXPECT_EQ(PrintedText(report, "ALLM_METHOD5"), "Inlet Guide Vanes");
  // The drive's annual energy comes from the fixture's form, grouped with commas.
  EXPECT_EQ(PrintedText(report, "ALLM_DRIVE_ENERGY"), "120,000");
  for (int row = 1; row <= 5; ++row) {
    const PreparedObject* method = FindPrepared(report, "ALLM_METHOD" + std::to_string(row));
    const PreparedObject* payback = FindPrepared(report, "ALLM_PAYBACK" + std::to_string(row));
    ASSERT_NE(method, nullptr);
    ASSERT_NE(payback, nullptr);
    // Only row 4, the row for the checked R4, is bold, in both the method and the payback column.
    EXPECT_EQ(method->Bold, row == 4) << row;
    EXPECT_EQ(payback->Bold, row == 4) << row;
  }
  const PreparedObject* frame = FindPrepared(report, "ALLM_CHOSEN_FRAME");
  ASSERT_NE(frame, nullptr);
  // The frame encloses row 4's method cell but touches neither neighbouring row, so it marks that
  // row alone.
  const QRectF chosen = FindPrepared(report, "ALLM_METHOD4")->Rect;
  EXPECT_TRUE(frame->Rect.contains(chosen));
  EXPECT_FALSE(frame->Rect.intersects(FindPrepared(report, "ALLM_METHOD3")->Rect));
  EXPECT_FALSE(frame->Rect.intersects(FindPrepared(report, "ALLM_METHOD5")->Rect));
  EXPECT_NE(FindPrepared(report, "ALLM_CHOSEN_NOTE"), nullptr);

  // Switching from fan to pump analysis leaves four baselines, and R4 is recaptioned as the pump's
  // fourth method.
  f.state->FanAnalysisActive = false;
  f.state->PumpAnalysisActive = true;
  f.Set({{"R4", "Throttling Valve"}});
  report = f.Prepare();
  EXPECT_EQ(PrintedText(report, "ALLM_METHOD4"), "Throttling Valve");
  // A pump report has no fifth-row objects at all, not even empty ones.
  for (const char* name : {"ALLM_METHOD5", "ALLM_ENERGY5", "ALLM_PAYBACK5", "ALLM_CO2SAVED5"}) {
    EXPECT_EQ(FindPrepared(report, name), nullptr) << name;
  }

  f.form.SetChecked("R4", false);  // no method chosen: nothing framed
  report = f.Prepare();
  EXPECT_EQ(FindPrepared(report, "ALLM_CHOSEN_FRAME"), nullptr);
  EXPECT_EQ(FindPrepared(report, "ALLM_CHOSEN_NOTE"), nullptr);
  // Row 4 loses its bold as well as its frame.
  EXPECT_FALSE(FindPrepared(report, "ALLM_METHOD4")->Bold);
}

TEST(ReportAllMethods, TheCo2ColumnAndFactorShowOnlyWithAFactorAboveZero) {
  MethodsReport f;
  // Outlet dampers are the chosen method, so their energy drives the saved figures: 252,418 less
  // the drive's 120,000 gives 132,418 kWh.
  f.state->Tables.OutletDampers.AnnualEnergy = 252418;
  PreparedReport report = f.Prepare();
  EXPECT_EQ(PrintedText(report, "ALLM_CO2SAVED4"), "48,995");  // 132,418 kWh x 0.37
  EXPECT_EQ(PrintedText(report, "ALLM_CO2_FACTOR"), "0.37 kg/kWh");
  EXPECT_NE(FindPrepared(report, "ALLM_CO2SAVED_HEADING"), nullptr);

  // A zero factor removes the whole CO2 column and the factor line, yet the kWh saved column
  // stays.
  f.state->Options.Co2FactorKgPerKWh = 0.0;
  report = f.Prepare();
  for (const char* name : {"ALLM_CO2SAVED_HEADING", "ALLM_CO2SAVED1", "ALLM_CO2SAVED4",
                           "ALLM_CO2_FACTOR_CAPTION", "ALLM_CO2_FACTOR"}) {
    EXPECT_EQ(FindPrepared(report, name), nullptr) << name;
  }
  EXPECT_EQ(PrintedText(report, "ALLM_SAVED4"), "132,418");
}

// The widest texts a row can hold, in either language, stay within their columns as the PDF
// draws them: the longest method names, amounts in the millions, "More than 5 years", bold.
TEST(ReportAllMethods, TheWidestRowTextsFitTheirColumns) {
  // Widths are measured with the faces embedded in the report's PDF, so the test checks what the
  // PDF actually draws.
  const test::EmbeddedFaces& faces = test::ReportPdfFaces();
  ASSERT_TRUE(faces.Regular.IsValid() && faces.Bold.IsValid());
  const std::array<std::array<const char*, 5>, 2> names{
      {{"Constant Volume", "Cycling", "2 Speed Motor", "Throttling Valve", "Inlet Guide Vanes"},
       {"Konstanter Volumenstrom", "Taktbetrieb", "2-Stufen-Motor", "Drosselventil",
        "Drallregler"}}};
  for (int language = 0; language <= 1; ++language) {
    SCOPED_TRACE(language);
    MethodsReport f;
    f.state->LanguageIndex = language;  // the words of the payback
    for (int k = 0; k < 5; ++k) f.form.SetText("R" + std::to_string(k + 1), names[language][k]);
    // Each language runs twice, once with R1 chosen so its name is bold, and once with no method
    // chosen.
    for (const bool chosen : {true, false}) {
      f.form.SetChecked("R4", false);
      f.form.SetChecked("R1", chosen);  // the longest name bold
      MethodTables& t = f.state->Tables;
      // Every baseline gets seven-digit energy and cost; TwoSpeed is not in this list, so it is
      // set separately below.
      for (MethodTable* method :
           {&t.ConstantVolume, &t.Cycling, &t.OutletDampers, &t.InletGuideVanes}) {
        method->AnnualEnergy = 9999999;
        method->AnnualEnergyCost = 9999999;
      }
      t.TwoSpeed.AnnualEnergy = 9999999;
      t.TwoSpeed.AnnualEnergyCost = 9999999;
      t.Drive.AnnualEnergy = -9999999;  // savings of eight digits
      f.state->Money.DriveCost = 1e9;   // paid back after more than 5 years
      // Each saving is 9,999,999 - (-9,999,999) = 19,999,998 kWh, and at 2.0 kg/kWh the CO2 saved
      // is 39,999,996, also eight digits.
      f.state->Options.Co2FactorKgPerKWh = 2.0;
      // The drive's own totals are taken from these form texts, written at their widest grouped
      // length.
      f.Set({{"DRIVETOTALKWHR", "9,999,999"}, {"ENERGYCOSTDRIVE", "$ 9,999,999"}});
      const PreparedReport report = f.Prepare(language);
      EXPECT_EQ(PrintedText(report, "ALLM_PAYBACK1"),
                language == 1 ? "Mehr als 5 Jahre" : "More than 5 years");
      // The count guards against an empty or wrong page passing unnoticed; more than 40 objects
      // must have been measured.
      int measured = 0;
      // Pages[1] is the all-methods page because the fixture turns that page on.
      for (const PreparedObject& object : report.Pages[1].Objects) {
        if (object.Kind != ReportObjectKind::Text || object.Name.rfind("ALLM_", 0) != 0) continue;
        // Texts with several lines are measured line by line, since each line must fit the width
        // on its own.
        for (const QString& line : object.Text.split('\n')) {
          // FontPx is turned into points with ReportFontPoints, and the bold or regular face is
          // picked per object, so the width is measured in millimetres and compared against the
          // rectangle's width.
          EXPECT_LE(faces.Of(object.Bold).WidthMm(line, ReportFontPoints(object.FontPx)),
                    object.Rect.width())
              << object.Name << " \"" << line.toStdString() << "\"";
        }
        ++measured;
      }
      EXPECT_GT(measured, 40);
    }
  }
}

// An example file in KAVRO_EXAMPLES_DIR, and the language index written to the settings store
// before that file opens.
struct ExampleCase {
  const char* name;
  const char* file;
  int language;
};

// An example analysis opened in the window, its report prepared with the page of every method.
class AllMethodsOfAnExample : public MainWindowTest,
                              public testing::WithParamInterface<ExampleCase> {
 protected:
  // The settings have to be stored before Open, which loads the example named in CommandLineFile;
  // ProgramDir points at the report templates and TempDir at the fixture's folder.
  void SetUp() override {
    store.setValue("SETUP/PROGRAM/LANGUAGE", GetParam().language);
    store.setValue("SETUP/PROGRAM/LAM", true);
    state->ProgramDir = KAVRO_REPORT_TEMPLATE_DIR;
    state->TempDir = folder.path().toStdString();
    state->CommandLineFile = std::string(KAVRO_EXAMPLES_DIR "/") + GetParam().file;
    Open();
    // The assert stops the test if the panel refused the switch to the report page.
    calcPanel()->setCurrentIndex(kReportPage);
    ASSERT_EQ(calcPanel()->currentIndex(), kReportPage);
  }
};

// Each row says what the savings step says with that method chosen.
TEST_P(AllMethodsOfAnExample, RowsShowWhatTheSavingsStepShowsWithEachMethodChosen) {
  // The report is prepared once, with the example's own method. The loop then compares each of its
  // rows with the window after choosing that row's method.
  const PreparedReport report = window->PrepareCurrentReport();
  ASSERT_EQ(PageNames(report)[1], "ALL_METHODS_PAGE");
  EXPECT_EQ(PrintedText(report, "ALLM_DRIVE_ENERGY"), form().Text("DRIVETOTALKWHR"));
  EXPECT_EQ(PrintedText(report, "ALLM_DRIVE_COST"), form().Text("ENERGYCOSTDRIVE"));
  // EveryBaseline gives the baselines in row order, so baseline k is row k + 1, and its Button
  // names the radio button to click.
  const std::vector<BaselineFigures> baselines = EveryBaseline(*state);
  for (std::size_t k = 0; k < baselines.size(); ++k) {
    const std::string button(baselines[k].Button);
    SCOPED_TRACE(button);
    const std::string row = std::to_string(k + 1);
    // The method is clicked on the comparison page and read back on the energy savings page, which
    // then shows that method's figures.
    calcPanel()->setCurrentIndex(kComparisonPage);
    Click(button.c_str());
    calcPanel()->setCurrentIndex(kEnergySavingsPage);
    ASSERT_EQ(calcPanel()->currentIndex(), kEnergySavingsPage);
    EXPECT_EQ(PrintedText(report, "ALLM_METHOD" + row), form().Text(button));
    EXPECT_EQ(PrintedText(report, "ALLM_ENERGY" + row), form().Text("COMPARETOTALKWHR"));
    EXPECT_EQ(PrintedText(report, "ALLM_COST" + row), form().Text("ENERGYCOSTCOMPARE"));
    EXPECT_EQ(PrintedText(report, "ALLM_SAVINGS" + row), form().Text("ENERGYCOSTSAVINGS"));
    EXPECT_EQ(PrintedText(report, "ALLM_PAYBACK" + row), form().Text("PAYBACKLABEL"));
    // saved is read from the state after the click, so it is that method's comparison energy less
    // the drive's annual energy.
    const double saved = state->Money.ComparisonKWh - state->Tables.Drive.AnnualEnergy;
    EXPECT_EQ(PrintedText(report, "ALLM_SAVED" + row), FormatWholeNumber(saved, state->Separators));
    EXPECT_EQ(PrintedText(report, "ALLM_CO2SAVED" + row),
              FormatWholeNumber(saved * state->Options.Co2FactorKgPerKWh, state->Separators));
  }
}

// Covers a fan, a pump and a two-speed pump in both languages, each opened from an example file.
INSTANTIATE_TEST_SUITE_P(Examples, AllMethodsOfAnExample,
                         testing::Values(ExampleCase{"Fan", "office-supply-fan-us.SVX", 0},
                                         ExampleCase{"PumpGerman", "chilled-water-pump-us.SVX", 1},
                                         ExampleCase{"TwoSpeedPump",
                                                     "heating-pump-two-speed-si.SVX", 0},
                                         ExampleCase{"FanGerman", "hospital-fan-si.SVX", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
