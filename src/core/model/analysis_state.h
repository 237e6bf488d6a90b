#pragma once

#include <array>
#include <string>

#include "model/calculation_results.h"
#include "model/fixed_text.h"
#include "model/number_separators.h"
#include "model/parameter_list.h"
#include "model/performance_curve.h"
#include "model/units.h"

namespace kavro {

// Two-speed motor values; efficiencies and time shares in percent.
struct TwoSpeedValues {
  double HighSpeedMotorEfficiency = 90.0;
  double LowSpeedMotorEfficiency = 60.0;
  double TimeAtFullSpeed = 80.0;
  double TimeAtReducedSpeed = 20.0;
  double TimeStopped = 0.0;
  int FullSpeedFlowPercent = 100;  // never changed
  int LowSpeedFlowPercent = 58;
  int LowSpeedFlowPercentEstimate = 59;
  bool LowSpeedNoFlow = false;  // the low speed cannot lift the static head, or its solution failed
};

inline constexpr int kRecentFileCount = 4;
inline constexpr int kReportOptionCount = 7;
// Indices of the switches L1..L7 in StoredOptions::ReportOptions.
enum ReportOption : int {
  kCustomerBlockOption,   // L1
  kShowTitleOption,       // L2
  kCustomLogoOption,      // L3
  kRoundPricesOption,     // L4, kept but not offered: amounts are whole units already
  kQuoteFollowUpOption,   // L5, kept but not offered: there are no quotes to follow up
  kWelcomeMessageOption,  // L6
  kLetterheadOption,      // L7
};
// About the recent grid averages of the US and of Germany.
inline constexpr double kDefaultCo2Factor = 0.37;
inline constexpr double kMostCo2Factor = 2.0;  // beyond the dirtiest coal plant

// Options kept between runs; the values here are those before the stored options are read.
struct StoredOptions {
  std::array<std::string, kRecentFileCount> RecentFiles;  // newest first
  // Report switches L1..L7 (index 0 is L1).
  std::array<bool, kReportOptionCount> ReportOptions{true, true, false, false, false, true, false};
  bool ShowIntroScreen = true;
  bool ShowUnitsOverview = true;
  bool ShowExportSelection = false;    // LE1
  bool ShowPreviewThumbnails = false;  // RE1
  bool UseOutlook = false;
  bool FirstRun = true;
  std::string PreparedBy;   // lines separated by line breaks
  std::string CompanyInfo;  // lines separated by line breaks
  std::string LogoFile;
  std::string CustomCurrency = "-";  // as typed; the symbol uses its first 4 characters
  // kg of CO2 per kWh of electricity; 0 hides every CO2 figure.
  double Co2FactorKgPerKWh = kDefaultCo2Factor;
  bool ShowAllMethodsPage = false;  // LAM: the report page of every baseline against the drive
  bool ShowCo2InSavingsBox = true;  // LCO2: CO2 lines in the report's savings box
};

inline constexpr int kCustomerInfoLineCount = 20;
inline constexpr int kCostItemTextCount = 10;
inline constexpr std::string_view kFileMagic = "NORLIND ENERGY FILE";
// The two-speed motor of a new analysis and of files that do not name one: 4 pole/8 pole.
inline constexpr int kDefaultTwoSpeedMotor = 2;

// The one shared store of the program. Numeric inputs are not here: they live in the texts of
// their fields and in the ParameterList.
struct AnalysisState {
  // Program environment.
  std::string ProgramDir;
  std::string TempDir;
  std::string HelpFileBase = "ZOMRA32E";
  NumberSeparators Separators;
  int NumberFormat = 0;   // 0 = locale, 1 = "." and ",", 2 = "," and "."
  int LanguageIndex = 0;  // 0 = English, 1 = German

  // Identity and status of the open analysis.
  std::string ApplicationType = "FAN";
  bool FanAnalysisActive = false;
  bool PumpAnalysisActive = false;
  int ApplicationKind = 0;  // 1 = fan, 2 = pump
  bool AnalysisModified = false;
  std::string CurrentFileName;
  std::string ProjectName;
  std::string CommandLineFile;
  bool CommandLineFilePresent = false;
  bool MainWindowReady = false;
  bool StepChangeInProgress = false;
  bool CalculationFailed = false;
  // The advanced curve panel was opened: leaving a step-2 field keeps its entries unless the
  // design point changed.
  bool AdvancedModeUsed = false;

  UnitSelection Units;

  ParameterTable ParameterList;
  ParameterTable StagingParameterList;
  int ParameterCount = 0;

  FixedText<19> FileMagic = kFileMagic;

  // Free-text blocks of the analysis file (index 0 is line 1).
  std::array<FixedText<80>, kCustomerInfoLineCount> CustomerInfoLines;
  std::array<FixedText<80>, kCostItemTextCount> CostItemTexts;

  // Values read from an analysis file before they are applied.
  int FileApplicationCode = 0;  // 1 = FAN, 2 = PUMP, 3 = COOLING TOWER
  int FileControlMethod = 0;    // 1..5: R1..R5
  int FileSystemDataSelection = 0;
  bool FileHasSystemDataSelection = false;
  bool FileHorizontalCurve = false;
  int FileFlowLock = 0;  // 0 = LOCKA149, 1 = LOCKA144
  int FilePressureUnit = 0;
  int FileFlowUnit = 0;
  int FileCurrency = 0;
  int FilePowerUnit = 0;
  FixedText<4> FileCurrencySymbol;
  int FileTwoSpeedMotor = kDefaultTwoSpeedMotor;  // 1..3: SELECTION_MTR_01..03, 0 = none
  bool ApplyingFile = false;

  PerformanceCurve Curve;
  TwoSpeedValues TwoSpeed;
  StoredOptions Options;

  // Results of the last calculation.
  DutyCycle Duty;
  MethodInputs Inputs;
  MethodTables Tables;
  CostResults Money;

  bool AnalysisActive() const { return FanAnalysisActive || PumpAnalysisActive; }
};

// The process-wide instance, created before any window and living until exit.
AnalysisState& GlobalAnalysisState();

// What start-up learns from the platform.
struct StartupEnvironment {
  std::string ExecutableDir;  // directory of the running program
  std::string SystemTempDir;  // scratch directory for report export
};

// Sets every member to its start-up default, then reads the locale's separators.
void InitialiseAnalysisState(AnalysisState& state, const StartupEnvironment& environment,
                             LocaleProvider& locale);

// Takes the separators of the user's locale; a locale that cannot be read keeps the current
// ones, and equal decimal and grouping characters give "." and "," everywhere.
void ApplyLocaleSeparators(AnalysisState& state, LocaleProvider& locale);

// Applies a stored number notation: 0 follows the locale, 1 is "." and ",", 2 is "," and ".".
void ApplyNumberFormat(AnalysisState& state, int numberFormat, LocaleProvider& locale);

// Starts a new fan or pump analysis: flags, project name, a parameter list rebuilt for the
// current units with every value back at its default, and a design point to be rebuilt.
// The window empties its customer and cost-name fields and re-applies the unit labels.
void ResetForNewAnalysis(AnalysisState& state, Application application,
                         const std::string& projectName);

// Clears the texts at exit.
void FinaliseAnalysisState(AnalysisState& state);

// Removes one trailing path separator ("\" or "/").
std::string WithoutTrailingSeparator(std::string path);

}  // namespace kavro
