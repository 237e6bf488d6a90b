/*
 * Checks the GraphPanel form. It verifies that each of the six tab pages carries exactly its
 * listed components and that the tabs come in order with their captions. It also checks that
 * ActiveChart follows the current tab, that the years combo has the right items, and that the
 * layout stays tidy at form_checks::kPageSize with charts at least a given size. The component
 * lists are tables handed to form_checks::ExpectComponents. The all-methods page is built in code
 * because its rows repeat one pattern.
 */
#include "app/forms/graph_panel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <string>
#include <vector>

#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

// The components of each tab page (the tab bar's own scroll buttons are not the form's).
const form_checks::Component kPowerTab[] = {{"PowerChart1", Kind::Frame}};
const form_checks::Component kEnergyTab[] = {{"PowerChart2", Kind::Frame}};
const form_checks::Component kPaybackTab[] = {{"PayBackChart1", Kind::Frame},
                                              {"DummyChart", Kind::Frame, std::nullopt, 0, true},
                                              {"YearsLabel", Kind::Label, "Maximum:"}};
const form_checks::Component kDutyTab[] = {{"DutyChart3", Kind::Frame}};
const form_checks::Component kCurveTab[] = {{"ControlChart2", Kind::Frame}};

// A heading per column, the units below them, and a row per baseline: its button and figures.
std::vector<form_checks::Component> AllMethodsTab() {
  // Thirteen fixed entries. The loop then adds, for each of the five methods, a radio button named
  // Baseline plus the button name and six figure labels named row plus column (e.g.
  // BaselineR3Cost), giving 13 + 5 × 7 = 48 components.
  std::vector<form_checks::Component> components = {
      {"BaselineChart", Kind::Frame},
      {"BaselineMethodHeading", Kind::Label, "Control Method"},
      {"BaselineEnergyHeading", Kind::Label, "Annual Energy"},
      {"BaselineEnergyUnit", Kind::Label, "(kWh/year)"},
      {"BaselineCostHeading", Kind::Label, "Annual Energy Cost"},
      {"BaselineCostUnit", Kind::Label, "($)"},
      {"BaselineSavedHeading", Kind::Label, "Energy Saved"},
      {"BaselineSavedUnit", Kind::Label, "(kWh/year)"},
      {"BaselineSavingsHeading", Kind::Label, "Energy Cost Savings"},
      {"BaselineSavingsUnit", Kind::Label, "($)"},
      {"BaselinePaybackHeading", Kind::Label, "Simple Payback"},
      {"BaselineCo2Heading", Kind::Label, "CO₂ Saved"},
      {"BaselineCo2Unit", Kind::Label, "(kg/year)"}};
  const std::pair<const char*, const char*> methods[] = {{"R1", "Constant Volume"},
                                                         {"R2", "Cycling"},
                                                         {"R3", "2 Speed Motor"},
                                                         {"R4", "Outlet Dampers"},
                                                         {"R5", "Inlet Guide Vanes"}};
  for (const auto& [button, caption] : methods) {
    const std::string row = std::string("Baseline") + button;
    components.push_back({row, Kind::Radio, caption});
    for (const char* column : {"Energy", "Cost", "Saved", "Savings", "Payback", "Co2"}) {
      // The figure labels are expected with empty text; the fit test below fills them with long
      // values.
      components.push_back({row + column, Kind::Label, ""});
    }
  }
  return components;
}

TEST(GraphPanel, CarriesTheChartsAndButtons) {
  GraphPanel panel;
  EXPECT_EQ(panel.objectName(), "GraphPanel");
  const std::vector<form_checks::Component> allMethods = AllMethodsTab();
  // std::span lets the fixed arrays and the built vector share one table; allMethods is a named
  // local so the span into it stays valid for the loop.
  const std::pair<const char*, std::span<const form_checks::Component>> pages[] = {
      {"TabSheet3", kPowerTab}, {"TabSheet4", kEnergyTab}, {"TabSheet9", kPaybackTab},
      {"TabSheet10", kDutyTab}, {"TabSheet11", kCurveTab}, {"TabSheet12", allMethods}};
  for (const auto& [page, components] : pages) {
    auto* tab = panel.findChild<QWidget*>(page);
    // ASSERT ends the test on a missing page before ExpectComponents would dereference it.
    ASSERT_NE(tab, nullptr) << page;
    form_checks::ExpectComponents(*tab, components);
  }
  // The & in the expected text is Qt's mnemonic marker and is part of the button's text.
  EXPECT_EQ(panel.findChild<QPushButton*>("BitBtn8")->text(), "&Go Back");
  EXPECT_EQ(panel.findChild<QPushButton*>("BitBtn15")->text(), "Print Graph");
}

TEST(GraphPanel, TabsInOrderAndTheChartEachPrints) {
  GraphPanel panel;
  auto* tabs = panel.findChild<QTabWidget*>("GraphControl");
  ASSERT_NE(tabs, nullptr);
  struct Tab {
    const char* page;
    const char* caption;
    const char* chart;
  };
  const Tab expected[] = {{"TabSheet3", "Power Required", "PowerChart1"},
                          {"TabSheet4", "Annual Energy Required", "PowerChart2"},
                          {"TabSheet9", "Payback", "PayBackChart1"},
                          {"TabSheet10", "Duty Cycle", "DutyChart3"},
                          {"TabSheet11", "Fan and Control Curve Data", "ControlChart2"},
                          {"TabSheet12", "All Control Methods", "BaselineChart"}};
  // Asserting the count first keeps expected[i] and widget(i) in range for the loop.
  ASSERT_EQ(tabs->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(tabs->widget(i)->objectName(), expected[i].page);
    EXPECT_EQ(tabs->tabText(i), expected[i].caption);
    // Each tab is made current before ActiveChart is read, so the check shows the active chart
    // follows the page and is not fixed to the first one.
    tabs->setCurrentIndex(i);
    EXPECT_EQ(panel.ActiveChart(), expected[i].chart);
    EXPECT_NE(tabs->widget(i)->findChild<QWidget*>(expected[i].chart), nullptr);
  }
}

TEST(GraphPanel, YearsComboOffersOneToFiveYearsAndStartsAtFive) {
  GraphPanel panel;
  auto* years = panel.findChild<QComboBox*>("YearsCombo");
  ASSERT_NE(years, nullptr);
  const QStringList items{"1 Year", "2 Years", "3 Years", "4 Years", "5 Years"};
  ASSERT_EQ(years->count(), items.size());
  for (int i = 0; i < years->count(); ++i) EXPECT_EQ(years->itemText(i), items[i]);
  EXPECT_EQ(years->currentIndex(), 4);
}

// The comparison with its longest texts, all in bold as on the chosen row: every heading and
// figure whole, the chart below.
TEST(GraphPanel, AllControlMethodsFitThePage) {
  GraphPanel panel;
  // Index 5 is TabSheet12, in the tab order checked by the previous test.
  panel.findChild<QTabWidget*>("GraphControl")->setCurrentIndex(5);
  auto* page = panel.findChild<QWidget*>("TabSheet12");
  QFont bold = page->font();
  bold.setBold(true);
  // Every widget whose object name starts with Baseline gets the bold font, which widens each text
  // to its worst case.
  for (QWidget* text : page->findChildren<QWidget*>(QRegularExpression("^Baseline"))) {
    text->setFont(bold);
  }
  for (QLabel* label : page->findChildren<QLabel*>()) {
    // Only the figure cells are empty, so each gets a long negative amount and the widest figure
    // is what must fit.
    if (label->text().isEmpty()) label->setText("-$ 12,345,678");
  }
  // The payback cell can hold a phrase instead of a number, which is wider than any figure, so
  // that case is tested too.
  panel.findChild<QLabel*>("BaselineR1Payback")->setText("More than 5 years");
  form_checks::ExpectTidyLayout(panel, form_checks::kPageSize);
  // Besides fitting, the table must leave the chart at least 240 pixels high.
  EXPECT_GE(panel.findChild<QWidget*>("BaselineChart")->height(), 240);
}

TEST(GraphPanel, ChartsFillThePageAboveTheButtons) {
  GraphPanel panel;
  form_checks::ExpectTidyLayout(panel, form_checks::kPageSize);
  const QSize chart = panel.findChild<QWidget*>("PowerChart1")->size();
  // A tidy layout alone does not prove the charts fill the space, so minimum width and height are
  // checked as well.
  EXPECT_GE(chart.width(), 705);
  EXPECT_GE(chart.height(), 370);
}

}  // namespace
}  // namespace kavro
