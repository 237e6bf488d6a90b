#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/file_dialogs.h"
#include "i18n/translation_table.h"
#include "output/chart_model.h"
#include "render/chart_views.h"
#include "render/prepared_report.h"
#include "workflow/open_analysis.h"
#include "workflow/recalculate.h"

namespace Ui {
class TFANFORM;
}

class QMenu;
class QTabWidget;

namespace kavro {

struct AnalysisState;
struct AnalysisWindow;
class Feedback;
class LocaleProvider;
class ProgramSettings;
class WidgetForm;
class FieldEventFilter;
class MailClient;
class EmailReportDialog;

// What the main window is given: the stored options, the user's locale and how it talks to
// the user (message boxes in the program, a script in tests).
struct MainWindowServices {
  ProgramSettings& settings;
  LocaleProvider& locale;
  Feedback* feedback = nullptr;  // message boxes over the window when not given
  FileDialogs fileDialogs = SystemFileDialogs();
  // Opens a written document with the application the desktop associates with its type.
  std::function<void(const QString& path)> openDocument = OpenWithDesktop;
  MailClient* mailClient = nullptr;  // the system's mail client when not given
};

// The main window: the start menu, the guide panel and the seven-step analysis. Its event
// handlers keep the names of the components they belong to.
class MainWindow : public QMainWindow, public RecalculationView, public AnalysisFileView {
  Q_OBJECT

 public:
  // Below the size of the faces they scroll; above the largest they stay centred.
  static constexpr QSize kMinimumWindowSize{640, 480};
  static constexpr int kLargestFaceWidth = 1400;

  MainWindow(AnalysisState& state, MainWindowServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The analysis as the handlers see it; valid for the window's lifetime.
  AnalysisWindow& Analysis() { return *analysis_; }
  WidgetForm& Form() { return *form_; }

  // RecalculationView
  void DrawCurves(const PerformanceCurveLines& curve, const ControlCurveLines& control) override;
  void ShowSystemDataStep() override;
  void ShowPage(int index) override;
  void NoteField(std::string_view field, const std::string& text) override;
  void DrawAttention(std::string_view field) override;

  // AnalysisFileView
  void ApplyChartWording(Application application) override;
  void ShowStep1() override;

  // Refills every chart from the analysis and draws those in view; the others are drawn as
  // they come into view.
  void RefreshCharts();
  const ChartModel& Charts() const { return charts_; }
  // The analysis file's messages (the translation holder's table).
  const TranslationTable& FileMessages() const { return fileMessages_; }

  // Commands of the menus, tool bar and wizard buttons.
  void NewApp();
  void FanAnalysisClick();
  void PumpAnalysisClick();
  void GoForwardButtonClick();
  void GoBackButtonClick();
  void CloseStep1Click();
  // Program Setup on the given page (0 preferences, 1 report layout).
  void PropertiesClick(int page = 0);
  void OpenFileClick();
  // Opens `path` after the save prompt (command line and the recent files).
  void OpenAnalysisFileClick(const std::string& path);
  // The saves are true when the analysis is written whole.
  bool SaveFileClick();
  bool SaveAsClick();
  bool SaveAllClick();
  void btnHomePageClick();
  void btnAboutUsClick();

  // The report of step 7: a freshly loaded template filled from the wizard (the chart pictures
  // are written first while an analysis is open), and its deliveries.
  PreparedReport PrepareCurrentReport();
  void ReportButtonClick();
  void PrintButtonClick();
  void ExportButtonClick();
  void EmailButtonClick();
  // Writes the report as "Report.pdf" into the temp folder for the mail; false when it cannot.
  bool ExportReportPdfForMail(QString* attachmentPath);
  void EditReportClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFaces();
  void ConnectCommands();
  void ConnectComponents();
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormDeactivate();
  bool FormCloseQuery();
  void FormClose();
  void Timer1Timer();
  void SwitchLanguage();

  void StartAnalysisOf(bool fan);
  bool ConfirmCloseOfOpenAnalysis(const char* fanKey, const char* pumpKey);
  bool ConfirmDiscardOfUnsavedInput();
  void CalcPanelChange(int index);
  void BitBtn22Click();
  void BitBtn23Click();
  void StoreIntroChoice();
  void ShowStartMenu();
  // The start menu's welcome text follows "Welcome message" (L6) of Program Setup.
  void ShowWelcomeMessage();
  void ShowGuidePanel();
  void ConnectCharts();
  void ConnectReport();
  void ApplyLegendWording();
  void ShowGraphPanel(int tab);
  void OpenGraphTab(int tab);
  void ShowBaselineComparison();
  void ChooseBaseline(const QString& button);
  void PrintChartClick(std::string_view chart);
  bool SaveBeforeOpening(const char* pumpKey, const char* fanKey);
  OpenResult OpenPath(const std::string& path);
  bool ReadyToSave(const char* noAnalysisKey, const char* incompleteKey);
  bool WriteTo(const QString& path);
  void BuildRecentMenu();
  void RebuildRecentMenu();
  void QNUM1Change();
  bool StartMenuShown() const;

  std::unique_ptr<Ui::TFANFORM> ui_;
  AnalysisState& state_;
  ProgramSettings& settings_;
  LocaleProvider& locale_;
  TranslationTable messages_;
  TranslationTable fileMessages_;
  std::function<void(const QString&)> openDocument_;
  std::unique_ptr<MailClient> ownMailClient_;
  MailClient* mailClient_;
  EmailReportDialog* emailDialog_ = nullptr;
  std::unique_ptr<Feedback> ownFeedback_;
  Feedback* feedback_;
  FileDialogs fileDialogs_;
  QMenu* reopenMenu_ = nullptr;
  class AboutBox* aboutBox_ = nullptr;
  std::unique_ptr<WidgetForm> form_;
  std::unique_ptr<AnalysisWindow> analysis_;
  QTabWidget* calcPanel_ = nullptr;
  ChartModel charts_;
  ChartViews views_;
  QTimer timer1_;
  bool shown_ = false;
};

}  // namespace kavro
