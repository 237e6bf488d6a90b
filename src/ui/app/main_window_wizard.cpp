// The main window's faces and the commands that start, walk and close an analysis.
#include <QAbstractButton>
#include <QTabWidget>

#include "app/component_lookup.h"
#include "app/field_attention.h"
#include "app/forms/app_selection_dialog.h"
#include "app/forms/units_overview_dialog.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "app/window_language.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/product.h"
#include "output/chart_filling.h"
#include "platform/program_settings.h"
#include "workflow/analysis_window.h"
#include "workflow/wizard.h"

namespace kavro {

void MainWindow::ShowStartMenu() {
  // Shows the start menu and project panel and hides the three analysis panels, so exactly one
  // face is visible.
  SetVisible(*form_, {"PROJECTPANEL", "MAINMENU"}, true);
  SetVisible(*form_, {"CalcPanel", "GraphPanel", "GUIDEPANEL"}, false);
  setWindowTitle(QString::fromStdString(MainWindowCaption(state_, *form_, messages_)));
}

void MainWindow::ShowWelcomeMessage() {
  // Whether the welcome message appears follows the stored report option, not the state of the
  // analysis.
  form_->SetVisible("WelcomeMessage", state_.Options.ReportOptions[kWelcomeMessageOption]);
}

void MainWindow::ShowGuidePanel() {
  form_->SetVisible("GUIDEPANEL", true);
  SetVisible(*form_, {"PROJECTPANEL", "MAINMENU", "CalcPanel", "GraphPanel"}, false);
}

void MainWindow::ShowStep1() {
  form_->SetVisible("CalcPanel", true);
  SetVisible(*form_, {"MAINMENU", "PROJECTPANEL", "GraphPanel", "GUIDEPANEL"}, false);
  // Every entry into step 1 starts on the customer page.
  ShowPage(kCustomerPage);
  setWindowTitle(QString::fromStdString(MainWindowCaption(state_, *form_, messages_)));
  // The user can type at once, whichever way the analysis was begun.
  if (QWidget* page = calcPanel_->currentWidget()) FocusFirstInput(*page);
}

bool MainWindow::StartMenuShown() const { return form_->IsVisible("MAINMENU"); }

void MainWindow::NewApp() {
  // Outside the start menu this command closes the open analysis instead of offering a new one.
  if (!StartMenuShown()) {
    CloseStep1Click();
    return;
  }
  // The dialog closes first, then the chosen analysis starts.
  AppSelectionDialog dialog(this);
  FollowLanguage(dialog, state_);
  // The clicked button only records its command and accepts; the command runs after exec returns,
  // so the dialog is gone first, and closing the dialog any other way leaves it null so nothing
  // starts.
  void (MainWindow::*chosen)() = nullptr;
  const auto choose = [&](const char* button, void (MainWindow::*command)()) {
    if (auto* found = FindComponent<QAbstractButton>(dialog, QLatin1String(button))) {
      connect(found, &QAbstractButton::clicked, &dialog, [&dialog, &chosen, command] {
        chosen = command;
        dialog.accept();
      });
    }
  };
  choose("FanApplicationButton", &MainWindow::FanAnalysisClick);
  choose("PumpApplicationButton", &MainWindow::PumpAnalysisClick);
  dialog.exec();
  if (chosen != nullptr) (this->*chosen)();
}

// The flag passed to StartAnalysisOf is true for a fan and false for a pump.
void MainWindow::FanAnalysisClick() { StartAnalysisOf(true); }

void MainWindow::PumpAnalysisClick() { StartAnalysisOf(false); }

// The save prompt before a new analysis replaces the open one; false when the user cancels.
bool MainWindow::ConfirmCloseOfOpenAnalysis(const char* fanKey, const char* pumpKey) {
  // No prompt unless the open analysis is changed and complete enough to save; in that case the
  // current file name is also left as it is.
  if (!state_.AnalysisModified || !state_.AnalysisActive() || !SystemDataComplete(state_, *form_)) {
    return true;
  }
  const char* key = state_.PumpAnalysisActive ? pumpKey : fanKey;
  const Answer answer = feedback_->Ask(key, MessageKind::Confirmation, Buttons::YesNoCancel);
  if (answer == Answer::Cancel) return false;
  // A failed save cancels the new analysis; after No or a successful save the file name is cleared
  // so the next analysis starts unnamed.
  if (answer == Answer::Yes && !SaveFileClick()) return false;
  state_.CurrentFileName.clear();
  return true;
}

// An analysis that cannot be saved yet (incomplete system data) but holds typed data is only
// given up when the user says so; true when there is nothing to lose or the user agrees.
bool MainWindow::ConfirmDiscardOfUnsavedInput() {
  // Asks only when the analysis is changed, cannot be saved yet, and holds typed data; every other
  // case returns true at once.
  if (!state_.AnalysisModified || SystemDataComplete(state_, *form_) ||
      !HoldsTypedData(state_, *form_)) {
    return true;
  }
  return feedback_->Ask("IDS_105", MessageKind::Confirmation, Buttons::YesNo) == Answer::Yes;
}

void MainWindow::StartAnalysisOf(bool fan) {
  // The keys are passed as fan then pump, matching ConfirmCloseOfOpenAnalysis.
  const bool confirmed = fan ? ConfirmCloseOfOpenAnalysis("IDS_49", "IDS_48")
                             : ConfirmCloseOfOpenAnalysis("IDS_51", "IDS_50");
  if (!confirmed || !ConfirmDiscardOfUnsavedInput()) return;
  if (state_.Options.ShowUnitsOverview) {
    UnitsOverviewDialog overview(this);
    FollowLanguage(overview, state_);
    const int result = overview.Run(state_);
    // The show-again choice is stored even when the overview is cancelled.
    state_.Options.ShowUnitsOverview = overview.ShowAgain();
    settings_.SaveShowUnitsOverview(state_.Options.ShowUnitsOverview);
    if (result == UnitsOverviewDialog::kCancelled) return;
    // Changing the setup opens the properties dialog and then carries on starting the analysis.
    if (result == UnitsOverviewDialog::kChangeSetup) PropertiesClick();
  }
  // Read before StartAnalysis changes the panels, so it tells whether the analysis was begun from
  // the start menu.
  const bool startMenu = StartMenuShown();
  setWindowTitle(QStringLiteral(KAVRO_PRODUCT_TITLE));
  ClearCurveCharts(charts_);
  StartAnalysis(*analysis_, fan ? Application::Fan : Application::Pump, startMenu);
  ApplyChartWording(fan ? Application::Fan : Application::Pump);
  RefreshCharts();
  if (state_.Options.ShowIntroScreen) {
    ShowGuidePanel();
  } else {
    ShowStep1();
  }
}

void MainWindow::GoForwardButtonClick() {
  // Clamped at the report page: on the last page the page stays, but the page change still runs.
  const int index = std::min(calcPanel_->currentIndex() + 1, kReportPage);
  ShowPage(index);
  CalcPanelChange(index);
}

void MainWindow::GoBackButtonClick() {
  // While the two-speed motor panel is open, Back only closes it and the page stays.
  if (form_->IsVisible("TwoSpeedMotorPanel")) {
    form_->SetVisible("TwoSpeedMotorPanel", false);
    return;
  }
  // Clamped at the customer page, the first step.
  const int index = std::max(calcPanel_->currentIndex() - 1, kCustomerPage);
  ShowPage(index);
  CalcPanelChange(index);
}

void MainWindow::CalcPanelChange(int index) {
  // Nothing of the new page is drawn before its gate has let the user in: a box the gate
  // shows would otherwise reveal stale results behind it.
  calcPanel_->setUpdatesEnabled(false);
  // Qualified with the namespace so that it calls the free function and not this member of the
  // same name, which would recurse.
  kavro::CalcPanelChange(*analysis_, index);
  RefreshCharts();
  calcPanel_->setUpdatesEnabled(true);
  if (QWidget* page = calcPanel_->currentWidget()) FocusFirstInput(*page);
}

void MainWindow::StoreIntroChoice() {
  // The intro checkbox is saved to the settings straight away, whichever button left the intro.
  state_.Options.ShowIntroScreen = form_->IsChecked("IntroScreen");
  settings_.SaveShowIntroScreen(state_.Options.ShowIntroScreen);
}

void MainWindow::BitBtn22Click() {
  StoreIntroChoice();
  ShowStep1();
}

void MainWindow::BitBtn23Click() {
  StoreIntroChoice();
  CloseStep1Click();
}

void MainWindow::CloseStep1Click() {
  if (state_.AnalysisModified && SystemDataComplete(state_, *form_)) {
    // Before a Yes saves, the page change runs on the current page so the page is processed before
    // its fields are stored; a failed save keeps the analysis open.
    const Answer answer = feedback_->Ask("IDS_21", MessageKind::Confirmation, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) {
      CalcPanelChange(calcPanel_->currentIndex());
      if (!SaveAllClick()) return;
    }
  } else if (!ConfirmDiscardOfUnsavedInput()) {
    return;
  }
  CloseAnalysis(*analysis_);
  ShowStartMenu();
}

void MainWindow::QNUM1Change() {
  // Copies the project number from QNUM1 into QNUM and recomputes the caption, which is built from
  // the form.
  form_->SetText("QNUM", form_->Text("QNUM1"));
  setWindowTitle(QString::fromStdString(MainWindowCaption(state_, *form_, messages_)));
}

}  // namespace kavro
