/*
 * Owns the single shared AnalysisState and the routines that start it, reset it and clear it at
 * exit. InitialiseAnalysisState replaces the whole state, then sets the directories and
 * separators. ApplyNumberFormat either fixes the separator pair or defers to
 * ApplyLocaleSeparators. ResetForNewAnalysis switches between fan and pump analyses without
 * touching the environment fields.
 */
#include "model/analysis_state.h"

#include "model/parameter_tables.h"

namespace kavro {

AnalysisState& GlobalAnalysisState() {
  // A function-local static, constructed on first call.
  static AnalysisState state;
  return state;
}

std::string WithoutTrailingSeparator(std::string path) {
  // Only one separator is removed: "dir//" becomes "dir/".
  if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

void InitialiseAnalysisState(AnalysisState& state, const StartupEnvironment& environment,
                             LocaleProvider& locale) {
  // Every member returns to its default first, so the directories and separators must be set after
  // this line.
  state = AnalysisState{};
  state.ProgramDir = WithoutTrailingSeparator(environment.ExecutableDir);
  state.TempDir = WithoutTrailingSeparator(environment.SystemTempDir);
  ApplyLocaleSeparators(state, locale);
}

void ApplyLocaleSeparators(AnalysisState& state, LocaleProvider& locale) {
  const std::optional<NumberSeparators> read = locale.ReadSeparators();
  if (!read) return;
  // When the decimal and grouping characters are equal, the default pair is also pushed to the
  // process, so that other formatting uses the same characters.
  if (read->DecimalSeparator == read->ThousandSeparator) {
    state.Separators = NumberSeparators{};
    locale.SetProcessSeparators(state.Separators);
    return;
  }
  state.Separators = *read;
}

void ApplyNumberFormat(AnalysisState& state, int numberFormat, LocaleProvider& locale) {
  state.NumberFormat = numberFormat;
  switch (numberFormat) {
    case 1: state.Separators = NumberSeparators{".", ","}; break;
    case 2: state.Separators = NumberSeparators{",", "."}; break;
    // Any number other than 1 or 2, not only 0, follows the locale.
    default: ApplyLocaleSeparators(state, locale); break;
  }
}

void ResetForNewAnalysis(AnalysisState& state, Application application,
                         const std::string& projectName) {
  state.AnalysisModified = false;
  state.CurrentFileName.clear();
  state.FanAnalysisActive = application == Application::Fan;
  state.PumpAnalysisActive = application == Application::Pump;
  state.ProjectName = projectName;
  BuildParameterList(state, false);
  // Every remembered design-point slot gets -1, and the point is flagged as changed.
  state.Curve.DesignPointMemory = {-1.0, -1.0, -1.0, -1.0};
  state.Curve.DesignPointChanged = true;
  state.AdvancedModeUsed = false;
  // Any application other than Fan gives kind 2 and "PUMP".
  state.ApplicationKind = application == Application::Fan ? 1 : 2;
  state.ApplicationType = application == Application::Fan ? "FAN" : "PUMP";
}

void FinaliseAnalysisState(AnalysisState& state) {
  // Only texts are cleared; numbers and flags keep their values.
  state.ProgramDir.clear();
  state.TempDir.clear();
  state.CurrentFileName.clear();
  state.ProjectName.clear();
  state.CommandLineFile.clear();
  for (auto& line : state.CustomerInfoLines) line.clear();
  for (auto& text : state.CostItemTexts) text.clear();
  for (auto& file : state.Options.RecentFiles) file.clear();
}

}  // namespace kavro
