// A save that fails, however it fails, says so, keeps the old file and the analysis marked as
// changed, and cancels the action that asked for it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "support/main_window_fixture.h"

namespace kavro {
namespace {

constexpr char kFileError[] = "FILE ERROR !";
constexpr char kOldBytes[] = "the analysis saved before\r\n";

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file may not grow past a few bytes while it lives: a full disk, as the program sees it.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old_;
    tight.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

struct SaveFailuresTest : MainWindowTest {
  QString saveAs;
  QString openPath;
  int openDialogs = 0;

  void OpenTypedAnalysis() {
    dialogs.SaveFile = [this](QWidget*, const QString&, const QString&) { return saveAs; };
    dialogs.OpenFile = [this](QWidget*, const QString&, const QString&) {
      ++openDialogs;
      return openPath;
    };
    Open();
    StartFanAnalysis();
    TypeFanSystemData();
  }
  // Saves the analysis at `path` whole, then makes a change to save.
  void SaveThenChange(const QString& path) {
    saveAs = path;
    ASSERT_TRUE(window->SaveAsClick());
    Type("A104", "0.12");
    ASSERT_TRUE(state->AnalysisModified);
    feedback.messages.clear();
  }
  bool ShowedFileError() const {
    for (const auto& [text, kind] : feedback.messages) {
      if (text == kFileError) return true;
    }
    return false;
  }
};

TEST_F(SaveFailuresTest, AFullDiskKeepsTheOldFileByteForByteAndTheChange) {
  OpenTypedAnalysis();
  const QString path = folder.filePath("plant.SVX");
  SaveThenChange(path);
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(kOldBytes);
  old.close();
  bool saved = true;
  {
    const FullDisk full;
    saved = window->SaveFileClick();
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(ShowedFileError());
  EXPECT_EQ(Bytes(path), QByteArray(kOldBytes));
  EXPECT_TRUE(state->AnalysisModified);
  EXPECT_EQ(QDir(folder.path()).entryList({"plant*"}, QDir::Files), QStringList{"plant.SVX"});
}

TEST_F(SaveFailuresTest, AFolderInTheFilesPlaceIsAFailureNotASuccess) {
  OpenTypedAnalysis();
  ASSERT_TRUE(QDir(folder.path()).mkdir("plant.SVX"));
  saveAs = folder.filePath("plant.SVX");
  feedback.answers = {Answer::Yes};  // replace it
  EXPECT_FALSE(window->SaveAsClick());
  EXPECT_TRUE(ShowedFileError());
  EXPECT_TRUE(QFileInfo(saveAs).isDir());
  EXPECT_TRUE(state->AnalysisModified);
  EXPECT_TRUE(state->CurrentFileName.empty());
}

// "Save first?" answered Yes, and the save fails: every action that asked is cancelled.
TEST_F(SaveFailuresTest, AFailedSaveCancelsTheActionThatAskedForIt) {
  OpenTypedAnalysis();
  const QString path = folder.filePath("plant.SVX");
  SaveThenChange(path);
  openPath = QString::fromStdString(std::string(KAVRO_EXAMPLES_DIR) + "/chilled-water-pump-us.SVX");
  const std::string typedCost = form().Text("A104");
  const FullDisk full;

  feedback.answers = {Answer::Yes};
  window->OpenFileClick();
  EXPECT_EQ(openDialogs, 0);
  feedback.answers = {Answer::Yes};
  window->PumpAnalysisClick();
  feedback.answers = {Answer::Yes};
  window->CloseStep1Click();
  feedback.answers = {Answer::Yes};
  EXPECT_FALSE(window->close());

  EXPECT_TRUE(state->FanAnalysisActive);
  EXPECT_EQ(form().Text("A104"), typedCost);
  EXPECT_TRUE(state->AnalysisModified);
  EXPECT_EQ(feedback.Keys(),
            (std::vector<std::string>{"IDS_39", kFileError, "IDS_51", kFileError, "IDS_21",
                                      kFileError, "IDS_21", kFileError}));
}

// An analysis that cannot be saved yet is only given up when the user says so.
TEST_F(SaveFailuresTest, OpeningOverAnIncompleteAnalysisAsksToDiscardIt) {
  dialogs.OpenFile = [this](QWidget*, const QString&, const QString&) {
    ++openDialogs;
    return QString();  // then cancelled
  };
  Open();
  StartFanAnalysis();
  calcPanel()->setCurrentIndex(1);
  Type("A105", "60");
  ASSERT_TRUE(state->AnalysisModified);
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    feedback.messages.clear();
    feedback.answers = {answer};
    window->OpenFileClick();
    EXPECT_EQ(feedback.Keys(), (std::vector<std::string>{"IDS_105"}));
    EXPECT_EQ(openDialogs, answer == Answer::Yes ? 1 : 0);
    EXPECT_TRUE(state->FanAnalysisActive);
    EXPECT_EQ(form().Text("A105"), "60.0");
  }
}

}  // namespace
}  // namespace kavro
