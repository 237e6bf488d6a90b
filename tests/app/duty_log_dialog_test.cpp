/*
 * Tests DutyLogDialog, which reads a CSV log of flow, speed or frequency values and shows the
 * detected format, a preview, counts and a histogram. On Apply it hands the time share of each
 * duty band, and optionally an operating schedule, to the callback set with SetApply. The fixture
 * sets that callback, prepares the dialog with default band flows, shares and a design flow, and
 * writes logs into a temporary folder. OpenLog and ReadLog start a background read whose end is
 * signalled by LogRead, so tests wait for that signal before checking results. Apply stays
 * disabled while reading or when a log yields no shares.
 */
#include "app/forms/duty_log_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "app/forms/duty_log_histogram.h"
#include "app/window_language.h"
#include "i18n/translation_table.h"
#include "support/form_checks.h"
#include "support/temp_folder.h"

namespace kavro {
namespace {

using form_checks::Kind;
using Bands = std::array<int, kDutyBands>;

// Band flows run from 10 to 100 % in steps of 10; the default shares add up to 100 and appear as
// the histogram's second series.
constexpr Bands kDefaultFlows{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr Bands kDefaultShares{0, 0, 5, 16, 23, 23, 21, 9, 3, 0};

// The value-kind, column and delimiter choices are combo boxes, looked up by name in the tests
// rather than listed here.
const form_checks::Component kDutyLog[] = {
    {"FileLabel", Kind::Label, "Log file:"},
    {"FileName", Kind::Edit, ""},
    {"FileButton", Kind::Button, "Ch&oose..."},
    {"FormatBox", Kind::Group, "Format"},
    {"DelimiterLabel", Kind::Label, "Delimiter:"},
    {"DecimalLabel", Kind::Label, "Decimal separator:"},
    {"HeaderLabel", Kind::Label, "Header row:"},
    {"EncodingLabel", Kind::Label, "Encoding:"},
    {"DetectedLabel", Kind::Label, "Read as:"},
    {"DetectedFormat", Kind::Label, ""},
    {"PreviewBox", Kind::Group, "First rows"},
    {"ValuesBox", Kind::Group, "Columns and values"},
    {"TimeColumnLabel", Kind::Label, "Time column:"},
    {"ValueColumnLabel", Kind::Label, "Value column:"},
    {"ValueKindLabel", Kind::Label, "The value is:"},
    {"BaseFrequencyLabel", Kind::Label, "Base frequency:"},
    {"BaseFrequency", Kind::Edit},
    {"BaseFrequencyUnit", Kind::Label, "Hz"},
    {"DesignFlowLabel", Kind::Label, "Design flow:"},
    {"DesignFlow", Kind::Label},
    {"StoppedLabel", Kind::Label, "Stopped at or below:"},
    {"StoppedLevel", Kind::Edit},
    {"StoppedUnit", Kind::Label},
    {"GapLabel", Kind::Label, "Leave out gaps longer than:"},
    {"GapLimit", Kind::Edit, ""},
    {"GapUnit", Kind::Label, "hours"},
    {"GapAutomatic", Kind::Check, "Gap limit: 10 times the median interval", 0, false, true},
    {"Histogram", Kind::Frame},
    {"CountsBox", Kind::Group, "The log"},
    {"RowsLabel", Kind::Label, "Rows read:"},
    {"RowsValue", Kind::Label, ""},
    {"UsedLabel", Kind::Label, "Used:"},
    {"UsedValue", Kind::Label, ""},
    {"SkippedLabel", Kind::Label, "Skipped:"},
    {"SkippedValue", Kind::Label, ""},
    {"SkippedLines", Kind::Label, ""},
    {"GapsLabel", Kind::Label, "Gaps left out:"},
    {"GapsValue", Kind::Label, ""},
    {"HoursLabel", Kind::Label, "Hours covered:"},
    {"HoursValue", Kind::Label, ""},
    {"StoppedShareLabel", Kind::Label, "Time stopped:"},
    {"StoppedShareValue", Kind::Label, ""},
    {"ReadStatus", Kind::Label, ""},
    {"SetHours", Kind::Check, "Also set the operating hours per year:"},
    {"HoursPerYear", Kind::Label, ""},
    {"ApplyButton", Kind::Button, "&Apply"},
    {"CancelButton", Kind::Button, "&Cancel"},
    {"HelpButton", Kind::Button, "&Help"},
};

class DutyLogDialogTest : public testing::Test {
 protected:
  DutyLogDialogTest() {
    // Each Apply appends its band shares to applied and overwrites appliedSchedule, so only the
    // latest schedule is kept.
    dialog.SetApply([this](const Bands& shares, const std::optional<OperatingSchedule>& schedule) {
      applied.push_back(shares);
      appliedSchedule = schedule;
    });
    DutyLogContext context;
    context.BandFlowPercent = kDefaultFlows;
    context.TimePercent = kDefaultShares;
    // A design flow of 67596 cfm is shown with a thousands separator as "67,596 cfm".
    context.DesignFlow = 67596;
    context.FlowUnit = "cfm";
    dialog.Prepare(context);
  }

  template <typename T>
  T* Find(const char* name) {
    // A missing name is recorded as a test failure, but the null pointer is still returned.
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString Shown(const char* label) { return Find<QLabel>(label)->text(); }
  std::string Write(const char* name, const std::string& bytes) {
    const std::string path = folder.Path().string() + "/" + name;
    // The log is written in binary mode so that its CRLF line ends and bytes reach the dialog
    // unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Opens the log and waits until it has been read in the background.
  void Open(const std::string& path) {
    // The spy is attached before OpenLog so that a read that ends quickly is still caught; the
    // wait gives up after ten seconds.
    QSignalSpy read(&dialog, &DutyLogDialog::LogRead);
    dialog.OpenLog(QString::fromStdString(path));
    ASSERT_TRUE(read.wait(10000));
  }
  void ReadAgain() {
    QSignalSpy read(&dialog, &DutyLogDialog::LogRead);
    // ReadLog reads the already opened file again using the current choices.
    dialog.ReadLog();
    ASSERT_TRUE(read.wait(10000));
  }

  test::TempFolder folder;
  DutyLogDialog dialog;
  std::vector<Bands> applied;
  std::optional<OperatingSchedule> appliedSchedule;
};

// Fifteen minutes each at 50 %, 50 %, 80 %, stopped, 100 %; the last row has no interval.
const std::string kWeekStart =
    "Zeit;Durchfluss %\r\n"
    "02.03.2026 06:00;45,5\r\n02.03.2026 06:15;50\r\n02.03.2026 06:30;75,25\r\n"
    "02.03.2026 06:45;0\r\n02.03.2026 07:00;100\r\n02.03.2026 07:15;text\r\n"
    "02.03.2026 07:15;90\r\n";

TEST_F(DutyLogDialogTest, CarriesItsChoicesCountsAndButtons) {
  EXPECT_EQ(dialog.objectName(), "TDUTYLOG");
  EXPECT_EQ(dialog.windowTitle(), "Duty Cycle from Logged Data");
  form_checks::ExpectComponents(dialog, kDutyLog);
  // Before a log is opened, Apply is disabled and the value-kind combo offers four kinds.
  EXPECT_FALSE(Find<QPushButton>("ApplyButton")->isEnabled());
  EXPECT_EQ(Shown("DesignFlow"), "67,596 cfm");
  EXPECT_EQ(Find<QComboBox>("ValueKind")->count(), 4);
}

TEST_F(DutyLogDialogTest, ShowsTheFirstRowsTheFormatAndTheCountsOfALog) {
  Open(Write("week.csv", kWeekStart));
  auto* preview = Find<QTableWidget>("Preview");
  EXPECT_EQ(preview->rowCount(), 7);
  EXPECT_EQ(preview->horizontalHeaderItem(1)->text(), "Durchfluss %");
  EXPECT_EQ(preview->item(0, 1)->text(), "45,5");
  EXPECT_EQ(Shown("DetectedFormat"), "semicolon, decimal comma, header row, UTF-8");
  EXPECT_EQ(Find<QComboBox>("TimeColumn")->currentText(), "Zeit");
  EXPECT_EQ(Find<QComboBox>("TimeColumn")->itemText(0), "(no time stamps)");
  EXPECT_EQ(Find<QComboBox>("ValueColumn")->currentText(), "Durchfluss %");

  // Of seven rows, the "text" row is skipped. The six used rows span 06:00 to 07:15, five
  // 15-minute intervals or 1.25 hours, and the one interval at 0 makes 20 % of the time stopped.
  EXPECT_EQ(Shown("RowsValue"), "7");
  EXPECT_EQ(Shown("UsedValue"), "6");
  EXPECT_EQ(Shown("SkippedValue"), "1");
  EXPECT_EQ(Shown("SkippedLines"), "Line 7: value is not a number");
  EXPECT_EQ(Shown("GapsValue"), "0");
  EXPECT_EQ(Shown("HoursValue"), "1.25");
  EXPECT_EQ(Shown("StoppedShareValue"), "20.0 %");
  // The automatic gap limit is ten times the median 15-minute interval, which is 2.50 hours.
  EXPECT_EQ(Find<QLineEdit>("GapLimit")->text(), "2.50");
  // Running for 80 % of 8760 hours gives 7,008 Hrs/Year.
  EXPECT_EQ(Shown("HoursPerYear"), "7,008 Hrs/Year");
  EXPECT_TRUE(Shown("ReadStatus").isEmpty());
  EXPECT_TRUE(Find<QPushButton>("ApplyButton")->isEnabled());

  auto* histogram = dialog.findChild<DutyLogHistogram*>();
  ASSERT_NE(histogram, nullptr);
  EXPECT_EQ(histogram->Categories().front(), "10");
  // Shares cover running time only. The 45.5 and 50 intervals fall in the 50 % band, two of four
  // intervals or 50; 75.25 falls in 80 % and 100 in 100 %, 25 each. The second series is the
  // prepared default shares.
  EXPECT_EQ(histogram->Bars(0), (QList<qreal>{0, 0, 0, 0, 50, 0, 0, 25, 0, 25}));
  EXPECT_EQ(histogram->Bars(1), (QList<qreal>{0, 0, 5, 16, 23, 23, 21, 9, 3, 0}));
}

TEST_F(DutyLogDialogTest, ApplyHandsOverTheSharesAndOnRequestTheOperatingSchedule) {
  Open(Write("week.csv", kWeekStart));
  Find<QPushButton>("ApplyButton")->click();
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0], (Bands{0, 0, 0, 0, 50, 0, 0, 25, 0, 25}));
  // Apply without SetHours passes no schedule and accepts the dialog.
  EXPECT_FALSE(appliedSchedule);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // With SetHours checked, a second Apply passes a schedule within 0.5 % of 7008 hours, spread
  // over 52 weeks.
  Find<QCheckBox>("SetHours")->setChecked(true);
  Find<QPushButton>("ApplyButton")->click();
  ASSERT_TRUE(appliedSchedule);
  // 80 % of the covered time running: 7008 h a year, as near as the three fields allow.
  EXPECT_NEAR(ScheduleHours(*appliedSchedule), 7008, 7008 * 0.005);
  EXPECT_EQ(appliedSchedule->WeeksPerYear, 52);
}

TEST_F(DutyLogDialogTest, TheChoicesChangeHowTheLogIsRead) {
  Open(Write("week.csv", kWeekStart));
  // Read as percent of full speed without time stamps: every sample counts once.
  Find<QComboBox>("TimeColumn")->setCurrentIndex(0);
  Find<QComboBox>("ValueKind")->setCurrentIndex(2);
  ReadAgain();
  // With no time stamps, each of the five running samples counts as 20 %: two fall in the 50 %
  // band and one each in 80, 90 and 100 %. The gap count is blank and the automatic gap check is
  // disabled.
  EXPECT_EQ(dialog.Result()->Result.TimePercent, (Bands{0, 0, 0, 0, 40, 0, 0, 20, 20, 20}));
  EXPECT_TRUE(Shown("GapsValue").isEmpty());
  EXPECT_FALSE(Find<QCheckBox>("GapAutomatic")->isEnabled());

  // Drive frequency against 100 Hz: 45.5 and 50 Hz are half speed, 75.25 Hz 80 %.
  Find<QComboBox>("ValueKind")->setCurrentIndex(3);
  // Against 100 Hz the values read as percent of speed. A stopped level of 46 makes 45.5 count as
  // stopped, leaving four running samples at 25 % each in 50, 80, 90 and 100.
  Find<QLineEdit>("BaseFrequency")->setText("100");
  Find<QLineEdit>("StoppedLevel")->setText("46");
  ReadAgain();
  EXPECT_EQ(dialog.Result()->Result.TimePercent, (Bands{0, 0, 0, 0, 25, 0, 0, 25, 25, 25}));
  EXPECT_EQ(Shown("StoppedUnit"), "Hz");

  // A delimiter that splits nothing leaves one column and no numbers.
  Find<QComboBox>("DelimiterChoice")->setCurrentIndex(1);
  Find<QLineEdit>("StoppedLevel")->setText("x");
  QSignalSpy read(&dialog, &DutyLogDialog::LogRead);
  // The status is read right after ReadLog without waiting, so the bad stopped level is reported
  // at once and Apply turns off.
  dialog.ReadLog();
  EXPECT_EQ(Shown("ReadStatus"), "Please enter a number.");
  EXPECT_FALSE(Find<QPushButton>("ApplyButton")->isEnabled());
}

TEST_F(DutyLogDialogTest, BadLogsAreNamedAndCannotBeApplied) {
  const struct {
    const char* name;
    std::string bytes;
    const char* status;
  } cases[] = {
      {"empty.csv", "", "The log holds no rows."},
      {"text.csv", "time,flow\nnoon,high\n",
       "No column of numbers was found: choose the value column."},
      {"stopped.csv", "0\n0\n", "The log shows no running time to divide into the duty bands."},
  };
  // Each bad log still ends in LogRead, with a status naming the problem and Apply off. The
  // all-zero log has no running time, and a missing file gives a status that starts with the
  // cannot-be-read text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(Write(c.name, c.bytes));
    EXPECT_EQ(Shown("ReadStatus"), c.status);
    EXPECT_FALSE(Find<QPushButton>("ApplyButton")->isEnabled());
  }
  Open(folder.Path().string() + "/missing.csv");
  EXPECT_TRUE(Shown("ReadStatus").startsWith("The log cannot be read: "));
  // Clicking the disabled Apply reaches no callback.
  Find<QPushButton>("ApplyButton")->click();
  EXPECT_TRUE(applied.empty());
}

TEST_F(DutyLogDialogTest, ALongLogIsReadInTheBackgroundWithProgress) {
  std::string bytes = "flow\n";
  // The file holds 200000 rows with values from 30.5 to 99.5; for example, row 75 gives 35.5. This
  // is long enough that the read is still running right after OpenLog.
  for (int row = 0; row < 200000; ++row) bytes += std::to_string(30 + row % 70) + ".5\n";
  QSignalSpy read(&dialog, &DutyLogDialog::LogRead);
  dialog.OpenLog(QString::fromStdString(Write("long.csv", bytes)));
  // While the read runs, the progress bar shows and Apply is off. Both change once LogRead
  // arrives, with all 200000 rows counted.
  EXPECT_TRUE(dialog.Reading());
  EXPECT_TRUE(Find<QProgressBar>("ReadProgress")->isVisibleTo(&dialog));
  EXPECT_FALSE(Find<QPushButton>("ApplyButton")->isEnabled());
  ASSERT_TRUE(read.wait(20000));
  EXPECT_FALSE(dialog.Reading());
  EXPECT_FALSE(Find<QProgressBar>("ReadProgress")->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.Result()->Result.Counts.Rows, 200000);
  EXPECT_TRUE(Find<QPushButton>("ApplyButton")->isEnabled());
}

TEST_F(DutyLogDialogTest, TheHelpButtonAndF1AskForHelp) {
  // The button and F1 each emit helpRequested once. F1 needs the dialog shown and active to
  // receive the key.
  QSignalSpy help(&dialog, &DutyLogDialog::helpRequested);
  Find<QPushButton>("HelpButton")->click();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QTest::keyClick(&dialog, Qt::Key_F1);
  EXPECT_EQ(help.count(), 2);
}

TEST_F(DutyLogDialogTest, EveryButtonHasItsOwnAccessKeyInBothLanguages) {
  // English is the dialog's own language; German comes from its table.
  for (const int column : {kEnglishColumn, kGermanColumn}) {
    if (column == kGermanColumn) {
      ASSERT_TRUE(ApplyLanguage(dialog, column));
    }
    QSet<QKeySequence> keys;
    // Buttons without an access key are skipped. Keys are gathered per language, and each language
    // must have at least four distinct ones.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      const QKeySequence key = QKeySequence::mnemonic(button->text());
      if (key.isEmpty()) continue;
      EXPECT_FALSE(keys.contains(key)) << column << " " << button->text().toStdString();
      keys.insert(key);
    }
    EXPECT_GE(keys.size(), 4) << column;
  }
}

TEST_F(DutyLogDialogTest, SpeaksGerman) {
  // The German texts include ones produced during the read, such as the skipped-line note and the
  // detected format.
  ASSERT_TRUE(ApplyLanguage(dialog, kGermanColumn));
  Open(Write("week.csv", kWeekStart));
  EXPECT_EQ(dialog.windowTitle(), "Arbeitszyklus aus Messdaten");
  EXPECT_EQ(Find<QPushButton>("ApplyButton")->text(), "&Übernehmen");
  EXPECT_EQ(Find<QComboBox>("ValueKind")->itemText(0), "Prozent des Auslegungsvolumenstroms");
  EXPECT_EQ(Find<QComboBox>("ValueKind")->itemText(3), "FU-Ausgangsfrequenz");
  EXPECT_EQ(Find<QPushButton>("HelpButton")->text(), "&Hilfe");
  EXPECT_EQ(Find<QPushButton>("FileButton")->text(), QString::fromUtf8("Aus&wählen..."));
  EXPECT_EQ(Find<QComboBox>("TimeColumn")->itemText(0), "(ohne Zeitstempel)");
  EXPECT_EQ(Shown("SkippedLines"), "Zeile 7: Wert ist keine Zahl");
  EXPECT_EQ(Shown("DetectedFormat"), "Semikolon, Dezimalkomma, Kopfzeile, UTF-8");
}

TEST_F(DutyLogDialogTest, FitsInGermanWithALogShown) {
  ASSERT_TRUE(ApplyLanguage(dialog, kGermanColumn));
  // The German texts together with a shown log give the widest contents before the layout is
  // checked.
  Open(Write("week.csv", kWeekStart));
  // The smallest screen the program is laid out for.
  form_checks::ExpectTidyLayout(dialog, QSize(1024, 700));
}

}  // namespace
}  // namespace kavro
