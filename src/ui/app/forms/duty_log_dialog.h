#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "calc/operating_schedule.h"
#include "model/calculation_results.h"
#include "model/number_separators.h"
#include "storage/duty_log_import.h"

namespace Ui {
class TDUTYLOG;
}

namespace kavro {

class DutyLogHistogram;

// What the dialog needs of the open analysis.
struct DutyLogContext {
  std::array<int, kDutyBands> BandFlowPercent{};  // the duty panel's flows, band 0 first
  std::array<int, kDutyBands> TimePercent{};      // the duty cycle as it is
  double DesignFlow = 0;                          // in the displayed flow unit
  QString FlowUnit;
  NumberSeparators Separators;
};

// Writes the log's shares into the duty cycle, and the operating schedule when asked for.
using ApplyDutyLog = std::function<void(const std::array<int, kDutyBands>& timePercent,
                                        const std::optional<OperatingSchedule>& schedule)>;
// The log chosen by the user, or empty when cancelled.
using ChooseLogFile = std::function<QString(QWidget* parent, const QString& filter)>;

// "Duty Cycle from Logged Data": reads a trend log in the background, shows its first rows,
// the choices of how to read it, its time shares beside the current duty cycle and its counts,
// and applies the shares to the duty cycle.
class DutyLogDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DutyLogDialog(QWidget* parent = nullptr);
  ~DutyLogDialog() override;

  void SetApply(ApplyDutyLog apply) { apply_ = std::move(apply); }
  void SetChooseFile(ChooseLogFile choose) { choose_ = std::move(choose); }
  // The analysis the log is for; called before each showing.
  void Prepare(const DutyLogContext& context);

  // The file button: a log chosen by the user, then OpenLog.
  void FileButtonClick();
  // Shows the first rows of the log at `path` and reads it.
  void OpenLog(const QString& path);
  // Reads the log again with the dialog's choices, in the background.
  void ReadLog();
  bool Reading() const { return thread_ != nullptr; }
  // The last finished reading; null before the first.
  const DutyLogImport* Result() const { return finished_.get(); }
  // Writes the log's shares (and the operating hours when asked for) and closes the dialog.
  void ApplyButtonClick();

 signals:
  // A reading has finished and its results are shown.
  void LogRead();
  // The Help button or F1.
  void helpRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  QString Text(const char* key) const;
  void ConnectChoices();
  void RefreshPreview();
  void FillColumnChoices(const LogPreview& preview);
  void ShowFormat(const LogFormat& format);
  DutyLogRequest Request(QString* problem) const;
  void StopReading();
  void ReadFinished();
  void ShowCounts();
  void ShowHistogram();
  void ShowEnabledStates();
  QString Number(double value, int decimals) const;

  std::unique_ptr<Ui::TDUTYLOG> ui_;
  DutyLogHistogram* histogram_;
  ApplyDutyLog apply_;
  ChooseLogFile choose_;
  DutyLogContext context_;
  QString path_;
  QStringList columnNames_;
  struct BackgroundRead;
  std::shared_ptr<BackgroundRead> reading_;
  QPointer<QThread> thread_;
  std::shared_ptr<const DutyLogImport> finished_;
  QTimer readSoon_;
  QTimer progressTimer_;
};

}  // namespace kavro
