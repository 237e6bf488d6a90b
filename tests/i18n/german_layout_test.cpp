// German texts are longer: every page, panel and dialog still fits its place in German, with no
// text cut off or covering another.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/forms/advanced_graph_panel.h"
#include "app/forms/app_selection_dialog.h"
#include "app/forms/company_logo_dialog.h"
#include "app/forms/comparison_costs_page.h"
#include "app/forms/customer_page.h"
#include "app/forms/duty_cycle_panel.h"
#include "app/forms/energy_calculations_page.h"
#include "app/forms/energy_savings_page.h"
#include "app/forms/fan_advanced_panel.h"
#include "app/forms/graph_panel.h"
#include "app/forms/guide_panel.h"
#include "app/forms/main_menu.h"
#include "app/forms/program_setup_dialog.h"
#include "app/forms/project_panel.h"
#include "app/forms/report_page.h"
#include "app/forms/system_data_panel.h"
#include "app/forms/two_speed_motor_panel.h"
#include "app/forms/units_overview_dialog.h"
#include "app/widget_form.h"
#include "app/window_language.h"
#include "model/analysis_state.h"
#include "platform/message_tables.h"
#include "platform/program_settings.h"
#include "support/fake_locale.h"
#include "support/form_checks.h"
#include "support/page_checks.h"

namespace kavro {
namespace {

// The main window's table in German, as its pages read it.
const TranslationTable& MainWindowGerman() {
  // The lambda runs once, on the first call, so the table is loaded and switched to German a
  // single time and every case shares it.
  static const TranslationTable table = [] {
    TranslationTable german = LoadTranslationTable("TFANFORM");
    german.ApplyLanguage(kGermanColumn);
    return german;
  }();
  return table;
}

// Picks the check a case runs: Tidy calls form_checks::ExpectTidyLayout and LaidOut calls
// test::ExpectLaidOutWithin, as ExpectFits dispatches.
enum class Check { Tidy, LaidOut };

// One parameterised case. The name becomes the test's suffix, so the two GraphPanel cases need
// different names.
struct FormCase {
  const char* name;
  // A factory rather than a built form, so each test run owns a fresh form through the unique_ptr
  // and no state passes between cases.
  std::function<std::unique_ptr<QWidget>()> build;
  QSize size;  // empty: the form's own size hint
  Check check;
  // The longest texts the program writes into the form, after the German captions.
  std::function<void(QWidget&)> fill = [](QWidget&) {};
};

// Builds a main-window page and gives it its German captions from the main window's shared table,
// since these pages are parts of that window.
template <typename Page>
std::function<std::unique_ptr<QWidget>()> MainWindowPart() {
  return [] {
    auto page = std::make_unique<Page>();
    ApplyTexts(*page, MainWindowGerman());
    return page;
  };
}

// Dialogs switch their own language by column, instead of taking texts from the main window's
// table.
template <typename Dialog>
std::function<std::unique_ptr<QWidget>()> DialogInGerman() {
  return [] {
    auto dialog = std::make_unique<Dialog>();
    ApplyLanguage(*dialog, kGermanColumn);
    return dialog;
  };
}

void ExpectFits(QWidget& form, QSize size, Check check) {
  if (check == Check::Tidy) {
    form_checks::ExpectTidyLayout(form, size);
  } else {
    test::ExpectLaidOutWithin(form, size);
  }
}

class GermanLayout : public testing::TestWithParam<FormCase> {};

// The fill runs after the German captions, so the long texts the program writes at run time are
// measured together with the captions.
TEST_P(GermanLayout, FitsWithNothingCutOff) {
  const FormCase& c = GetParam();
  std::unique_ptr<QWidget> form = c.build();
  c.fill(*form);
  // An empty size means the form's size hint. For example, the dialog cases pass {}, which gives
  // an empty QSize, so they are checked at their own hint.
  ExpectFits(*form, c.size.isEmpty() ? form->sizeHint() : c.size, c.check);
}

// Makes these notes and labels visible, so that their German texts take part in the layout check.
void ShowCurveNotes(QWidget& panel) {
  for (const char* name :
       {"BEVELNOTE", "NOTE1", "NOTE2", "Normalized_Caption", "H1", "H2", "H3", "Q1", "Q2", "Q3"}) {
    panel.findChild<QWidget*>(name)->show();
  }
}

void FillEnergyCalculations(QWidget& page) {
  WidgetForm form(&page);
  for (const char* warning :
       {"ERROR_LABEL", "ERROR_LABEL2", "ERROR_LABEL3", "ERROR_LABEL4", "ERROR_LABEL5"}) {
    form.SetVisible(warning, true);
    form.SetText(warning, "Fehler: Drehzahl < Fluss");
  }
  // Fills the ten bands from 100 down to 10. Every band but 100 gets a leading zero: 100 gives
  // SD100, 90 gives SD090 and 10 gives SD010.
  for (int band = 100; band >= 10; band -= 10) {
    const std::string n3 = band == 100 ? "100" : "0" + std::to_string(band);
    form.SetText("SD" + n3, "*");
    form.SetText("SURGE" + n3, "*");
  }
  form.SetText("SystemName", "Drosselklappensystem");
  // Figures use German thousand points and a prefix, so they are as wide as the program could
  // write them.
  form.SetText("POWER100", "(H) 12.345.678");
  form.SetText("ENC100", "(H) 123.456.789");
  test::FillEmptyLabels(page, "123.456.789");
}

void FillEnergySavings(QWidget& page) {
  WidgetForm form(&page);
  form.SetText("SystemCompareLabel2", "Drallreglersystem");
  form.SetText("PAYBACKLABEL", "Mehr als 5 Jahre");
  test::FillEmptyLabels(page, "-12.345.678,90 \u20ac");
}

// The comparison of every control method, its chosen row bold, with long German figures.
void FillAllControlMethods(QWidget& panel) {
  // Switches GraphControl to its sixth tab before filling, so that page is the one the layout
  // check sees.
  panel.findChild<QTabWidget*>("GraphControl")->setCurrentIndex(5);
  auto* page = panel.findChild<QWidget*>("TabSheet12");
  WidgetForm form(page);
  form.SetText("BaselineR1", "Konstanter Volumenstrom");
  // A copy of the page font with bold set. Bold text is wider, so the chosen row is measured at
  // its widest.
  QFont bold = page->font();
  bold.setBold(true);
  for (const char* name : {"BaselineR1", "BaselineR1Energy", "BaselineR1Cost", "BaselineR1Saved",
                           "BaselineR1Savings", "BaselineR1Payback", "BaselineR1Co2"}) {
    form.Find(name)->setFont(bold);
  }
  form.SetText("BaselineR1Payback", "Mehr als 5 Jahre");
  test::FillEmptyLabels(*page, "-12.345.678 \u20ac");
}

// Names come from FormCase::name. An empty prefix gives names such as
// GermanLayout.FitsWithNothingCutOff/ProjectPanel.
INSTANTIATE_TEST_SUITE_P(
    , GermanLayout,
    testing::Values(
        FormCase{"ProjectPanel", MainWindowPart<ProjectPanel>(), {1240, 40}, Check::LaidOut},
        FormCase{"MainMenu", MainWindowPart<MainMenu>(), {1240, 610}, Check::LaidOut},
        FormCase{"GuidePanel", MainWindowPart<GuidePanel>(), {1240, 650}, Check::LaidOut},
        FormCase{"CustomerPage", MainWindowPart<CustomerPage>(), form_checks::kPageSize,
                 Check::Tidy},
        FormCase{"SystemDataPanel", MainWindowPart<SystemDataPanel>(), form_checks::kPageSize,
                 Check::Tidy},
        FormCase{"DutyCyclePanel", MainWindowPart<DutyCyclePanel>(), form_checks::kPageSize,
                 Check::Tidy},
        FormCase{"FanAdvancedPanel", MainWindowPart<FanAdvancedPanel>(), form_checks::kPageSize,
                 Check::Tidy, ShowCurveNotes},
        FormCase{"AdvancedGraphPanel", MainWindowPart<AdvancedGraphPanel>(), form_checks::kPageSize,
                 Check::Tidy},
        FormCase{"ComparisonCostsPage",
                 MainWindowPart<ComparisonCostsPage>(),
                 {1240, 650},
                 Check::LaidOut},
        FormCase{
            "TwoSpeedMotorPanel", MainWindowPart<TwoSpeedMotorPanel>(), {380, 460}, Check::LaidOut},
        FormCase{"EnergyCalculationsPage",
                 MainWindowPart<EnergyCalculationsPage>(),
                 {1240, 650},
                 Check::LaidOut,
                 FillEnergyCalculations},
        FormCase{"EnergySavingsPage",
                 MainWindowPart<EnergySavingsPage>(),
                 {1240, 650},
                 Check::LaidOut,
                 FillEnergySavings},
        FormCase{"ReportPage", MainWindowPart<ReportPage>(), {1240, 650}, Check::LaidOut},
        FormCase{"GraphPanel", MainWindowPart<GraphPanel>(), form_checks::kPageSize, Check::Tidy},
        FormCase{"GraphPanelAllControlMethods", MainWindowPart<GraphPanel>(),
                 form_checks::kPageSize, Check::Tidy, FillAllControlMethods},
        FormCase{"ApplicationSelection", DialogInGerman<AppSelectionDialog>(), {}, Check::Tidy},
        FormCase{"UnitsOverview", DialogInGerman<UnitsOverviewDialog>(), {}, Check::Tidy},
        FormCase{"CompanyLogo", DialogInGerman<CompanyLogoDialog>(), {}, Check::Tidy}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GermanProgramSetupLayout, FitsOnEveryPage) {
  QTemporaryDir folder;
  // The settings file sits in a temporary folder, so the test never reads or writes the user's own
  // settings.
  QSettings store{folder.filePath("VADEZO.conf"), QSettings::IniFormat};
  ProgramSettings settings{store};
  store.setValue("SETUP/PROGRAM/LANGUAGE", 1);
  test::FakeLocale locale{NumberSeparators{",", "."}};
  auto state = std::make_unique<AnalysisState>();
  // Index 1 is German, the column-3 index the language tests map it to. It is set both in the
  // store and in the state.
  state->LanguageIndex = 1;
  state->PumpAnalysisActive = true;  // the notes show
  ProgramSetupDialog dialog;
  // Prepare fills the dialog for each page in turn, and SCOPED_TRACE adds the page number to any
  // failure.
  for (int page = 0; page < ProgramSetupDialog::kPageCount; ++page) {
    SCOPED_TRACE(page);
    dialog.Prepare(*state, settings, locale, page);
    form_checks::ExpectTidyLayout(dialog, QSize(640, 480));
  }
}

}  // namespace
}  // namespace kavro
