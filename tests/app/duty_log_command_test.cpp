#include "app/duty_log_command.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <fstream>

#include "app/forms/duty_log_dialog.h"
#include "app/help_window.h"
#include "support/main_window_fixture.h"
#include "support/temp_folder.h"

namespace kavro {
namespace {

struct DutyLogCommand : MainWindowTest {
  // Opens the dialog with the button, reads `log` in it and applies it.
  void ApplyLog(const std::string& log, bool setHours) {
    const std::string path = folder.Path().string() + "/log.csv";
    std::ofstream(path, std::ios::binary) << log;
    WithModal(
        [&](QWidget& modal) {
          auto* dialog = qobject_cast<DutyLogDialog*>(&modal);
          ASSERT_NE(dialog, nullptr);
          QSignalSpy read(dialog, &DutyLogDialog::LogRead);
          dialog->OpenLog(QString::fromStdString(path));
          ASSERT_TRUE(read.wait(10000));
          dialog->findChild<QCheckBox*>("SetHours")->setChecked(setHours);
          dialog->findChild<QPushButton*>("ApplyButton")->click();
        },
        [&] { Click("DutyLogButton"); });
  }
  test::TempFolder folder;
};

// Two hours at 45 %, one at 75 %, one stopped: two thirds at 50 %, one third at 80 %.
const std::string kLog =
    "time,flow\n2026-03-02 06:00,45\n2026-03-02 07:00,45\n2026-03-02 08:00,75\n"
    "2026-03-02 09:00,0\n2026-03-02 10:00,60\n";

TEST_F(DutyLogCommand, TheDutyPanelAndTheFileMenuOpenIt) {
  Open();
  auto* action = window->findChild<QAction*>("DutyCycleFromLog");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "Duty Cycle from &Logged Data…");
  // Without an analysis there is no duty cycle to fill.
  action->trigger();
  ASSERT_EQ(feedback.messages.size(), 1u);
  EXPECT_EQ(feedback.messages[0].first, "Start or open a fan or pump analysis first.");
  EXPECT_EQ(window->findChild<DutyLogDialog*>()->isVisible(), false);
}

TEST_F(DutyLogCommand, ApplyTypesTheLogsSharesIntoTheDutyCycleAndRecalculates) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  Click("Duty_Cycle_Button");
  ASSERT_TRUE(form().IsVisible("DutyCyclePanel"));
  state->AnalysisModified = false;
  ApplyLog(kLog, false);
  EXPECT_EQ(form().Text("A115"), "67");  // 50 %
  EXPECT_EQ(form().Text("A112"), "33");  // 80 %
  EXPECT_EQ(form().Text("A114"), "0");
  EXPECT_EQ(form().Text("DUTYTOTAL"), "100 %");
  EXPECT_TRUE(state->AnalysisModified);
  EXPECT_DOUBLE_EQ(state->Duty.BandHours[4], 8760 * 0.67);
  EXPECT_EQ(form().Text("TOTHOURS2"), "8,760 Hrs/Year");
}

TEST_F(DutyLogCommand, OnRequestTheOperatingHoursFollowTheRunningShare) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  Click("Duty_Cycle_Button");
  ApplyLog(kLog, true);
  // Three of four hours running: 6570 h a year, nearest as 23 h x 5.5 d x 52 w = 6578 h.
  EXPECT_EQ(form().Text("A101A"), "23");
  EXPECT_EQ(form().Text("A102A"), "5.5");
  EXPECT_EQ(form().Text("A103A"), "52");
  EXPECT_EQ(form().Text("A101"), "23");
  EXPECT_EQ(state->Duty.TotalOperatingHours, 6578);
  // Back on step 2 the schedule stays.
  Click("BitBtn3");
  EXPECT_EQ(form().Text("A102"), "5.5");
  EXPECT_EQ(state->Duty.TotalOperatingHours, 6578);
}

TEST_F(DutyLogCommand, HelpShowsTheDialogsPageInTheProgramsLanguageAndCanBeUsed) {
  store.setValue("SETUP/PROGRAM/LANGUAGE", 1);
  Open();
  StartFanAnalysis();
  WithModal(
      [](QWidget& dialog) {
        dialog.findChild<QPushButton*>("HelpButton")->click();
        // Help belongs to the modal dialog, so that the dialog does not block it.
        auto* help = dialog.findChild<HelpWindow*>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), "Hilfe");
        EXPECT_EQ(help->CurrentPage(), ":/help/ZOMRA32G/DUTY_LOG.htm");
        dialog.close();
      },
      [&] { window->findChild<QAction*>("DutyCycleFromLog")->trigger(); });
}

}  // namespace
}  // namespace kavro
