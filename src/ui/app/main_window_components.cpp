// The main window's faces and pages, and the wiring of its components to their handlers.
#include <QAbstractButton>
#include <QDesktopServices>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/calculator.h"
#include "app/component_lookup.h"
#include "app/duty_log_command.h"
#include "app/field_event_filter.h"
#include "app/forms/about_box.h"
#include "app/forms/advanced_graph_panel.h"
#include "app/forms/comparison_costs_page.h"
#include "app/forms/customer_page.h"
#include "app/forms/duty_cycle_panel.h"
#include "app/forms/energy_calculations_page.h"
#include "app/forms/energy_savings_page.h"
#include "app/forms/fan_advanced_panel.h"
#include "app/forms/graph_panel.h"
#include "app/forms/guide_panel.h"
#include "app/forms/main_menu.h"
#include "app/forms/project_panel.h"
#include "app/forms/report_page.h"
#include "app/forms/system_data_panel.h"
#include "app/forms/translation_panel.h"
#include "app/forms/two_speed_motor_panel.h"
#include "app/help.h"
#include "app/main_window.h"
#include "app/widget_form.h"
#include "model/analysis_state.h"
#include "storage/saved_components.h"
#include "ui_main_window.h"
#include "workflow/advanced_panel.h"
#include "workflow/analysis_window.h"
#include "workflow/duty_panel.h"
#include "workflow/field_events.h"
#include "workflow/field_handlers.h"
#include "workflow/method_display.h"
#include "workflow/wizard.h"

namespace kavro {

namespace {

// The system-data page holds the plain system data and the panels that take its place.
QWidget* SystemDataPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet2"));
  auto* layout = new QVBoxLayout(page);
  // Zero margins let the stacked panels fill the tab edge to edge, so swapping one for another
  // does not shift the page.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new SystemDataPanel);
  // Only the plain system data panel starts visible. The duty cycle, fan advanced and advanced
  // graph panels are added hidden in the same column, so the handlers change what this page shows
  // by setting visibility rather than rebuilding it.
  for (QWidget* panel :
       {static_cast<QWidget*>(new DutyCyclePanel), static_cast<QWidget*>(new FanAdvancedPanel),
        static_cast<QWidget*>(new AdvancedGraphPanel)}) {
    panel->hide();
    layout->addWidget(panel);
  }
  return page;
}

// The comparison page carries the two-speed motor panel below its method choice, in the
// layout, so that it never covers the cost captions. It sits beside the choice's group, not in
// it: radio buttons inside one parent would all exclude each other.
QWidget* ComparisonPage() {
  auto* page = new ComparisonCostsPage;
  auto* steps = FindComponent<QBoxLayout>(*page, QStringLiteral("StepsLayout"));
  auto* choice = FindComponent<QWidget>(*page, QStringLiteral("Step3Group"));
  // If the page lacks either the steps layout or the choice group, it is returned as designed,
  // without the two-speed motor panel.
  if (steps == nullptr || choice == nullptr) return page;
  auto* panel = new TwoSpeedMotorPanel;
  panel->hide();
  // takeAt removes only the layout item wrapping the choice, and deleting that item leaves the
  // widget alive. The choice is then re-added inside the new column at the same index, so the
  // steps keep their order.
  const int at = steps->indexOf(choice);
  delete steps->takeAt(at);
  auto* column = new QVBoxLayout;
  // Stretch 1 gives the choice all the column's spare height, so the motor panel below it, once
  // shown, takes only its own size.
  column->addWidget(choice, 1);
  column->addWidget(panel);
  steps->insertLayout(at, column);
  return page;
}

}  // namespace

// takeCentralWidget removes the designed face from the window without deleting it, so it can be
// placed inside the scroll area. Without this, setCentralWidget would delete the old central
// widget.
void MainWindow::BuildFaces() {
  // A window smaller than a face scrolls it instead of squeezing it: nothing overlaps or is
  // cut off on a small screen.
  auto* face = takeCentralWidget();
  auto* scroller = new QScrollArea;
  scroller->setObjectName(QStringLiteral("FaceScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // A resizable widget lets the face follow the window's size up to kLargestFaceWidth. Below the
  // face's minimum, scroll bars appear instead.
  scroller->setWidgetResizable(true);
  // On a large screen the faces keep a size the eye can take in, in the middle of the window.
  scroller->setAlignment(Qt::AlignHCenter);
  face->setMaximumWidth(kLargestFaceWidth);
  scroller->setWidget(face);
  setCentralWidget(scroller);
  auto* layout = new QVBoxLayout(face);
  layout->setContentsMargins(6, 6, 6, 6);
  // SetMinimumSize pins the face's minimum to what its layout needs. That is what makes a small
  // window scroll the face rather than squeeze it.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  setMinimumSize(kMinimumWindowSize);
  layout->addWidget(new ProjectPanel);
  // Stretch 1 on each face (main menu, guide, calc panel, graph panel) hands the spare height to
  // whichever one is shown. The project panel and the translation panel keep their natural height.
  layout->addWidget(new MainMenu, 1);
  // One face at a time: the window must not grow to hold them all at once.
  auto* guide = new GuidePanel;
  guide->hide();
  layout->addWidget(guide, 1);

  // The tab widget is kept as a member because ShowGraphPanel and ChooseBaseline read its current
  // index. Its object name matches the "CalcPanel" that the graph handlers hide and show.
  calcPanel_ = new QTabWidget;
  calcPanel_->setObjectName(QStringLiteral("CalcPanel"));
  // The tab order is the page index that currentIndex reports to CalcPanelChange and that the page
  // constants are compared against. Reordering these entries changes which page every step button
  // and check refers to.
  const std::pair<QWidget*, const char*> pages[] = {
      {new CustomerPage, "Customer Information"},
      {SystemDataPage(), "System Data"},
      {ComparisonPage(), "Comparison and Costs"},
      {new EnergyCalculationsPage, "Energy Calculations"},
      {new EnergySavingsPage, "Energy Savings"},
      {new ReportPage, "Energy Analysis Report"}};
  for (const auto& [page, caption] : pages) calcPanel_->addTab(page, QString::fromUtf8(caption));
  // Hidden like the guide and graph panels, so only the project panel and the main menu show when
  // the window opens.
  calcPanel_->hide();
  layout->addWidget(calcPanel_, 1);

  auto* graphPanel = new GraphPanel;
  graphPanel->hide();
  layout->addWidget(graphPanel, 1);

  auto* words = new TranslationPanel;
  words->hide();
  layout->addWidget(words);
}

void MainWindow::ConnectCommands() {
  connect(ui_->ExitProgram, &QAction::triggered, this, &MainWindow::close);
  connect(ui_->NewAnalysis, &QAction::triggered, this, &MainWindow::NewApp);
  connect(ui_->FanApplicationAnalysis, &QAction::triggered, this, &MainWindow::FanAnalysisClick);
  connect(ui_->PumpApplicationAnalysis, &QAction::triggered, this, &MainWindow::PumpAnalysisClick);
  // currentChanged fires for tab changes made by the program as well as by the user, so
  // CalcPanelChange runs on every page switch.
  connect(calcPanel_, &QTabWidget::currentChanged, this, &MainWindow::CalcPanelChange);

  // A name the form cannot find is skipped without a message, leaving that command unwired.
  const auto onClick = [this](const char* name, auto handler) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::clicked, this, handler);
    }
  };
  onClick("NavFanApplication", &MainWindow::FanAnalysisClick);
  onClick("FanAnalysisButton", &MainWindow::FanAnalysisClick);
  onClick("NavPumpApplication", &MainWindow::PumpAnalysisClick);
  onClick("PumpAnalysisButton", &MainWindow::PumpAnalysisClick);
  onClick("NewAnalysisButton", &MainWindow::NewApp);
  onClick("NavExitProgram", &MainWindow::close);
  onClick("BitBtn22", &MainWindow::BitBtn22Click);
  // The lambda fixes the page at 0 (preferences), so the clicked signal's argument never reaches
  // PropertiesClick's page parameter.
  const auto setup = [this] { PropertiesClick(); };
  for (const char* name : {"ProgramSetupButton", "NavProgramSetup"}) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::clicked, this, setup);
    }
  }
  connect(ui_->ProgramSetup, &QAction::triggered, this, setup);
  const auto dutyLog = [this] { DutyLogClick(*this); };
  connect(ui_->DutyCycleFromLog, &QAction::triggered, this, dutyLog);
  onClick("DutyLogButton", dutyLog);
  connect(ui_->OpenAnalysis, &QAction::triggered, this, &MainWindow::OpenFileClick);
  connect(ui_->SaveAnalysis, &QAction::triggered, this, &MainWindow::SaveFileClick);
  connect(ui_->SaveAnalysisAs, &QAction::triggered, this, &MainWindow::SaveAsClick);
  onClick("OpenAnalysisButton", &MainWindow::OpenFileClick);
  onClick("NavOpenAnalysis", &MainWindow::OpenFileClick);
  onClick("SaveAnalysisButton", &MainWindow::SaveFileClick);
  onClick("NavSaveAnalysis", &MainWindow::SaveFileClick);
  onClick("NavSaveAnalysisAs", &MainWindow::SaveAsClick);
  onClick("SaveAllButton", &MainWindow::SaveAllClick);
  connect(ui_->VisitWebsite, &QAction::triggered, this, &MainWindow::btnHomePageClick);
  connect(ui_->AboutContact, &QAction::triggered, this, &MainWindow::btnAboutUsClick);
  onClick("URL", &MainWindow::btnHomePageClick);
  onClick("URL2", &MainWindow::btnHomePageClick);
  // The address pointer is captured as is, so it must stay valid for as long as the connection
  // does. The click hands the address to the desktop's URL handler.
  const auto mailTo = [this](const char* name, const char* address) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::clicked, this,
              [address] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(address))); });
    }
  };
  mailTo("OvcURL5", kContactAddress);
  const auto calculator = [this] { CalculatorClick(this); };
  connect(ui_->Calculator, &QAction::triggered, this, calculator);
  for (const char* name : {"NavCalculator", "SpeedButton1"}) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::clicked, this, calculator);
    }
  }
  mailTo("supp", kSupportAddress);
  onClick("BitBtn23", &MainWindow::BitBtn23Click);
  // Every page can be closed; the first has no way back and the last no way forward.
  for (int page = kCustomerPage; page <= kReportPage; ++page) {
    const std::string suffix = std::to_string(page);
    if (page < kReportPage) {
      // The temporary string's c_str is safe here because onClick uses the name only during the
      // call.
      onClick(("GoForwardButton" + suffix).c_str(), &MainWindow::GoForwardButtonClick);
    }
    if (page > kCustomerPage) {
      onClick(("GoBackButton" + suffix).c_str(), &MainWindow::GoBackButtonClick);
    }
    onClick(("CloseStep" + suffix).c_str(), &MainWindow::CloseStep1Click);
  }
  // Help of the whole program and of each step.
  const std::pair<const char*, const char*> help[] = {
      {"SpeedButton5", "HLP_CONTENTS"}, {"BitBtn38", "STEP_2"}, {"BitBtn11", "STEP_3"},
      {"BitBtn21", "STEP_4"},           {"BitBtn39", "STEP_5"}, {"BitBtn40", "STEP_6"},
      {"HelpButton", "Step_7"}};
  for (const auto& [button, topic] : help) {
    // The topic is copied into a string that the lambda owns, and it is passed to GetHelp on each
    // click.
    const std::string page = topic;
    if (auto* found = form_->Find<QAbstractButton>(button)) {
      connect(found, &QAbstractButton::clicked, this,
              [this, page] { GetHelp(page, state_, this); });
    }
  }
  connect(ui_->ContentsAndIndex, &QAction::triggered, this,
          [this] { GetHelp(kContentsTopic, state_, this); });
}

void MainWindow::ConnectComponents() {
  // w refers to the window-owned analysis, which lives as long as the window, so the handlers
  // connected below can hold it.
  AnalysisWindow& w = *analysis_;
  using Handler = void (*)(AnalysisWindow&);
  // Each click runs its handler on the analysis and then RefreshCharts, so the charts follow every
  // recalculation.
  const auto onClick = [this, &w](const char* name, Handler handler) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::clicked, this, [this, &w, handler] {
        handler(w);
        RefreshCharts();
      });
    }
  };
  // Radio buttons and check boxes answer when checked by the program as well as by the user.
  const auto onChecked = [this, &w](const char* name, Handler handler) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      // In a group of exclusive radio buttons, toggled fires for the button leaving the checked
      // state as well as for the one entering it. The checked guard makes, for example, a switch
      // from R1 to R2 run R2Click once and R1Click not at all.
      connect(button, &QAbstractButton::toggled, this, [this, &w, handler](bool checked) {
        if (!checked) return;
        handler(w);
        RefreshCharts();
      });
    }
  };
  // Unlike onChecked, this runs the handler on both states, since HORIZ being cleared matters as
  // much as it being set.
  const auto onToggled = [this, &w](const char* name, Handler handler) {
    if (auto* button = form_->Find<QAbstractButton>(name)) {
      connect(button, &QAbstractButton::toggled, this, [this, &w, handler] {
        handler(w);
        RefreshCharts();
      });
    }
  };
  for (const char* name : {"S1", "S2", "S3", "S4"}) onChecked(name, SystemDataSelectionChange);
  onChecked("R1", R1Click);
  onChecked("R2", R2Click);
  onChecked("R3", R3Click);
  onChecked("R4", R4Click);
  onChecked("R5", R5Click);
  onToggled("HORIZ", HORIZClick);
  onChecked("LOCKA144", LOCKA144Click);
  onChecked("LOCKA149", LOCKA149Click);
  // Whatever the user changes of what the file keeps is a change to save: a click on a choice,
  // an edit of a field (also one its exit handler would not count).
  const auto markModified = [this] { state_.AnalysisModified = true; };
  // clicked comes only from the user or a call to click(), not from setChecked. So a file load
  // that sets buttons leaves AnalysisModified alone, while ChooseBaseline's click() does mark it.
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (IsSavedComponent(button->objectName().toStdString())) {
      connect(button, &QAbstractButton::clicked, this, markModified);
    }
  }
  onClick("Advanced_Button", AdvancedClick);
  onClick("Duty_Cycle_Button", DutyScreenClick);
  onClick("BitBtn12", BitBtn12Click);
  onClick("BitBtn13", BitBtn13Click);
  onClick("BitBtn9", BitBtn9Click);
  onClick("BitBtn10", BitBtn10Click);
  onClick("BitBtn3", ESCCANCELClick);
  onClick("BitBtn5", BitBtn5Click);
  onClick("Motor_2_Speed_Data", Motor_2_Speed_DataClick);
  onClick("SpeedButton3", SpeedButton3Click);

  // Up to three connections per field: QNUM1 recalculates when editing finishes. Names
  // ChangeMarksModified accepts mark the analysis on any text change, including changes the
  // program makes. Saved components mark it only on the user's own edits through textEdited.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    const std::string name = edit->objectName().toStdString();
    if (name == "QNUM1") {
      connect(edit, &QLineEdit::editingFinished, this, &MainWindow::QNUM1Change);
    }
    if (ChangeMarksModified(name)) connect(edit, &QLineEdit::textChanged, this, markModified);
    if (IsSavedComponent(name)) connect(edit, &QLineEdit::textEdited, this, markModified);
  }
  // One filter serves every field. The key press callback returns FieldKeyPress's answer for the
  // field and key, and the exit callback runs FieldExit and then refreshes the charts like the
  // other handlers.
  new FieldEventFilter(
      this,
      [this](const QString& field, char32_t key) {
        return FieldKeyPress(state_, field.toStdString(), key);
      },
      [this, &w](const QString& field) {
        FieldExit(w, field.toStdString());
        RefreshCharts();
      });
}

}  // namespace kavro
