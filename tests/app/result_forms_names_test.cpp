#include <gtest/gtest.h>

#include "app/forms/comparison_costs_page.h"
#include "app/forms/energy_calculations_page.h"
#include "app/forms/energy_savings_page.h"
#include "app/forms/guide_panel.h"
#include "app/forms/main_menu.h"
#include "app/forms/project_panel.h"
#include "app/forms/report_page.h"
#include "app/forms/translation_panel.h"
#include "app/forms/two_speed_motor_panel.h"
#include "support/page_checks.h"

namespace kavro {
namespace {

// The main window finds components by name across all its forms, so no name may repeat.
TEST(ResultForms, NamesAreUniqueAcrossTheForms) {
  QWidget window;
  new ComparisonCostsPage(&window);
  new TwoSpeedMotorPanel(&window);
  new EnergyCalculationsPage(&window);
  new EnergySavingsPage(&window);
  new ReportPage(&window);
  new ProjectPanel(&window);
  new MainMenu(&window);
  new GuidePanel(&window);
  new TranslationPanel(&window);
  test::ExpectUniqueNames(window);
}

}  // namespace
}  // namespace kavro
