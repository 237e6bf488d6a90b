// Opens arbitrary bytes as an analysis file in a typed-in fan analysis: reading, applying the
// values and recalculating must never crash, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "calc/performance_curves.h"
#include "i18n/translation_table.h"
#include "input/field_binding.h"
#include "model/analysis_state.h"
#include "model/form_texts.h"
#include "model/parameter_tables.h"
#include "workflow/analysis_window.h"
#include "workflow/open_analysis.h"

namespace {

using namespace kavro;

// Answers every question with its first button, so that loading goes on to the end.
class ContinuingFeedback : public Feedback {
 public:
  void ShowMessage(std::string_view, MessageKind) override {}
  Answer Ask(std::string_view, MessageKind, Buttons buttons) override {
    // Ok and OkCancel questions are answered Ok, and every other button set is answered Yes, so no
    // question can stop the file from being read to the end.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
  }
  void Beep() override {}
};

// Serves as both views that the window and the open step report to, and each override does
// nothing, so a run needs no widgets or drawing.
class NoView : public RecalculationView, public AnalysisFileView {
 public:
  void DrawCurves(const PerformanceCurveLines&, const ControlCurveLines&) override {}
  void ShowSystemDataStep() override {}
  void ShowPage(int) override {}
  void NoteField(std::string_view, const std::string&) override {}
  void DrawAttention(std::string_view) override {}
  void ApplyChartWording(Application) override {}
  void ShowStep1() override {}
};

// Reads the whole file as raw bytes into one string before parsing. A file that cannot be opened
// leaves the string empty.
TranslationTable LoadTable(const char* name) {
  std::ifstream in(std::string(KAVRO_RESOURCE_DIR) + "/i18n/" + name, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return TranslationTable::Parse(content.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Function-local statics load each table once per process rather than once per input, so each
  // run pays only for the analysis.
  static const TranslationTable mainMessages = LoadTable("TFANFORM.lng");
  static const TranslationTable fileMessages = LoadTable("TTranslation_Form.lng");
  // Every input starts from a fresh state, so values applied from one input cannot carry into the
  // next.
  auto state = std::make_unique<AnalysisState>();
  state->MainWindowReady = true;
  BuildParameterList(*state, true);
  ResetForNewAnalysis(*state, Application::Fan, "Fuzz");
  FormTextMap form;
  set_fields(*state, form, FieldMode::Defaults);
  form.SetChecked("S1", true);
  ContinuingFeedback feedback;
  NoView view;
  AnalysisWindow window{*state, form, feedback, mainMessages, view};
  // A view over the fuzzer's bytes with no copy and no terminating zero. It may be empty when size
  // is zero.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Any outcome of opening counts as a pass. Only a crash or a sanitizer report fails the input.
  OpenAnalysisBytes(window, bytes, "fuzz.SVX", fileMessages, view);
  return 0;
}
