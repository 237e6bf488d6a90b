#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calc/performance_curves.h"
#include "input/performance_curve_build.h"
#include "support/analysis_fixtures.h"
#include "support/main_window_messages.h"
#include "support/recording_feedback.h"
#include "workflow/analysis_window.h"

namespace kavro::test {

// Records what the logic asks of the charts and the wizard's pages.
class RecordingView : public RecalculationView {
 public:
  void DrawCurves(const PerformanceCurveLines& curve, const ControlCurveLines&) override {
    ++draws;
    lastCurvePoints = curve.PercentCurve.size();
  }
  void ShowSystemDataStep() override { ++returnsToSystemData; }
  void ShowPage(int index) override { pages.push_back(index); }
  void NoteField(std::string_view field, const std::string& text) override {
    notes.emplace_back(field, text);
  }
  void DrawAttention(std::string_view field) override { attention.emplace_back(field); }
  int draws = 0;
  std::size_t lastCurvePoints = 0;
  int returnsToSystemData = 0;
  std::vector<int> pages;
  std::vector<std::pair<std::string, std::string>> notes;  // field, text
  std::vector<std::string> attention;
};

// A typed-in analysis (see AnalysisFixture) with recording feedback and view, ready for the
// window's handlers.
struct AnalysisWindowFixture : AnalysisFixture {
  explicit AnalysisWindowFixture(Application application) : AnalysisFixture(application) {
    state->MainWindowReady = true;
  }
  RecordingFeedback feedback;
  RecordingView view;
  AnalysisWindow window{*state, form, feedback, MainWindowMessages(), view};
};

// A fan analysis calculated once with its design point seen, as after the user typed the
// design data and moved on: nothing modified, no chart drawn yet.
struct CalculatedFan : AnalysisWindowFixture {
  CalculatedFan() : AnalysisWindowFixture(Application::Fan) {
    UpdateDesignPointMemory(*state, form);
    window.Recalculate();
    state->AnalysisModified = false;
    view.draws = 0;
  }
};

}  // namespace kavro::test
