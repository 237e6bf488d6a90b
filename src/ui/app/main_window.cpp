/*
 * Hosts the main window and ties the generated form to the analysis state, settings, messages and
 * workflow handlers. The constructor builds the form, the feedback, the WidgetForm and the
 * AnalysisWindow in that order, connects the commands and ends with FormCreate. The first
 * showEvent runs FormShow, which loads options, selects the language and opens a command-line
 * file. Activation changes refresh labels or store fields, and only after FormCreate has set
 * MainWindowReady. Closing goes through FormCloseQuery's save and confirm questions before
 * FormClose stores the chart selections.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/enter_presses_buttons.h"
#include "app/field_attention.h"
#include "app/field_event_filter.h"
#include "app/forms/about_box.h"
#include "app/forms/program_setup_dialog.h"
#include "app/help.h"
#include "app/message_box_feedback.h"
#include "app/qt_dialog_texts.h"
#include "app/scale_form.h"
#include "app/widget_form.h"
#include "app/window_language.h"
#include "i18n/language.h"
#include "input/field_binding.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/parameter_tables.h"
#include "model/unit_captions.h"
#include "output/mail_client.h"
#include "platform/message_tables.h"
#include "platform/program_settings.h"
#include "platform/system_locale.h"
#include "ui_main_window.h"
#include "workflow/advanced_panel.h"
#include "workflow/analysis_window.h"
#include "workflow/field_events.h"
#include "workflow/field_handlers.h"
#include "workflow/wizard.h"

namespace kavro {

namespace {
// The DPI the form's sizes were laid out for; FormCreate scales from it to the screen's logical
// DPI.
constexpr int kDesignDpi = 96;
}  // namespace

MainWindow::MainWindow(AnalysisState& state, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TFANFORM>()),
      state_(state),
      settings_(services.settings),
      locale_(services.locale),
      messages_(LoadTranslationTable(QStringLiteral("TFANFORM"))),
      fileMessages_(LoadTranslationTable(QStringLiteral("TTranslation_Form"))),
      openDocument_(std::move(services.openDocument)),
      mailClient_(services.mailClient),
      feedback_(services.feedback),
      fileDialogs_(std::move(services.fileDialogs)) {
  ui_->setupUi(this);
  // The recent files and the operating hours carry data, never words.
  UseTable(*this, messages_, {"HIS1", "HIS2", "HIS3", "HIS4", "TOTHOURS", "TOTHOURS2"});
  // Without injected feedback, the window makes and owns a message-box feedback that reads from
  // its own message table.
  if (feedback_ == nullptr) {
    ownFeedback_ = std::make_unique<MessageBoxFeedback>(messages_, this);
    feedback_ = ownFeedback_.get();
  }
  BuildFaces();
  // form_ must exist before analysis_, which keeps a reference to *form_ and to *feedback_.
  form_ = std::make_unique<WidgetForm>(this);
  analysis_ = std::make_unique<AnalysisWindow>(
      AnalysisWindow{state_, *form_, *feedback_, messages_, *this});
  ConnectCommands();
  ConnectComponents();
  ConnectCharts();
  ConnectReport();
  // The Qt parent deletes this helper, so no member holds it.
  new EnterPressesButtons(this);
  statusBar()->setSizeGripEnabled(true);
  BuildRecentMenu();
  aboutBox_ = new AboutBox(this);
  FollowLanguage(*aboutBox_, state_);
  // Single-shot, one second after FormShow starts it on the first run.
  timer1_.setSingleShot(true);
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, &MainWindow::Timer1Timer);
  // Runs last, because it uses form_ and the parameter labels built above.
  FormCreate();
}

MainWindow::~MainWindow() {
  // A field that still has the focus loses it while the base class tears the window down; its
  // signals must not reach the handlers of a window that is no longer whole.
  for (QLineEdit* field : findChildren<QLineEdit*>())
    QObject::disconnect(field, nullptr, this, nullptr);
}

void MainWindow::FormCreate() {
  // Scales the layout from the design DPI to the window's logical horizontal DPI.
  ScaleForm(this, kDesignDpi, logicalDpiX());
  // The design size where the screen has room for it, else the whole screen.
  if (const QScreen* shown = screen()) resize(size().boundedTo(shown->availableGeometry().size()));
  state_.Units.CurrencySymbol = "$";
  BuildParameterList(state_, true);
  ApplyParameterLabels(state_, *form_);
  // Until this flag is set, changeEvent ignores activation changes and FormShow skips set_fieldsA.
  state_.MainWindowReady = true;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // FormShow runs only on the first show, not when the window is shown again.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void MainWindow::FormShow() {
  ShowStartMenu();
  form_->SetText("Label2", "");
  form_->SetVisible("Label2", false);
  const auto charts = settings_.ChartSelections();
  // The chart checkboxes are named by Numbered with indices 1..kChartSelectionCount, and FormClose
  // writes them back in the same order.
  for (int i = 0; i < kChartSelectionCount; ++i) {
    form_->SetChecked(Numbered("G", i + 1), charts[i]);
  }
  settings_.SaveProgramVersion();
  // Options are loaded after the chart selections and version are handled, and before anything
  // that reads the state's language, units or currency below.
  settings_.LoadOptions(state_, locale_);
  ShowWelcomeMessage();
  SelectLanguage(state_, fileMessages_);
  RefreshUnitLabels(state_, *form_);
  ApplyCurrencyCaptions(state_, *form_);
  if (state_.Options.FirstRun) {
    // On the first run, the setup question appears one second later through Timer1Timer, and
    // first-run is marked done at once so later starts do not ask.
    timer1_.start();
    settings_.SaveFirstRunDone();
  }
  LOCKA144Click(*analysis_);
  form_->SetChecked("IntroScreen", state_.Options.ShowIntroScreen);
  raise();
  if (state_.MainWindowReady) set_fieldsA(state_, *form_);
  form_->SetVisible("DutyCyclePanel", false);
  // Before the command-line file opens, so that the words it copies from the tables (chart
  // titles, curve captions, method names) are already in the user's language.
  SwitchLanguage();
  // Set only for a non-empty name of a file that exists; a missing file is skipped without a
  // message.
  state_.CommandLineFilePresent = !state_.CommandLineFile.empty() &&
                                  QFileInfo::exists(QString::fromStdString(state_.CommandLineFile));
  if (state_.CommandLineFilePresent) OpenAnalysisFileClick(state_.CommandLineFile);
  RebuildRecentMenu();
  // Runs after any command-line file has been opened.
  SystemDataSelectionChange(*analysis_);
}

void MainWindow::Timer1Timer() {
  // Stopped explicitly, although the timer is single-shot.
  timer1_.stop();
  if (feedback_->Ask("IDS_58", MessageKind::Confirmation, Buttons::YesNo) == Answer::Yes) {
    // A yes opens Program Setup at the units page.
    PropertiesClick(ProgramSetupDialog::kUnitsPage);
  } else {
    feedback_->ShowMessage("IDS_59", MessageKind::Plain);
  }
}

void MainWindow::PropertiesClick(int page) {
  // The dialog lives on the stack for the whole Run, so the help lambda's reference to it stays
  // valid while it can fire.
  ProgramSetupDialog dialog(this);
  dialog.UseTranslationHolder(fileMessages_);
  // Help belongs to the dialog while it is open, so that the modal dialog does not block it.
  connect(&dialog, &ProgramSetupDialog::helpRequested, this,
          [this, &dialog] { GetHelp(kContentsTopic, state_, &dialog); });
  // The result is ignored: the refresh below runs after both save and cancel.
  dialog.Run(state_, settings_, locale_, page);
  form_->SetChecked("IntroScreen", state_.Options.ShowIntroScreen);
  ShowWelcomeMessage();
  SwitchLanguage();
  RefreshUnitLabels(state_, *form_);
  ApplyCurrencyCaptions(state_, *form_);
  // The CO2 factor, currency and language of the results may have changed.
  RefreshCharts();
}

void MainWindow::SwitchLanguage() {
  // Qt's own dialogs and the process language follow the state's language; index 1 selects the
  // second language.
  UseQtDialogLanguage(state_.LanguageIndex);
  UseProcessLanguage(state_.LanguageIndex == 1);
  ApplyLanguage(*this, LanguageColumn(state_.LanguageIndex));
}

void MainWindow::btnHomePageClick() {
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerWebAddress)));
}

void MainWindow::btnAboutUsClick() { aboutBox_->exec(); }

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Only activation changes are handled, and none before FormCreate has finished.
  if (event->type() != QEvent::ActivationChange || !state_.MainWindowReady) return;
  if (isActiveWindow()) {
    FormActivate();
  } else {
    FormDeactivate();
  }
}

void MainWindow::FormActivate() {
  ApplyParameterLabels(state_, *form_);
  // Every activation resets the years box to its entry at index 4, if the box exists.
  if (auto* years = form_->Find<QComboBox>("YearsCombo")) years->setCurrentIndex(4);
}

void MainWindow::FormDeactivate() {
  // Field values are stored into the state when the window loses activation, but only while an
  // analysis is active.
  if (state_.AnalysisActive()) set_fields(state_, *form_, FieldMode::Store);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

bool MainWindow::FormCloseQuery() {
  // The save question is asked only for a modified, active analysis with complete system data.
  // Cancel, or a failed save after Yes, keeps the window open.
  if (state_.AnalysisModified && state_.AnalysisActive() && SystemDataComplete(state_, *form_)) {
    const Answer answer = feedback_->Ask("IDS_21", MessageKind::Confirmation, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes && !SaveFileClick()) return false;
  }
  if (!ConfirmDiscardOfUnsavedInput()) return false;
  // The final IDS_55 question is asked even after a save; only Yes lets the window close.
  return feedback_->Ask("IDS_55", MessageKind::Confirmation, Buttons::YesCancel) == Answer::Yes;
}

void MainWindow::FormClose() {
  // The chart checkboxes are read in the same 1-based order FormShow used to set them.
  std::array<bool, kChartSelectionCount> charts{};
  for (int i = 0; i < kChartSelectionCount; ++i) {
    charts[i] = form_->IsChecked(Numbered("G", i + 1));
  }
  settings_.SaveChartSelections(charts);
}

void MainWindow::ShowSystemDataStep() {
  ShowPage(kSystemDataPage);
  form_->SetVisible("GraphPanel", false);
  SetVisible(*form_, {"CalcPanel", "Step6Panel"}, true);
  ShowPlainSystemData(*form_);
}

void MainWindow::NoteField(std::string_view field, const std::string& text) {
  // A field that cannot be found is passed on as null.
  ShowFieldNote(*statusBar(), form_->Find<QLineEdit>(field), QString::fromStdString(text));
}

void MainWindow::DrawAttention(std::string_view field) {
  // A name that matches no line edit is ignored.
  if (auto* edit = form_->Find<QLineEdit>(field)) DrawAttentionTo(*edit);
}

void MainWindow::ShowPage(int index) {
  // A page chosen by the program is no page change of the user's.
  const QSignalBlocker blocker(calcPanel_);
  calcPanel_->setCurrentIndex(index);
}

}  // namespace kavro
