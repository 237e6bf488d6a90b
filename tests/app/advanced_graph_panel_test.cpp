/*
 * Checks the enlarged-chart panel: its object name, its chart frame and two captioned buttons, a
 * tidy layout at the standard page size, and a chart at least 737 by 361 pixels.
 */
#include "app/forms/advanced_graph_panel.h"

#include <gtest/gtest.h>

#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

// The name, kind and caption of each component the panel must carry.
const form_checks::Component kAdvancedGraph[] = {
    {"Chart2", Kind::Frame},
    {"BitBtn35", Kind::Button, "Print Graph"},
    {"BitBtn36", Kind::Button, "&Go Back to Advanced Mode"},
};

TEST(AdvancedGraphPanel, CarriesTheEnlargedChartAndItsButtons) {
  AdvancedGraphPanel panel;
  EXPECT_EQ(panel.objectName(), "ADVANCEDGRAPH");
  form_checks::ExpectComponents(panel, kAdvancedGraph);
}

TEST(AdvancedGraphPanel, ChartFillsThePageAboveTheButtons) {
  AdvancedGraphPanel panel;
  form_checks::ExpectTidyLayout(panel, form_checks::kPageSize);
  const QSize chart = panel.findChild<QWidget*>("Chart2")->size();
  EXPECT_GE(chart.width(), 737);
  EXPECT_GE(chart.height(), 361);
}

}  // namespace
}  // namespace kavro
