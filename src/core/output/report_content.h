#pragma once

#include <array>
#include <string>

namespace kavro {

struct AnalysisState;
class FormTexts;
struct ReportTemplate;
struct ReportTemplateObject;
class TranslationTable;

inline constexpr int kReportGraphCount = 5;

// Fills or hides one report object from what the wizard shows now, and decides which pages of
// `report` are printed. Objects it does not know keep their template content. Reads the wizard,
// the program options and the state; changes nothing outside the report.
void EnergyReportBeforePrint(ReportTemplateObject& object, ReportTemplate& report,
                             const AnalysisState& state, const FormTexts& form);

// EnergyReportBeforePrint for every object of every page, in page order; then the CO2 lines of
// the savings box and the page of every control method, whose paybacks are worded by `messages`
// (the main window's table in the report's language).
void FillEnergyReport(ReportTemplate& report, const AnalysisState& state, const FormTexts& form,
                      const TranslationTable& messages);

// The customer lines of the report's address block, each ended by "\r".
std::string CustomerBlock(const FormTexts& form);

// The chart picture names of the checked graphs G1..G5, in slot order; empty slots are "".
std::array<std::string, kReportGraphCount> GraphSlots(const FormTexts& form);

}  // namespace kavro
