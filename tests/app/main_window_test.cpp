/*
 * Drives MainWindow through the MainWindowTest fixture. It checks start-up state and stored
 * settings, the exit prompt answered through the fixture's feedback, and the fan analysis wizard
 * from the project name through the numeric fields to results on later pages. It also covers
 * saving and reopening through the fixture's replaceable file dialogs, and clicks on the small
 * charts. Settings go to the fixture's store, files to its folder, and message keys are recorded
 * in feedback. Answers are set in feedback before the action that asks, and Open creates and shows
 * the window.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/widget_form.h"
#include "model/analysis_state.h"
#include "model/product.h"
#include "platform/program_settings.h"
#include "support/fake_locale.h"
#include "support/main_window_fixture.h"
#include "support/recording_feedback.h"

namespace kavro {
namespace {

TEST_F(MainWindowTest, CreationRegistersTheParameterListAndShowsTheStartMenu) {
  // A euro symbol set before creation must be replaced by $ once the window is created.
  state->Units.CurrencySymbol = "€";
  Open();
  EXPECT_EQ(window->objectName(), "TFANFORM");
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8(KAVRO_PRODUCT_TITLE));
  EXPECT_EQ(state->Units.CurrencySymbol.str(), "$");
  EXPECT_EQ(state->ParameterCount, 76);
  EXPECT_TRUE(state->MainWindowReady);
  EXPECT_TRUE(form().IsVisible("MAINMENU"));
  EXPECT_TRUE(form().IsVisible("PROJECTPANEL"));
  EXPECT_FALSE(form().IsVisible("CalcPanel"));
  // Creation writes the program version into the store.
  EXPECT_EQ(store.value("SETUP/PROGRAM/PROGRAMVERSION").toString(), KAVRO_VERSION);
}

TEST_F(MainWindowTest, ChartSelectionsComeBackAsTheyWereLeft) {
  // G2 stored as false must come back unchecked, while G1 with nothing stored comes up checked.
  store.setValue("SETUP/PRG/G2", false);
  Open();
  EXPECT_TRUE(form().IsChecked("G1"));
  EXPECT_FALSE(form().IsChecked("G2"));
  form().SetChecked("G4", false);
  feedback.answers = {Answer::Yes};  // "Exit Program?"
  EXPECT_TRUE(window->close());
  // Closing stores every selection: G4 as changed, G2 as loaded and G5 as its default.
  EXPECT_FALSE(store.value("SETUP/PRG/G4").toBool());
  EXPECT_FALSE(store.value("SETUP/PRG/G2").toBool());
  EXPECT_TRUE(store.value("SETUP/PRG/G5").toBool());
}

TEST_F(MainWindowTest, FirstRunIsRecordedAtOnce) {
  Open(true);
  // The first-run flag MC is cleared in the store at once, not only on exit.
  EXPECT_FALSE(store.value("SETUP/PRG/MC").toBool());
}

TEST_F(MainWindowTest, ExitAsksAndCancelKeepsTheProgramRunning) {
  Open();
  feedback.answers = {Answer::Cancel};
  EXPECT_FALSE(window->close());
  // Cancel leaves the window open, and only the exit question IDS_55 was asked.
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_55"});
}

TEST_F(MainWindowTest, FanAnalysisOpensOnStepOneWithTheProjectInTheCaption) {
  Open();
  // Text typed into QNUM on the start page is carried into step one's QNUM1 and into the window
  // title.
  form().SetText("QNUM", "North Wing");
  StartFanAnalysis();
  EXPECT_EQ(calcPanel()->currentIndex(), 0);
  EXPECT_TRUE(state->FanAnalysisActive);
  EXPECT_EQ(form().Text("QNUM1"), "North Wing");
  EXPECT_EQ(window->windowTitle(),
            QString::fromUtf8(KAVRO_PRODUCT_TITLE " Fan Application > Project: North Wing"));
  EXPECT_TRUE(form().IsChecked("R5"));
}

TEST_F(MainWindowTest, KeyFiltersRejectSignsInNumericFields) {
  Open();
  StartFanAnalysis();
  calcPanel()->setCurrentIndex(1);
  // From "-6a0" the filter drops the sign and the letter, leaving 60, which the range rule then
  // writes as 60.0.
  Type("A105", "-6a0");
  EXPECT_EQ(form().Text("A105"), "60.0");  // the range rule writes one decimal
}

TEST_F(MainWindowTest, EditingShortcutsStillWorkInNumericFields) {
  Open();
  StartFanAnalysis();
  calcPanel()->setCurrentIndex(1);
  auto* edit = qobject_cast<QLineEdit*>(form().Find("A120"));
  edit->setFocus(Qt::MouseFocusReason);
  // Ctrl+A must still select all rather than be filtered out, so the typed 3.5 replaces the
  // field's text.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, "3.5");
  EXPECT_EQ(edit->text(), "3.5");
}

TEST_F(MainWindowTest, LeavingFieldsRecalculatesAndTheResultsReachStepSix) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  EXPECT_EQ(form().Text("A175"), "68,391.50");  // the design flow is computed
  EXPECT_FALSE(form().Text("POWERD100").empty());
  // Messages from typing are cleared, so the check below sees only what the forward clicks raised.
  feedback.messages.clear();
  Click("GoForwardButton1");
  Click("GoForwardButton2");
  Click("GoForwardButton3");
  EXPECT_EQ(calcPanel()->currentIndex(), 4);
  EXPECT_TRUE(feedback.messages.empty());
  EXPECT_FALSE(form().Text("DRIVETOTALKWHR").empty());
  // Step six's comparison label must repeat the system name entered earlier.
  EXPECT_EQ(form().Text("SystemCompareLabel2"), form().Text("SystemName"));
  EXPECT_FALSE(form().Text("PAYBACKLABEL").empty());
}

TEST_F(MainWindowTest, IncompleteSystemDataKeepTheUserOnStepTwo) {
  Open();
  StartFanAnalysis();
  calcPanel()->setCurrentIndex(1);
  feedback.messages.clear();
  // Jumping to index 3 with empty system data is refused: the tabs fall back to index 1 and IDS_22
  // is the only message.
  calcPanel()->setCurrentIndex(3);
  EXPECT_EQ(calcPanel()->currentIndex(), 1);
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_22"});
}

TEST_F(MainWindowTest, TwoSpeedSharesNotMakingAHundredStopOnTheComparisonPage) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  calcPanel()->setCurrentIndex(2);
  form().SetChecked("R3", true);
  Click("Motor_2_Speed_Data");
  Type("A172", "80");
  Type("A173", "15");
  // 80 + 15 + 0 = 95, not 100, so leaving the comparison page is refused with IDS_102 and the
  // two-speed panel stays open.
  Type("A176", "0");
  feedback.messages.clear();
  Click("GoForwardButton2");
  EXPECT_EQ(calcPanel()->currentIndex(), 2);
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_102"});
  EXPECT_TRUE(form().IsVisible("TwoSpeedMotorPanel"));
}

TEST_F(MainWindowTest, CancelInTheSavePromptKeepsTheOpenAnalysis) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  // A modified analysis makes switching to a pump analysis ask to save, and Cancel must leave the
  // fan analysis and its data as they were.
  state->AnalysisModified = true;
  feedback.answers = {Answer::Cancel};
  window->PumpAnalysisClick();
  EXPECT_EQ(feedback.Keys().back(), "IDS_51");
  EXPECT_TRUE(state->FanAnalysisActive);
  EXPECT_EQ(form().Text("A105"), "60.0");
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// Saving through the dialogs and opening the file again shows what was saved.
TEST_F(MainWindowTest, SavedAnalysisOpensAgainWithTheSameResults) {
  Open();
  const QString path = folder.filePath("north wing.txt");
  // The window is rebuilt after the dialog hooks are set below, so the new window uses those open
  // and save callbacks.
  window.reset();
  QString opened;
  // Captured by reference, so the open dialog returns an empty path until the test assigns the
  // saved file below.
  dialogs.OpenFile = [&](QWidget*, const QString&, const QString&) { return opened; };
  dialogs.SaveFile = [&](QWidget*, const QString&, const QString&) { return path; };
  window = std::make_unique<MainWindow>(*state, Services());
  window->show();
  StartFanAnalysis();
  TypeFanSystemData();
  calcPanel()->setCurrentIndex(4);
  const std::string payback = form().Text("PAYBACKLABEL");
  const std::string drive = form().Text("DRIVETOTALKWHR");
  window->SaveAsClick();
  const QString saved = folder.filePath("north wing.SVX");  // the extension is always ".SVX"
  ASSERT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(state->CurrentFileName, saved.toStdString());
  // Saving makes the file the first recent entry, both in the state and in the store.
  EXPECT_EQ(state->Options.RecentFiles[0], saved.toStdString());
  EXPECT_EQ(store.value("SETUP/FHIS/H1").toString(), saved);

  // Closing step one ends the analysis, so the reopened file is the only source of the figures
  // compared below.
  window->CloseStep1Click();
  EXPECT_FALSE(state->AnalysisActive());
  opened = saved;
  window->OpenFileClick();
  ASSERT_TRUE(state->FanAnalysisActive);
  EXPECT_EQ(form().Text("A105"), "60.0");
  calcPanel()->setCurrentIndex(4);
  EXPECT_EQ(form().Text("PAYBACKLABEL"), payback);
  EXPECT_EQ(form().Text("DRIVETOTALKWHR"), drive);
}

TEST_F(MainWindowTest, SavingWithoutAnAnalysisExplainsWhy) {
  Open();
  window->SaveFileClick();
  // With no analysis open, IDS_40 is the only message.
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_40"});
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

TEST_F(MainWindowTest, ClickingTheSmallChartsOpensTheirPanels) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  auto* curve = form().Find("CurveChart")->findChild<QGraphicsView*>();
  ASSERT_NE(curve, nullptr);
  // The click goes to the viewport, which is where QGraphicsView receives mouse events.
  QTest::mouseClick(curve->viewport(), Qt::LeftButton);
  // The curve chart leads to the FanAdvanced panel, which takes the place of Step2.
  EXPECT_TRUE(form().IsVisible("FanAdvanced"));
  EXPECT_FALSE(form().IsVisible("Step2"));
}

}  // namespace
}  // namespace kavro
