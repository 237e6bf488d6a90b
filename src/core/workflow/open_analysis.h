#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/units.h"

namespace kavro {

struct AnalysisWindow;
class TranslationTable;

// What opening an analysis asks of the window beyond its components.
class AnalysisFileView {
 public:
  virtual ~AnalysisFileView() = default;
  // Chart, axis and series titles of the application (ApplyFanChartWording,
  // ApplyPumpChartWording).
  virtual void ApplyChartWording(Application application) = 0;
  // The analysis face at step 1, with the caption of the project.
  virtual void ShowStep1() = 0;
};

// A real analysis is a few kilobytes; anything past this is no analysis file.
inline constexpr std::size_t kLargestAnalysisFile = 4 * 1024 * 1024;

enum class OpenResult {
  Opened,
  Missing,         // "File does not exist!" has been shown
  Unreadable,      // "FILE ERROR !" has been shown (also for a file far too large)
  Refused,         // the file lacks a required section, or the user stopped at its first read
  NotApplication,  // neither a fan nor a pump analysis: nothing was changed
  Aborted,         // the user stopped while the values were applied; earlier values stay
};

// Opens the analysis file at `path` (command line, "Reopen" items, and the open dialog after
// its save prompt): checks that it exists, reads it and hands its bytes to OpenAnalysisBytes.
OpenResult OpenAnalysisFile(AnalysisWindow& w, const std::string& path,
                            const TranslationTable& fileMessages, AnalysisFileView& view);

// Replaces the open analysis by the one in `bytes`: units, parameter values, selections and
// texts, the current file name `path`, results recalculated, step 1 shown, nothing modified.
// The advanced curve entries stay as the file holds them: the design point is remembered as
// read, so neither the recalculation nor leaving an unchanged step-2 field rebuilds them.
// A file refused at its first read leaves the open analysis as it was.
OpenResult OpenAnalysisBytes(AnalysisWindow& w, std::string_view bytes, const std::string& path,
                             const TranslationTable& fileMessages, AnalysisFileView& view);

}  // namespace kavro
