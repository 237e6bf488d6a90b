// Typed data of an analysis that cannot be saved yet are only given up when the user says so.
#include <gtest/gtest.h>

#include <functional>

#include "support/main_window_fixture.h"

namespace kavro {
namespace {

// One way of leaving an open analysis; its name becomes the test case's name.
struct Leaving {
  const char* name;
  // Runs the leaving action against the fixture that holds the open window.
  std::function<void(MainWindowTest&)> command;
  bool typeSystemData;  // an incomplete step 2, else only step 1 typed
};

// Runs the single test below once for each Leaving case.
class UnsavedInput : public MainWindowTest, public testing::WithParamInterface<Leaving> {};

TEST_P(UnsavedInput, AsksBeforeDiscardingAndNoKeepsEverything) {
  const Leaving& c = GetParam();
  // The open-file dialog answers with an empty name, so OpenAnotherFile cannot load a file through
  // it.
  dialogs.OpenFile = [](QWidget*, const QString&, const QString&) { return QString(); };
  Open();
  StartFanAnalysis();
  Type("QNUM1", "North Wing");
  if (c.typeSystemData) {
    // Moves to step 2 so that a value can be typed there.
    calcPanel()->setCurrentIndex(1);
    Type("A105", "60");
  }
  // The question is only asked for a modified analysis, so the test stops here if typing did not
  // mark it.
  ASSERT_TRUE(state->AnalysisModified);
  // Clears earlier messages so that only what the leaving action shows is counted.
  feedback.messages.clear();
  // The one queued answer refuses to discard, so nothing may change afterwards.
  feedback.answers = {Answer::No};
  c.command(*this);
  // Exactly one message, IDS_105, is shown.
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_105"});
  // The analysis, its typed text and its calculation panel are all still there after the No.
  EXPECT_TRUE(state->FanAnalysisActive);
  EXPECT_EQ(form().Text("QNUM1"), "North Wing");
  EXPECT_TRUE(form().IsVisible("CalcPanel"));
}

// For Exit, close() returning false shows that the window refused to close.
INSTANTIATE_TEST_SUITE_P(
    , UnsavedInput,
    testing::Values(
        Leaving{"CloseOnStepOne", [](MainWindowTest& t) { t.Click("CloseStep0"); }, false},
        Leaving{"CloseOnStepTwo", [](MainWindowTest& t) { t.Click("CloseStep1"); }, true},
        Leaving{"NewAnalysis", [](MainWindowTest& t) { t.window->NewApp(); }, false},
        Leaving{"OpenAnotherFile", [](MainWindowTest& t) { t.window->OpenFileClick(); }, true},
        Leaving{"Exit", [](MainWindowTest& t) { EXPECT_FALSE(t.window->close()); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With Yes as the answer, the same question leads to the analysis being closed.
TEST_F(MainWindowTest, YesToDiscardClosesTheAnalysis) {
  Open();
  StartFanAnalysis();
  Type("QNUM1", "North Wing");
  feedback.messages.clear();
  feedback.answers = {Answer::Yes};
  Click("CloseStep0");
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{"IDS_105"});
  EXPECT_FALSE(state->AnalysisActive());
}

// No typing means no modification, so closing shows no message at all.
TEST_F(MainWindowTest, AnUntouchedAnalysisClosesWithoutAQuestion) {
  Open();
  StartFanAnalysis();
  feedback.messages.clear();
  Click("CloseStep0");
  EXPECT_EQ(feedback.Keys(), std::vector<std::string>{});
  EXPECT_FALSE(state->AnalysisActive());
}

}  // namespace
}  // namespace kavro
