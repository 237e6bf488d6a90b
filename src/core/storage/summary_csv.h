#pragma once

#include <string>

namespace kavro {

struct AnalysisState;

// The --summary command's CSV: RFC 4180 quoting, UTF-8, "." decimal point, no grouping, one
// row per analysis after the header row. Lines end with CR LF.
std::string SummaryCsvHeader();

// The row of an analysis moved to the savings step: application, checked method `method`
// (R1..R5), units, energies, savings, payback (empty when the drive never pays back) and the
// CO2 saved (empty when the factor hides CO2).
std::string SummaryCsvRow(const std::string& file, const AnalysisState& state,
                          const std::string& method);

// The row of a file that failed: every number empty, `error` the message.
std::string SummaryCsvFailure(const std::string& file, const std::string& error);

// One field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);

}  // namespace kavro
