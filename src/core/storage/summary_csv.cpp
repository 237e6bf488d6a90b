/*
 * Builds the summary CSV lines: a header from kColumns, one row per analysis, and a row for a file
 * that failed. Every line goes through Line, which quotes each field through CsvField, joins the
 * fields with commas and ends with CR LF. Numbers use the shortest round-trip form, independent of
 * any locale.
 */
#include "storage/summary_csv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/baselines.h"
#include "model/analysis_state.h"
#include "model/units.h"

namespace kavro {

namespace {

// clang-format off
constexpr const char* kColumns[] = {
    "file",        "application",         "method",     "power_unit",
    "currency",    "drive_kwh",           "comparison_kwh", "saved_kwh",
    "energy_cost_savings", "annual_cost_savings", "simple_payback_years", "co2_saved_kg",
    "error"};
// clang-format on

std::string Number(std::optional<double> value) {
  // A missing or non-finite value gives an empty field.
  if (!value || !std::isfinite(*value)) return {};
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value);
  return std::string(buffer.data(), result.ptr);
}

std::string Line(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += ',';
    line += CsvField(field);
  }
  return line + "\r\n";
}

}  // namespace

std::string CsvField(const std::string& text) {
  // Text without a comma, quote or line break is left bare. Otherwise it is wrapped in quotes and
  // each quote is doubled, so 5" pipe becomes "5"" pipe".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string SummaryCsvHeader() {
  // The column names hold none of the quoted characters, so they are written bare.
  return Line(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
}

std::string SummaryCsvRow(const std::string& file, const AnalysisState& state,
                          const std::string& method) {
  const CostResults& money = state.Money;
  const double drive = state.Tables.Drive.AnnualEnergy;
  // Negative when the drive uses more energy than the comparison.
  const double saved = money.ComparisonKWh - drive;
  const std::string payback =
      money.SimplePayback >= kNeverPaysBack ? std::string() : Number(money.SimplePayback);
  // The fields follow kColumns one for one; the final error field is empty for a successful row.
  return Line({file, state.PumpAnalysisActive ? "PUMP" : "FAN", method,
               std::string(PowerUnitRow(state.Units).SetupCaption),
               state.Units.CurrencySymbol.str(), Number(drive), Number(money.ComparisonKWh),
               Number(saved), Number(money.EnergyCostSavings), Number(money.AnnualCostSavings),
               payback, Number(Co2Kg(saved, state.Options.Co2FactorKgPerKWh)), ""});
}

std::string SummaryCsvFailure(const std::string& file, const std::string& error) {
  // Every field is empty except the file name and the error, and the row has the header's column
  // count.
  std::vector<std::string> fields(std::size(kColumns));
  fields.front() = file;
  fields.back() = error;
  return Line(fields);
}

}  // namespace kavro
