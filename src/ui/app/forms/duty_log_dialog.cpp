/*
 * Reads a trend log file into duty-cycle band shares. Opening a file fills a preview of its first
 * rows and the column choices from the head of the file. Each change of a choice restarts a 250 ms
 * single-shot timer, which then reads the whole log again on a worker thread. Each reading shares
 * a BackgroundRead with its worker, and the dialog takes only the finish of the current reading.
 * It then refreshes the status, counts, histogram and button states. Apply hands the logged shares
 * and an optional schedule to the callback the caller set, then closes the dialog.
 */
#include "app/forms/duty_log_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>
#include <map>

#include "app/file_dialogs.h"
#include "app/forms/duty_log_histogram.h"
#include "app/window_language.h"
#include "model/number_format.h"
#include "ui_duty_log_dialog.h"

namespace kavro {

namespace {

// The number of leading rows shown in the preview table.
constexpr int kPreviewRows = 20;
// Choices wait this long for the next one before the log is read again.
constexpr int kReadDelayMs = 250;

// The stStrings keys of the reasons a row was left out.
const char* FaultKey(LogRowFault fault) {
  switch (fault) {
    case LogRowFault::LineTooLong: return "IDS_20";
    case LogRowFault::MissingValue: return "IDS_21";
    case LogRowFault::NotANumber: return "IDS_22";
    case LogRowFault::MissingTime: return "IDS_23";
    case LogRowFault::NotATime: return "IDS_24";
    case LogRowFault::TimeRepeated: return "IDS_25";
    case LogRowFault::TimeBackwards: return "IDS_26";
  }
  return "";
}

// These encoding names appear in the detected-format line as they are and are not looked up in the
// language table.
const char* EncodingName(LogEncoding encoding) {
  switch (encoding) {
    case LogEncoding::Utf8: return "UTF-8";
    case LogEncoding::Utf16LE: return "UTF-16 LE";
    case LogEncoding::Utf16BE: return "UTF-16 BE";
    case LogEncoding::Windows1252: return "Windows-1252";
  }
  return "";
}

// The default chooser: the platform's open dialog.
QString ChooseWithQt(QWidget* parent, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

}  // namespace

// Shared by the dialog and its worker. The dialog sets Stop to cancel, and the worker writes
// Permille (0 to 1000) and the result. The worker's own copy of the pointer keeps this alive after
// the dialog drops reading_.
struct DutyLogDialog::BackgroundRead {
  std::atomic<bool> Stop{false};
  std::atomic<int> Permille{0};
  // A separate shared pointer, so that finished_ can keep the result after the reading itself is
  // released.
  std::shared_ptr<DutyLogImport> Result = std::make_shared<DutyLogImport>();
};

DutyLogDialog::DutyLogDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TDUTYLOG>()), choose_(ChooseWithQt) {
  ui_->setupUi(this);
  // The chart takes the place of its frame, keeping the frame's name for the layout.
  histogram_ = new DutyLogHistogram(ui_->Histogram);
  histogram_->setObjectName(QStringLiteral("HistogramChart"));
  auto* frameLayout = new QVBoxLayout(ui_->Histogram);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->addWidget(histogram_);
  ui_->Preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ui_->Preview->verticalHeader()->setVisible(false);
  // Rows as high as their text, so that the preview shows more of them.
  ui_->Preview->verticalHeader()->setMinimumSectionSize(0);
  ui_->Preview->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  ui_->ReadProgress->hide();
  // Single-shot: each restart within the delay pushes the read back, so a burst of choices or
  // keystrokes triggers one reading 250 ms after the last of them.
  readSoon_.setSingleShot(true);
  readSoon_.setInterval(kReadDelayMs);
  connect(&readSoon_, &QTimer::timeout, this, &DutyLogDialog::ReadLog);
  // Polls the worker's atomic progress on the GUI thread every 50 ms, because widgets are only
  // touched from the GUI thread.
  progressTimer_.setInterval(50);
  connect(&progressTimer_, &QTimer::timeout, this, [this] {
    if (reading_) ui_->ReadProgress->setValue(reading_->Permille.load());
  });
  ConnectChoices();
}

// A running reading is cancelled and waited for before the dialog is destroyed.
DutyLogDialog::~DutyLogDialog() { StopReading(); }

QString DutyLogDialog::Text(const char* key) const {
  // WindowTable needs a non-const widget, so this const method casts the constness away.
  return QString::fromStdString(WindowTable(const_cast<DutyLogDialog&>(*this)).LookUpText(key));
}

void DutyLogDialog::ConnectChoices() {
  connect(ui_->FileButton, &QPushButton::clicked, this, &DutyLogDialog::FileButtonClick);
  connect(ui_->ApplyButton, &QPushButton::clicked, this, &DutyLogDialog::ApplyButtonClick);
  connect(ui_->CancelButton, &QPushButton::clicked, this, &DutyLogDialog::reject);
  connect(ui_->HelpButton, &QPushButton::clicked, this, &DutyLogDialog::helpRequested);
  // The platform's help key raises the same signal as the Help button.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          &DutyLogDialog::helpRequested);
  // activated fires only on a user's choice, not on setCurrentIndex, so filling the lists in code
  // never schedules a read.
  const auto activated = QOverload<int>::of(&QComboBox::activated);
  // A format choice changes the columns; the other choices only the reading.
  for (QComboBox* format :
       {ui_->DelimiterChoice, ui_->DecimalChoice, ui_->HeaderChoice, ui_->EncodingChoice}) {
    // Format choices re-read the head at once, so the preview and column names follow; the full
    // read is then scheduled.
    connect(format, activated, this, [this] {
      RefreshPreview();
      readSoon_.start();
    });
  }
  for (QComboBox* choice : {ui_->TimeColumn, ui_->ValueColumn, ui_->ValueKind}) {
    connect(choice, activated, this, [this] {
      ShowEnabledStates();
      readSoon_.start();
    });
  }
  for (QLineEdit* edit : {ui_->BaseFrequency, ui_->StoppedLevel, ui_->GapLimit}) {
    // textEdited, unlike textChanged, ignores the texts that Prepare and ReadFinished set.
    connect(edit, &QLineEdit::textEdited, this, [this] { readSoon_.start(); });
  }
  connect(ui_->GapAutomatic, &QCheckBox::toggled, this, [this] {
    ShowEnabledStates();
    readSoon_.start();
  });
  connect(ui_->SetHours, &QCheckBox::toggled, this, [this] { ShowCounts(); });
}

// Takes the open analysis's bands, shares, design flow, unit and separators. Base frequency 50 and
// stopped level 0 go only into empty fields, so values the user typed survive between uses.
void DutyLogDialog::Prepare(const DutyLogContext& context) {
  context_ = context;
  const NumberSeparators& separators = context_.Separators;
  if (ui_->BaseFrequency->text().isEmpty()) {
    ui_->BaseFrequency->setText(QString::fromStdString(FormatGroupedNumber(50, 0, separators)));
  }
  if (ui_->StoppedLevel->text().isEmpty()) {
    ui_->StoppedLevel->setText(QString::fromStdString(FormatGroupedNumber(0, 0, separators)));
  }
  // A design flow of zero or below shows an empty field.
  ui_->DesignFlow->setText(context_.DesignFlow > 0 ? QString::fromStdString(FormatGroupedNumber(
                                                         context_.DesignFlow, 0, separators)) +
                                                         QLatin1Char(' ') + context_.FlowUnit
                                                   : QString());
  ShowEnabledStates();
  ShowHistogram();
  // The bands or the design flow may have changed since the last reading.
  if (!path_.isEmpty()) ReadLog();
}

void DutyLogDialog::FileButtonClick() {
  // Without a chooser no file is opened, and a cancelled choice keeps the current log.
  const QString path = choose_ ? choose_(this, DialogFilter(Text("IDS_1"))) : QString();
  if (!path.isEmpty()) OpenLog(path);
}

void DutyLogDialog::OpenLog(const QString& path) {
  path_ = path;
  ui_->FileName->setText(QDir::toNativeSeparators(path));
  // Forgetting the old names makes FillColumnChoices rebuild both lists from the new file's
  // detected columns rather than keep choices made for the previous file.
  columnNames_.clear();
  RefreshPreview();
  ReadLog();
}

void DutyLogDialog::RefreshPreview() {
  ui_->Preview->clear();
  ui_->Preview->setRowCount(0);
  ui_->Preview->setColumnCount(0);
  // Only the head of the file is read here; the worker reads the whole log.
  const LogHead head = ReadLogHead(path_.toStdString());
  if (!head.Read) {
    FillColumnChoices({});
    ui_->DetectedFormat->clear();
    return;
  }
  // Request(nullptr) supplies the format choices and records no number problems; the preview uses
  // only the format.
  const DutyLogRequest request = Request(nullptr);
  const LogPreview preview = PreviewLog(head.Bytes, head.Whole, request.Format, kPreviewRows);
  ShowFormat(preview.Format);
  FillColumnChoices(preview);
  ui_->Preview->setColumnCount(preview.ColumnCount);
  // FillColumnChoices, just above, leaves columnNames_ with one name per preview column on both of
  // its paths.
  ui_->Preview->setHorizontalHeaderLabels(columnNames_);
  ui_->Preview->setRowCount(static_cast<int>(preview.Rows.size()));
  for (int row = 0; row < static_cast<int>(preview.Rows.size()); ++row) {
    const std::vector<std::string>& fields = preview.Rows[row];
    // A row with fewer fields than columns leaves its last cells without items.
    for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
      ui_->Preview->setItem(row, column,
                            new QTableWidgetItem(QString::fromStdString(fields[column])));
    }
  }
}

void DutyLogDialog::FillColumnChoices(const LogPreview& preview) {
  QStringList names;
  for (int column = 0; column < preview.ColumnCount; ++column) {
    const bool named = column < static_cast<int>(preview.HeaderNames.size()) &&
                       !preview.HeaderNames[column].empty();
    // An unnamed column gets the IDS_3 text with its 1-based number; for example, the third column
    // fills in 3.
    names << (named ? QString::fromStdString(preview.HeaderNames[column])
                    : Text("IDS_3").arg(column + 1));
  }
  // The same columns as before keep the user's choice.
  if (names == columnNames_ && ui_->ValueColumn->count() == names.size()) {
    if (ui_->TimeColumn->count() > 0) ui_->TimeColumn->setItemText(0, Text("IDS_2"));
    return;
  }
  columnNames_ = names;
  ui_->TimeColumn->clear();
  // In the time list, entry 0 means no time column and entry n is column n-1, so a detected
  // 0-based time column 2 selects entry 3. In the value list, -1 selects nothing when no value
  // column was detected.
  ui_->TimeColumn->addItem(Text("IDS_2"));
  ui_->TimeColumn->addItems(names);
  ui_->TimeColumn->setCurrentIndex(preview.Columns.Time ? *preview.Columns.Time + 1 : 0);
  ui_->ValueColumn->clear();
  ui_->ValueColumn->addItems(names);
  ui_->ValueColumn->setCurrentIndex(preview.Columns.Value.value_or(-1));
}

void DutyLogDialog::ShowFormat(const LogFormat& format) {
  // A semicolon and a tab have their own keys; any other delimiter falls to IDS_40.
  const char* delimiter = format.Delimiter == ';'    ? "IDS_41"
                          : format.Delimiter == '\t' ? "IDS_42"
                                                     : "IDS_40";
  ui_->DetectedFormat->setText(
      Text(delimiter) + QStringLiteral(", ") + Text(format.DecimalComma ? "IDS_44" : "IDS_43") +
      QStringLiteral(", ") + Text(format.HeaderRow ? "IDS_45" : "IDS_46") + QStringLiteral(", ") +
      QString::fromLatin1(EncodingName(format.Encoding)));
}

// The reading the choices ask for; `problem`, when given, names a choice that is no number.
DutyLogRequest DutyLogDialog::Request(QString* problem) const {
  // Index 0 of each format choice leaves the request's default value. Higher indices map onto the
  // arrays below, so delimiter index 2 picks ';'.
  DutyLogRequest request;
  constexpr char kDelimiters[] = {',', ';', '\t'};
  if (const int i = ui_->DelimiterChoice->currentIndex(); i > 0) {
    request.Format.Delimiter = kDelimiters[i - 1];
  }
  // DecimalChoice 1 sets DecimalComma to false and 2 to true; HeaderChoice 1 sets HeaderRow to
  // true and 2 to false.
  if (const int i = ui_->DecimalChoice->currentIndex(); i > 0) request.Format.DecimalComma = i == 2;
  if (const int i = ui_->HeaderChoice->currentIndex(); i > 0) request.Format.HeaderRow = i == 1;
  constexpr LogEncoding kEncodings[] = {LogEncoding::Utf8, LogEncoding::Utf16LE,
                                        LogEncoding::Utf16BE, LogEncoding::Windows1252};
  if (const int i = ui_->EncodingChoice->currentIndex(); i > 0) {
    request.Format.Encoding = kEncodings[i - 1];
  }
  // Because entry 0 shifts the time list by one, entry n is the 1-based column n. An empty list
  // keeps the request's default time choice.
  if (ui_->TimeColumn->count() > 0) {
    const int time = ui_->TimeColumn->currentIndex();
    request.TimeColumn.How =
        time <= 0 ? LogColumnChoice::Kind::None : LogColumnChoice::Kind::Number;
    request.TimeColumn.Number = time;
  }
  if (ui_->ValueColumn->currentIndex() >= 0) {
    request.ValueColumn.How = LogColumnChoice::Kind::Number;
    request.ValueColumn.Number = ui_->ValueColumn->currentIndex() + 1;
  }
  DutyLogSettings& settings = request.Settings;
  // The ValueKind index is used as the LogValueKind value, and an empty choice (-1) is clamped to
  // 0.
  settings.Kind = static_cast<LogValueKind>(std::max(0, ui_->ValueKind->currentIndex()));
  settings.DesignFlow = context_.DesignFlow;
  request.BandFlowPercent = context_.BandFlowPercent;
  // Empty or malformed text counts as 0, and only the first problem is recorded, as the IDS_18
  // text.
  const auto number = [this, problem](QLineEdit* edit) -> double {
    const std::string text = edit->text().trimmed().toStdString();
    if (text.empty() || !IsWellFormedFieldText(text, context_.Separators)) {
      if (problem != nullptr && problem->isEmpty()) *problem = Text("IDS_18");
      return 0;
    }
    return ParseFieldText(text, context_.Separators);
  };
  settings.StoppedLevel = number(ui_->StoppedLevel);
  // The base frequency is read only for the frequency kind, and the gap limit only when it is not
  // automatic. A malformed disabled field therefore never blocks a reading.
  if (settings.Kind == LogValueKind::Frequency) settings.BaseFrequency = number(ui_->BaseFrequency);
  if (!ui_->GapAutomatic->isChecked()) settings.GapLimitHours = number(ui_->GapLimit);
  return request;
}

// The pending timer and any running reading are dropped first. The last result is cleared as well,
// so Apply stays disabled until the new reading ends.
void DutyLogDialog::ReadLog() {
  readSoon_.stop();
  StopReading();
  finished_.reset();
  if (path_.isEmpty()) return;
  QString problem;
  const DutyLogRequest request = Request(&problem);
  // A field that is no number shows its message and clears the counts and chart instead of
  // starting a read.
  if (!problem.isEmpty()) {
    ui_->ReadStatus->setText(problem);
    ShowCounts();
    ShowHistogram();
    ShowEnabledStates();
    return;
  }
  reading_ = std::make_shared<BackgroundRead>();
  // The worker and the finish handler each capture their own pointer. The handler compares its
  // pointer with reading_, so the late finished signal of a superseded reading is ignored.
  const std::shared_ptr<BackgroundRead> reading = reading_;
  const std::string path = path_.toStdString();
  thread_ = QThread::create([reading, path, request] {
    *reading->Result = ImportDutyLog(path, request, [&reading](double done) {
      // Progress is reported from 0 to 1 and stored as permille. The callback returns false once
      // Stop is set.
      reading->Permille = static_cast<int>(done * 1000);
      return !reading->Stop.load();
    });
  });
  connect(thread_, &QThread::finished, this, [this, reading] {
    if (reading == reading_) ReadFinished();
  });
  // The thread object deletes itself after it finishes; the dialog only clears thread_.
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
  ui_->ReadStatus->setText(Text("IDS_17"));
  ui_->ReadProgress->setRange(0, 1000);
  ui_->ReadProgress->setValue(0);
  ui_->ReadProgress->show();
  progressTimer_.start();
  ShowEnabledStates();
  thread_->start();
}

void DutyLogDialog::StopReading() {
  if (thread_ == nullptr) return;
  reading_->Stop = true;
  // Blocks the GUI thread until the worker returns from ImportDutyLog.
  thread_->wait();
  thread_ = nullptr;
  // Once reading_ is released, the queued finished signal of this thread no longer matches and is
  // ignored.
  reading_.reset();
  progressTimer_.stop();
  ui_->ReadProgress->hide();
}

void DutyLogDialog::ReadFinished() {
  // finished_ keeps the result after the reading is released; the counts, histogram and Apply read
  // it.
  finished_ = reading_->Result;
  thread_ = nullptr;
  reading_.reset();
  progressTimer_.stop();
  ui_->ReadProgress->hide();
  const DutyLogImport& import = *finished_;
  // Outcomes that are neither in this map nor NoUsableRows leave the status empty.
  static const std::map<DutyLogOutcome, const char*> kFailures{
      {DutyLogOutcome::CannotRead, "IDS_10"},
      {DutyLogOutcome::NoSuchColumn, "IDS_11"},
      {DutyLogOutcome::NoValueColumn, "IDS_12"},
      {DutyLogOutcome::CannotConvert, "IDS_13"},
      {DutyLogOutcome::Cancelled, "IDS_16"}};
  QString status;
  if (const auto failure = kFailures.find(import.Outcome); failure != kFailures.end()) {
    status = Text(failure->second);
    if (import.Outcome == DutyLogOutcome::CannotRead) {
      status += QString::fromStdString(import.SystemError);
    }
  } else if (import.Outcome == DutyLogOutcome::NoUsableRows) {
    const DutyLogCounts& counts = import.Result.Counts;
    // No rows at all, rows with none used, and otherwise some rows used each pick a different
    // text.
    status = Text(counts.Rows == 0 ? "IDS_14" : counts.Used == 0 ? "IDS_15" : "IDS_19");
  }
  ui_->ReadStatus->setText(status);
  // In automatic mode the gap limit the import settled on is shown with two decimals; a manual
  // value stays as typed.
  if (import.Result.GapLimitHours > 0 && ui_->GapAutomatic->isChecked()) {
    ui_->GapLimit->setText(Number(import.Result.GapLimitHours, 2));
  }
  ShowCounts();
  ShowHistogram();
  ShowEnabledStates();
  // Emitted after every finished reading, failed ones included.
  emit LogRead();
}

QString DutyLogDialog::Number(double value, int decimals) const {
  return QString::fromStdString(FormatGroupedNumber(value, decimals, context_.Separators));
}

void DutyLogDialog::ShowCounts() {
  // The counts stay blank without a result, or after a failed file read or a cancelled reading.
  // Other failures still show how many rows were seen.
  const bool shown = finished_ != nullptr && finished_->Outcome != DutyLogOutcome::CannotRead &&
                     finished_->Outcome != DutyLogOutcome::Cancelled;
  // Without a result an empty DutyLogResult is used, so the lines below need no null checks.
  const DutyLogResult& result = shown ? finished_->Result : DutyLogResult{};
  const DutyLogCounts& counts = result.Counts;
  const auto whole = [this, shown](long n) { return shown ? Number(n, 0) : QString(); };
  ui_->RowsValue->setText(whole(counts.Rows));
  ui_->UsedValue->setText(whole(counts.Used));
  ui_->SkippedValue->setText(whole(counts.Skipped));
  // Gaps and hours are shown only for a log read with time stamps.
  ui_->GapsValue->setText(result.Timed ? whole(counts.Gaps) : QString());
  ui_->HoursValue->setText(shown && result.Timed ? Number(counts.HoursCovered, 2) : QString());
  // StoppedShare is a fraction, so 0.125 shows as 12.5 %.
  ui_->StoppedShareValue->setText(shown && counts.Used > 0
                                      ? Number(counts.StoppedShare * 100, 1) + QStringLiteral(" %")
                                      : QString());
  QStringList lines;
  for (const SkippedLogRow& row : result.FirstSkipped) {
    lines << Text("IDS_27").arg(row.Line).arg(Text(FaultKey(row.Fault)));
  }
  // When more rows were skipped than FirstSkipped lists, a trailing ellipsis marks the rest.
  if (counts.Skipped > static_cast<long>(result.FirstSkipped.size())) lines << QStringLiteral("…");
  ui_->SkippedLines->setText(lines.join(QLatin1Char('\n')));
  // Without skipped rows the counts close up.
  ui_->SkippedLines->setVisible(!lines.isEmpty());
  // Yearly hours are derived from the running share, and only for a successful reading.
  ui_->HoursPerYear->setText(
      finished_ && finished_->Ok()
          ? Text("IDS_34").arg(Number(OperatingHoursPerYear(result.RunningShare()), 0))
          : QString());
}

void DutyLogDialog::ShowHistogram() {
  std::optional<std::array<int, kDutyBands>> logged;
  // The logged shares are drawn only after a successful reading; otherwise the histogram gets no
  // logged series.
  if (finished_ && finished_->Ok()) logged = finished_->Result.TimePercent;
  histogram_->Show(context_.BandFlowPercent, context_.TimePercent, logged,
                   {Text("IDS_30"), Text("IDS_31"), Text("IDS_32"), Text("IDS_33")});
}

void DutyLogDialog::ShowEnabledStates() {
  const LogValueKind kind = static_cast<LogValueKind>(std::max(0, ui_->ValueKind->currentIndex()));
  const bool frequency = kind == LogValueKind::Frequency;
  ui_->BaseFrequency->setEnabled(frequency);
  ui_->BaseFrequencyLabel->setEnabled(frequency);
  ui_->BaseFrequencyUnit->setEnabled(frequency);
  const bool flow = kind == LogValueKind::Flow;
  ui_->DesignFlowLabel->setEnabled(flow);
  ui_->DesignFlow->setEnabled(flow);
  // Entry 0 is the no-time entry; an empty list (-1) counts as timed.
  const bool timed = ui_->TimeColumn->currentIndex() != 0;
  ui_->GapAutomatic->setEnabled(timed);
  ui_->GapLimit->setEnabled(timed && !ui_->GapAutomatic->isChecked());
  ui_->GapLabel->setEnabled(timed);
  ui_->GapUnit->setEnabled(timed);
  // The stopped level is in the log's own unit.
  constexpr const char* kUnits[] = {"%", "", "%", "Hz"};
  // The flow kind takes the analysis's flow unit; the other kinds take their entry in kUnits,
  // indexed by the kind's value.
  ui_->StoppedUnit->setText(kind == LogValueKind::Flow
                                ? context_.FlowUnit
                                : QString::fromLatin1(kUnits[static_cast<int>(kind)]));
  // Apply needs a finished, successful reading and no reading in progress.
  ui_->ApplyButton->setEnabled(!Reading() && finished_ && finished_->Ok());
}

void DutyLogDialog::ApplyButtonClick() {
  // The button's enabled conditions are checked again before the result is used.
  if (Reading() || !finished_ || !finished_->Ok()) return;
  const DutyLogResult& result = finished_->Result;
  std::optional<OperatingSchedule> schedule;
  if (ui_->SetHours->isChecked()) {
    // With SetHours checked, the yearly operating hours from the running share become a schedule
    // sent along with the shares.
    schedule = ScheduleForHours(OperatingHoursPerYear(result.RunningShare()));
  }
  // Without a callback the dialog still closes as accepted.
  if (apply_) apply_(result.TimePercent, schedule);
  accept();
}

void DutyLogDialog::showEvent(QShowEvent* event) {
  // The language was applied just before: the chart and the counts take its words.
  ShowHistogram();
  ShowCounts();
  // The preview is rebuilt only after a file has given column names, so the generated column
  // labels take the current language.
  if (!columnNames_.isEmpty()) RefreshPreview();
  QDialog::showEvent(event);
}

void DutyLogDialog::reject() {
  // A running reading is stopped before the dialog closes; finished_ and the path survive for the
  // next opening.
  StopReading();
  QDialog::reject();
}

}  // namespace kavro
