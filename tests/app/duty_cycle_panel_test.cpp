/*
 * Checks the duty cycle panel: its operating-time fields, chart frame and buttons, and ten flow
 * bands, each with a caption and two edits. It also checks the order in which the band rows are
 * laid out and that the panel fits the page area.
 */
#include "app/forms/duty_cycle_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

// Band rows top to bottom: 100 % flow with A160 / A110 down to 10 % with A169 / A119.
std::vector<form_checks::Component> DutyComponents() {
  std::vector<form_checks::Component> components = {
      {"DutyCycle_Box", Kind::Group, "Duty Cycle (%)"},
      {"DutyFlow_Header", Kind::Label, "Flow"},
      {"DutyTime_Header", Kind::Label, "Time"},
      {"DUTYTOTAL_Caption", Kind::Label, "Total:"},
      {"DUTYTOTAL", Kind::Label},
      {"DutyOperatingTime_Box", Kind::Group, "Operating Time"},
      {"A101ALabel", Kind::Label, "Hours per Day of operation :"},
      {"A101A", Kind::Edit, "", 6},
      {"A102ALabel", Kind::Label, "Days per Week of Operation :"},
      {"A102A", Kind::Edit, "", 6},
      {"A103ALabel", Kind::Label, "Weeks per Year of Operation :"},
      {"A103A", Kind::Edit, "", 6},
      {"TOTHOURS2_Caption", Kind::Label, "Total Operating Time:"},
      {"TOTHOURS2", Kind::Label},
      {"DutyCycleChart", Kind::Frame},
      {"BitBtn18", Kind::Button, "Print Graph"},
      {"BitBtn10", Kind::Button, "Restore default values"},
      {"DutyLogButton", Kind::Button, "From logged data…"},
      {"BitBtn3", Kind::Button, "&Go Back to Step 2."},
  };
  // Row r gives caption DutyRow(100 − 10r)_Caption and edits A(160 + r) and A(110 + r). For
  // example, r = 4 yields DutyRow60_Caption, A164 and A114.
  for (int row = 0; row < 10; ++row) {
    const int percent = 100 - 10 * row;
    components.push_back({"DutyRow" + std::to_string(percent) + "_Caption", Kind::Label,
                          std::to_string(percent) + "%"});
    components.push_back({"A" + std::to_string(160 + row), Kind::Edit, "", 6});
    components.push_back({"A" + std::to_string(110 + row), Kind::Edit, "", 6});
  }
  return components;
}

TEST(DutyCyclePanel, CarriesTheTenBandsAndTheOperatingTime) {
  DutyCyclePanel panel;
  EXPECT_EQ(panel.objectName(), "DutyCyclePanel");
  form_checks::ExpectComponents(panel, DutyComponents());
}

TEST(DutyCyclePanel, BandRowsRunFromFullFlowDown) {
  DutyCyclePanel panel;
  // The panel is sized and shown so that its layout has placed the children before their
  // coordinates are read.
  panel.resize(form_checks::kPageSize);
  panel.show();
  int lastTop = -1;
  for (int band = 160; band <= 169; ++band) {
    SCOPED_TRACE(band);
    auto* flow = panel.findChild<QWidget*>(QString("A%1").arg(band));
    // A band's time edit number is its flow edit number minus 50, so A160 pairs with A110.
    auto* time = panel.findChild<QWidget*>(QString("A%1").arg(band - 50));
    // Each pair shares one row with flow left of time, and each row lies below the one before.
    // lastTop starts at −1 so that a first row at y = 0 still passes.
    EXPECT_EQ(flow->y(), time->y());
    EXPECT_LT(flow->x(), time->x());
    EXPECT_GT(flow->y(), lastTop);
    lastTop = flow->y();
  }
  // The chart frame keeps a fixed size of 513 x 233.
  EXPECT_EQ(panel.findChild<QWidget*>("DutyCycleChart")->size(), QSize(513, 233));
}

TEST(DutyCyclePanel, FitsThePageArea) {
  DutyCyclePanel panel;
  form_checks::ExpectTidyLayout(panel, form_checks::kPageSize);
}

}  // namespace
}  // namespace kavro
