#include "app/forms/graph_panel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "support/form_checks.h"

namespace kavro {
namespace {

using test::Kind;

// The components of each tab page (the tab bar's own scroll buttons are not the form's).
const test::Component kPowerTab[] = {{"PowerChart1", Kind::Frame}};
const test::Component kEnergyTab[] = {{"PowerChart2", Kind::Frame}};
const test::Component kPaybackTab[] = {{"PayBackChart1", Kind::Frame},
                                       {"DummyChart", Kind::Frame, std::nullopt, 0, true},
                                       {"YearsLabel", Kind::Label, "Maximum:"}};
const test::Component kDutyTab[] = {{"DutyChart3", Kind::Frame}};
const test::Component kCurveTab[] = {{"ControlChart2", Kind::Frame}};

TEST(GraphPanel, CarriesTheChartsAndButtons) {
  GraphPanel panel;
  EXPECT_EQ(panel.objectName(), "GraphPanel");
  const std::pair<const char*, std::span<const test::Component>> pages[] = {
      {"TabSheet3", kPowerTab},
      {"TabSheet4", kEnergyTab},
      {"TabSheet9", kPaybackTab},
      {"TabSheet10", kDutyTab},
      {"TabSheet11", kCurveTab}};
  for (const auto& [page, components] : pages) {
    auto* tab = panel.findChild<QWidget*>(page);
    ASSERT_NE(tab, nullptr) << page;
    test::ExpectComponents(*tab, components);
  }
  EXPECT_EQ(panel.findChild<QPushButton*>("BitBtn8")->text(), "&Go Back");
  EXPECT_EQ(panel.findChild<QPushButton*>("BitBtn15")->text(), "Print Graph");
}

TEST(GraphPanel, FiveTabsInOrderAndTheChartEachPrints) {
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
                          {"TabSheet11", "Fan and Control Curve Data", "ControlChart2"}};
  ASSERT_EQ(tabs->count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tabs->widget(i)->objectName(), expected[i].page);
    EXPECT_EQ(tabs->tabText(i), expected[i].caption);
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

TEST(GraphPanel, ChartsFillThePageAboveTheButtons) {
  GraphPanel panel;
  test::ExpectTidyLayout(panel, test::kPageSize);
  const QSize chart = panel.findChild<QWidget*>("PowerChart1")->size();
  EXPECT_GE(chart.width(), 705);
  EXPECT_GE(chart.height(), 370);
}

}  // namespace
}  // namespace kavro
