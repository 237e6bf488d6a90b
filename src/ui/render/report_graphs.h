#pragma once

#include <string>

namespace kavro {

class ChartModel;

// Writes the report's chart pictures "001.BMP" … "006.BMP" into `tempDir`, each chart of the
// model on white at the report's picture size. The first failure ends the sequence: later files
// keep an earlier run's.
void SaveReportGraphs(const ChartModel& charts, const std::string& tempDir);

}  // namespace kavro
