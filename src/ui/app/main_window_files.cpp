// The main window's file commands: open, reopen, save, save as, and the recent-files menu.
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>

#include "app/main_window.h"
#include "app/widget_form.h"
#include "input/field_binding.h"
#include "input/validation.h"
#include "model/analysis_state.h"
#include "model/product.h"
#include "platform/program_settings.h"
#include "storage/analysis_file_writer.h"
#include "storage/recent_files.h"
#include "storage/whole_file.h"
#include "ui_main_window.h"
#include "workflow/analysis_window.h"
#include "workflow/field_notes.h"
#include "workflow/open_analysis.h"
#include "workflow/wizard.h"

namespace kavro {

namespace {

constexpr char kFileError[] = "FILE ERROR !";
constexpr char kDefaultFileName[] = "KavroProject.SVX";

// The chosen name with its extension replaced by ".SVX".
QString WithAnalysisExtension(const QString& path) {
  const QFileInfo info(path);
  const QString base =
      info.suffix().isEmpty() ? path : path.left(path.size() - info.suffix().size() - 1);
  return base + QStringLiteral(".SVX");
}

}  // namespace

// The save prompt before another analysis is opened; false when the user cancels.
bool MainWindow::SaveBeforeOpening(const char* pumpKey, const char* fanKey) {
  // Without an open analysis there is nothing to save, whatever start-up marked as changed.
  if (!state_.AnalysisActive() || !state_.AnalysisModified) return true;
  // Data that cannot be saved yet can only be kept or given up.
  if (!SystemDataComplete(state_, *form_)) return ConfirmDiscardOfUnsavedInput();
  const char* key = state_.PumpAnalysisActive ? pumpKey : fanKey;
  const Answer answer = feedback_->Ask(key, MessageKind::Confirmation, Buttons::YesNoCancel);
  if (answer == Answer::Cancel) return false;
  // A save that fails keeps the user in this analysis.
  return answer != Answer::Yes || SaveFileClick();
}

void MainWindow::OpenFileClick() {
  if (!SaveBeforeOpening("IDS_38", "IDS_39")) return;
  const QString filter = DialogFilter(QString::fromStdString(messages_.LookUpText("IDS_100")));
  const QString path =
      fileDialogs_.OpenFile(this, filter, QString::fromStdString(state_.ProgramDir));
  if (path.isEmpty()) return;
  if (OpenPath(path.toStdString()) == OpenResult::Opened) {
    AddRecentFile(state_, path.toStdString());
    settings_.SaveRecentFiles(state_);
    RebuildRecentMenu();
  }
}

void MainWindow::OpenAnalysisFileClick(const std::string& path) {
  if (!SaveBeforeOpening("IDS_11", "IDS_12")) return;
  OpenPath(path);
}

OpenResult MainWindow::OpenPath(const std::string& path) {
  const OpenResult result = OpenAnalysisFile(*analysis_, path, fileMessages_, *this);
  RefreshCharts();
  return result;
}

bool MainWindow::SaveAllClick() {
  set_fields(state_, *form_, FieldMode::Store);
  return SaveFileClick();
}

// The checks before any save: an open analysis with complete and valid system data.
bool MainWindow::ReadyToSave(const char* noAnalysisKey, const char* incompleteKey) {
  if (!state_.AnalysisActive()) {
    feedback_->ShowMessage(noAnalysisKey, MessageKind::Plain);
    return false;
  }
  if (SystemDataComplete(state_, *form_) && InconsistentSystemDataField(state_, *form_).empty()) {
    return true;
  }
  // Shown where the user can mend it.
  ShowSystemDataStep();
  ReportSystemDataFault(*analysis_, incompleteKey);
  return false;
}

bool MainWindow::SaveFileClick() {
  if (!ReadyToSave("IDS_40", "IDS_41")) return false;
  if (state_.CurrentFileName.empty()) return SaveAsClick();
  CalcPanelChange(calcPanel_->currentIndex());
  set_fields(state_, *form_, FieldMode::Store);
  return WriteTo(QString::fromStdString(state_.CurrentFileName));
}

bool MainWindow::SaveAsClick() {
  if (!ReadyToSave("IDS_44", "IDS_45")) return false;
  QString proposed = QString::fromStdString(state_.CurrentFileName);
  if (proposed.isEmpty()) {
    const QString project = QString::fromStdString(form_->Text("QNUM1"));
    proposed = project.isEmpty() ? QString::fromLatin1(kDefaultFileName)
                                 : project + QStringLiteral(".SVX");
  }
  const QString filter = DialogFilter(QString::fromStdString(messages_.LookUpText("IDS_101")));
  const QString chosen = fileDialogs_.SaveFile(this, filter, proposed);
  if (chosen.isEmpty()) {
    setWindowTitle(QStringLiteral(KAVRO_PRODUCT_TITLE));
    return false;
  }
  const QString path = WithAnalysisExtension(chosen);
  if (QFileInfo::exists(path)) {
    const std::string question = path.toStdString() + messages_.LookUpText("IDS_46");
    if (feedback_->AskText(question, MessageKind::Warning, Buttons::YesNo) == Answer::No) {
      return false;
    }
  }
  CalcPanelChange(calcPanel_->currentIndex());
  set_fields(state_, *form_, FieldMode::Store);
  const bool written = WriteTo(path);
  if (written) {
    AddRecentFile(state_, path.toStdString());
    settings_.SaveRecentFiles(state_);
    RebuildRecentMenu();
    state_.CurrentFileName = path.toStdString();
  }
  setWindowTitle(QString::fromStdString(MainWindowCaption(state_, *form_, messages_)));
  return written;
}

// Writes the analysis through a new file renamed over the old one: a failure at any stage
// leaves the old file whole and the analysis still marked as changed.
bool MainWindow::WriteTo(const QString& path) {
  const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
  const std::string bytes = WriteAnalysisFile(state_, *form_, date.toStdString());
  if (!WriteWholeFile(path.toStdString(), bytes).Ok()) {
    state_.AnalysisModified = true;
    feedback_->ShowText(kFileError, MessageKind::Warning);
    return false;
  }
  state_.AnalysisModified = false;
  return true;
}

void MainWindow::BuildRecentMenu() {
  reopenMenu_ = new QMenu(QStringLiteral("Reopen"), this);
  reopenMenu_->setObjectName(QStringLiteral("REOPEN1"));
  for (int i = 0; i < kRecentFileCount; ++i) {
    auto* action = reopenMenu_->addAction(QStringLiteral("Analysis %1").arg(i + 1));
    action->setObjectName(QStringLiteral("HIS%1").arg(i + 1));
    connect(action, &QAction::triggered, this,
            [this, i] { OpenAnalysisFileClick(state_.Options.RecentFiles[i]); });
  }
  ui_->FileMenu->insertMenu(ui_->SaveAnalysis, reopenMenu_);
}

void MainWindow::RebuildRecentMenu() {
  const RecentFilesMenu menu = RebuildRecentFilesMenu(state_);
  const QList<QAction*> actions = reopenMenu_->actions();
  for (int i = 0; i < kRecentFileCount && i < actions.size(); ++i) {
    actions[i]->setVisible(menu.Items[i].Visible);
    if (menu.Items[i].Visible) actions[i]->setText(QString::fromStdString(menu.Items[i].Caption));
  }
  reopenMenu_->menuAction()->setVisible(menu.ReopenVisible);
}

}  // namespace kavro
