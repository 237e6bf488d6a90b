/*
 * Checks the program setup overview dialog. The tests cover its components, how Fill turns unit
 * indices into captions, the captions kept when an index falls outside its table, the choice each
 * way out leaves, and Run. The fixture owns an AnalysisState to fill the dialog from, plus the
 * dialog under test. Out-of-range indices leave the caption from the previous Fill, so the order
 * of Fill calls matters.
 */
#include "app/forms/units_overview_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "model/analysis_state.h"
#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

// EngWindow is the only entry with the extra flags, set to false and true.
const form_checks::Component kUnitsOverview[] = {
    {"Overview_Caption", Kind::Label},
    {"General_Units_Box", Kind::Group, "Currency and Power"},
    {"CurrencyCaption", Kind::Label, "Currency:"},
    {"CURRLABEL", Kind::Label},
    {"PowerCaption", Kind::Label, "Power:"},
    {"Power_Unit_Label", Kind::Label},
    {"Fan_Units_Box", Kind::Group, "Fan Application"},
    {"FanPressureCaption", Kind::Label, "Pressure:"},
    {"Fan_pressure_label", Kind::Label},
    {"FanFlowCaption", Kind::Label, "Flow:"},
    {"Fan_flow_label", Kind::Label},
    {"Pump_Units_Box", Kind::Group, "Pump Application"},
    {"PumpPressureCaption", Kind::Label, "Head:"},
    {"Pump_pressure_label", Kind::Label},
    {"PumpFlowCaption", Kind::Label, "Flow:"},
    {"Pump_flow_label", Kind::Label},
    {"EngWindow", Kind::Check, "Show this overview before start of a new analysis.", 0, false,
     true},
    {"ChangeSetupButton", Kind::Button, "Change setup"},
    {"ContinueButton", Kind::Button, "&Continue"},
    {"EngCancelButton", Kind::Button, "&Cancel"},
};

// Both helpers use `findChild` without checking the result, so the name must exist and have that
// type.
class UnitsOverviewDialogTest : public testing::Test {
 protected:
  QString Shown(const char* name) const { return dialog.findChild<QLabel*>(name)->text(); }
  void Click(const char* name) { dialog.findChild<QPushButton*>(name)->click(); }

  std::unique_ptr<AnalysisState> state = std::make_unique<AnalysisState>();
  UnitsOverviewDialog dialog;
};

// The dialog has no fixed page, so its layout is checked at its own size hint.
TEST_F(UnitsOverviewDialogTest, IsTheProgramSetupOverview) {
  EXPECT_EQ(dialog.objectName(), "TEngForm");
  EXPECT_EQ(dialog.windowTitle(), "Program setup overview");
  form_checks::ExpectComponents(dialog, kUnitsOverview);
  form_checks::ExpectTidyLayout(dialog, dialog.sizeHint());
}

// Fan pressure 2 gives "Pa", fan flow 2 gives "m3/h", pump head 3 gives "kPa", pump flow 3 gives
// "l/s" and power 1 gives "kW". The currency symbol is shown unchanged.
TEST_F(UnitsOverviewDialogTest, ShowsTheSetupCaptionsOfTheChosenUnits) {
  state->Units.FanPressureUnit = 2;
  state->Units.FanFlowUnit = 2;
  state->Units.PumpHeadUnit = 3;
  state->Units.PumpFlowUnit = 3;
  state->Units.PowerUnit = 1;
  state->Units.CurrencySymbol = "€";
  dialog.Fill(*state);
  EXPECT_EQ(Shown("Fan_pressure_label"), "Pa");
  EXPECT_EQ(Shown("Fan_flow_label"), "m3/h");
  EXPECT_EQ(Shown("Pump_pressure_label"), "kPa");
  EXPECT_EQ(Shown("Pump_flow_label"), "l/s");
  EXPECT_EQ(Shown("Power_Unit_Label"), "kW");
  EXPECT_EQ(Shown("CURRLABEL"), QString::fromUtf8("€"));
}

// The first Fill writes captions from the defaults, with pump head 1. The second Fill uses indices
// outside the tables (5, -1, 6, 5), and those labels keep the first captions, so pump head still
// reads "ft wg".
TEST_F(UnitsOverviewDialogTest, IndicesOutsideTheTablesKeepTheUnitCaptions) {
  state->Units.PumpHeadUnit = 1;
  dialog.Fill(*state);
  state->Units.FanPressureUnit = 5;
  state->Units.FanFlowUnit = -1;
  state->Units.PumpHeadUnit = 6;
  state->Units.PumpFlowUnit = 5;
  state->Units.PowerUnit = 2;
  dialog.Fill(*state);
  EXPECT_EQ(Shown("Fan_pressure_label"), "in wg");
  EXPECT_EQ(Shown("Fan_flow_label"), "cfm");
  EXPECT_EQ(Shown("Pump_pressure_label"), "ft wg");
  EXPECT_EQ(Shown("Pump_flow_label"), "GPM");
  EXPECT_EQ(Shown("Power_Unit_Label"), "-");
}

// Each case refills the dialog and opens it without blocking, then leaves by a button or the close
// box. The close box gives the same result as Cancel.
TEST_F(UnitsOverviewDialogTest, EachWayOutGivesItsResult) {
  struct Case {
    const char* button;  // nullptr: the window's close box
    int choice;
  };
  const Case cases[] = {
      {"ContinueButton", UnitsOverviewDialog::kContinue},
      {"ChangeSetupButton", UnitsOverviewDialog::kChangeSetup},
      {"EngCancelButton", UnitsOverviewDialog::kCancelled},
      {nullptr, UnitsOverviewDialog::kCancelled},
  };
  for (const Case& c : cases) {
    // Names the case in any failure message, because all cases share one dialog.
    SCOPED_TRACE(c.button ? c.button : "close box");
    dialog.Fill(*state);
    dialog.open();
    if (c.button) {
      Click(c.button);
    } else {
      dialog.close();
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Choice(), c.choice);
  }
}

// Run blocks until the dialog closes, so the click is queued on a zero-delay timer that fires
// inside it. ShowAgain then reports the checkbox as unchecked before Run.
TEST_F(UnitsOverviewDialogTest, RunShowsTheDialogAndReturnsTheChoice) {
  dialog.findChild<QCheckBox*>("EngWindow")->setChecked(false);
  QTimer::singleShot(0, &dialog, [this] { Click("ChangeSetupButton"); });
  EXPECT_EQ(dialog.Run(*state), UnitsOverviewDialog::kChangeSetup);
  EXPECT_FALSE(dialog.ShowAgain());
}

}  // namespace
}  // namespace kavro
