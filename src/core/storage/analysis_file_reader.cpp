/*
 * Reads a saved analysis file in one of two passes. The reader clears the values it takes from
 * files, decodes the bytes as Windows-1252 and splits them on CR, LF or CRLF. It reads each line
 * by the most recent section header: customer and cost blocks are stored raw, data lines set
 * parameter values in the non-Selections pass, and the other sections record file selections and
 * mark them seen. Complete then checks that the needed sections appeared. The Selections pass
 * applies the units, the other pass writes the selections into the form, and a user who stops at a
 * prompt gets Aborted.
 */
#include "storage/analysis_file_reader.h"

#include <array>
#include <optional>
#include <string>

#include "i18n/translation_table.h"
#include "input/field_captions.h"
#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/form_texts.h"
#include "model/parameter_list.h"
#include "storage/analysis_file_fields.h"
#include "storage/analysis_file_text.h"
#include "storage/code_page.h"
#include "storage/parameter_line.h"

namespace kavro {

namespace {

// More customer lines are kept than the ten fields that ApplySelections writes.
constexpr std::size_t kCustomerLinesKept = 14;
// The table index of the electricity cost, which old files held in cents.
constexpr std::size_t kElectricityCost = 4;

// Abort and Cancel both stop the loading.
bool IsAbort(Answer answer) { return answer == Answer::Abort || answer == Answer::Cancel; }

class FileReader {
 public:
  FileReader(ReadPass pass, ParameterTable& table, AnalysisState& state, FormTexts& form,
             Feedback& feedback, const TranslationTable& messages)
      : pass_(pass),
        table_(table),
        state_(state),
        form_(form),
        feedback_(feedback),
        messages_(messages) {}

  FileReadResult Read(std::string_view bytes) {
    ClearFileValues();
    const std::string text = FromWindows1252(bytes);
    int lineNumber = 0;
    // A CRLF counts as one break, but "\n\r" counts as two and leaves an empty line. Line numbers
    // include blank lines, so the error prompts point at the real line.
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string::npos) end = text.size();
      ++lineNumber;
      if (!ReadLine(std::string_view(text).substr(start, end - start), lineNumber)) {
        return FileReadResult::Aborted;
      }
      start = end;
      // A final line break produces no extra empty line.
      if (start < text.size() && text[start] == '\r') ++start;
      if (start < text.size() && text[start] == '\n') ++start;
    }
    if (!Complete()) return FileReadResult::Incomplete;
    if (pass_ == ReadPass::Selections) {
      ApplyUnits();
    } else {
      ApplySelections();
    }
    return FileReadResult::Loaded;
  }

 private:
  // Without this, selections of a previously read file would count for this one. The two-speed
  // motor falls back to its default instead of 0.
  void ClearFileValues() {
    for (auto& line : state_.CustomerInfoLines) line.clear();
    for (auto& line : state_.CostItemTexts) line.clear();
    state_.FileApplicationCode = 0;
    state_.FileControlMethod = 0;
    state_.FileSystemDataSelection = 0;
    state_.FileHasSystemDataSelection = false;
    state_.FileHorizontalCurve = false;
    state_.FileFlowLock = 0;
    state_.FilePressureUnit = 0;
    state_.FileFlowUnit = 0;
    state_.FileCurrency = 0;
    state_.FilePowerUnit = 0;
    state_.FileCurrencySymbol.clear();
    state_.FileTwoSpeedMotor = kDefaultTwoSpeedMotor;
  }

  // False when the user stops the loading.
  bool ReadLine(std::string_view line, int lineNumber) {
    const std::string_view trimmed = TrimBlanks(line);
    // Headers are recognised on the trimmed line and take effect for the lines after them.
    if (const auto header = FindSectionHeader(trimmed)) {
      section_ = *header;
      return true;
    }
    switch (section_) {
      case FileSection::None:
      case FileSection::Ignored: return true;
      case FileSection::CustomerInfo:
        // Customer and cost lines are stored untrimmed. Lines past the limit are dropped without
        // notice.
        if (customerLines_ < kCustomerLinesKept) state_.CustomerInfoLines[customerLines_++] = line;
        return true;
      case FileSection::CostInfo:
        if (costLines_ < state_.CostItemTexts.size()) {
          state_.CostItemTexts[costLines_++] = line;
        }
        return true;
      case FileSection::Data: return ReadDataLine(trimmed, lineNumber);
      // Every selection section is handled here, and its line never stops the loading.
      default: ReadSelectionLine(trimmed); return true;
    }
  }

  void ReadSelectionLine(std::string_view trimmed) {
    // Units depend on the application code, so only an application section read earlier in the
    // file counts.
    const int application = state_.FileApplicationCode;
    switch (section_) {
      case FileSection::Application:
        // An unknown application text gives 0 and is ignored.
        if (const int code = ApplicationCode(trimmed); code != 0) {
          state_.FileApplicationCode = code;
          seen_.application = true;
        }
        break;
      case FileSection::SystemDataSelection:
        Accept(trimmed, 0, 3, state_.FileSystemDataSelection, seen_.systemDataSelection);
        if (seen_.systemDataSelection) state_.FileHasSystemDataSelection = true;
        break;
      case FileSection::System:
        Accept(trimmed, 1, 5, state_.FileControlMethod, seen_.system);
        break;
      case FileSection::Curve:
        if (trimmed == "HORIZONTAL" || trimmed == "NON-HORIZONTAL") {
          state_.FileHorizontalCurve = trimmed == "HORIZONTAL";
          seen_.curve = true;
        }
        break;
      case FileSection::Pressure:
      case FileSection::Units:
        if (Accept(trimmed, 0,
                   application == 1   ? 4
                   : application == 2 ? 5
                                      : -1,
                   state_.FilePressureUnit, seen_.pressure)) {
          // Only an accepted value in the Units section marks the file as old format, and once set
          // it stays set.
          oldFormat_ = oldFormat_ || section_ == FileSection::Units;
        }
        break;
      case FileSection::Flow:
        Accept(trimmed, 0,
               application == 1   ? 5
               : application == 2 ? 4
                                  : -1,
               state_.FileFlowUnit, seen_.flow);
        break;
      case FileSection::Power: Accept(trimmed, 0, 1, state_.FilePowerUnit, seen_.power); break;
      case FileSection::Currency: Accept(trimmed, 0, 3, state_.FileCurrency, seen_.currency); break;
      case FileSection::FlowLock: Accept(trimmed, 0, 1, state_.FileFlowLock, seen_.flowLock); break;
      case FileSection::CurrencySymbol:
        // An empty line keeps the value already set.
        if (!trimmed.empty()) state_.FileCurrencySymbol = trimmed;
        break;
      case FileSection::ProjectName:
        if (!trimmed.empty()) state_.ProjectName = std::string(trimmed);
        break;
      case FileSection::TwoSpeedMotor:
        Accept(trimmed, 0, 3, state_.FileTwoSpeedMotor, seen_.twoSpeedMotor);
        break;
      default: break;
    }
  }

  bool ReadDataLine(std::string_view trimmed, int lineNumber) {
    const ParameterLineReading reading = ReadParameterLine(trimmed);
    switch (reading.kind) {
      case ParameterLineReading::Kind::NotParameterLine: return true;
      case ParameterLineReading::Kind::LineError: {
        feedback_.Beep();
        // After a beep, OK goes on with the next line and Cancel stops the loading.
        const std::string text = Message("IDS_8") + std::to_string(lineNumber) + " !";
        return feedback_.AskText(text, MessageKind::Error, Buttons::OkCancel) != Answer::Cancel;
      }
      case ParameterLineReading::Kind::Parameter:
        // The Selections pass skips parameter values.
        return pass_ == ReadPass::Selections || ApplyParameter(reading);
    }
    return true;
  }

  bool ApplyParameter(const ParameterLineReading& reading) {
    // A number above the parameter count asks whether to go on, without matching.
    if (reading.Number > state_.ParameterCount) {
      return Continue(Message("IDS_6") + "\n" + Message("IDS_4"));
    }
    bool matched = false;
    // Matching uses the tag letter, tag digit and field number, not the line's number. Every
    // matching entry is set, and each one out of range asks on its own.
    for (int n = 1; n <= state_.ParameterCount; ++n) {
      if (!table_.Has(n)) continue;
      ParameterEntry& entry = table_[n];
      if (entry.TagLetter != reading.TagLetter || entry.TagDigit != reading.TagDigit ||
          entry.FieldNumber != reading.FieldNumber) {
        continue;
      }
      matched = true;
      // Compared in single precision, as stored: a value written from the entry reads back in.
      const auto value = static_cast<float>(reading.Value);
      // The top limit allows one unit extra: a maximum of 100 accepts 100.9 but not 101.5.
      if (entry.Minimum <= value && value <= entry.Maximum + 1.0F) {
        entry.Value = value;
        // Records that the file itself held the cost, which ApplySelections needs.
        if (n == kElectricityCost) electricityCostRead_ = true;
      } else if (!Continue(OutOfRangeText(entry))) {
        return false;
      }
    }
    // A line that matches no entry asks whether to go on.
    return matched || Continue(Message("IDS_5") + "\n" + Message("IDS_4"));
  }

  // Named as the window shows the field, in the chosen language.
  std::string OutOfRangeText(const ParameterEntry& entry) const {
    // The caption, then the message, then the two limits on their own lines, then the question.
    return FieldCaption(state_, form_, FieldNameOf(entry.FieldNumber)) + Message("IDS_1") + "\n\n" +
           Message("IDS_2") + LimitText(entry.Minimum) + "\n" + Message("IDS_3") +
           LimitText(entry.Maximum) + "\n\n" + Message("IDS_4");
  }

  std::string LimitText(float limit) const {
    // Limits print with two decimals and the state's decimal separator.
    return FixedDecimalText(static_cast<double>(limit), 2,
                            state_.Separators.DecimalSeparator.str());
  }

  bool Continue(const std::string& question) {
    // Yes continues; Abort or Cancel stops.
    return !IsAbort(feedback_.AskText(question, MessageKind::Error, Buttons::YesAbort));
  }

  // The first missing section in the order of the checks, with its message.
  bool Complete() {
    // The flow lock and the control method share one message.
    const std::array<std::pair<bool, const char*>, 7> checks{{{seen_.flowLock, "IDS_9"},
                                                              {seen_.system, "IDS_9"},
                                                              {seen_.curve, "IDS_10"},
                                                              {seen_.pressure, "IDS_11"},
                                                              {seen_.flow, "IDS_12"},
                                                              {seen_.power, "IDS_13"},
                                                              {seen_.currency, "IDS_14"}}};
    // Old-format files need only the first four: flow lock, control method, curve and pressure.
    const std::size_t required = oldFormat_ ? 4 : checks.size();
    for (std::size_t i = 0; i < required; ++i) {
      if (checks[i].first) continue;
      feedback_.ShowText(Message(checks[i].second), MessageKind::Error);
      return false;
    }
    // A missing application section gives Incomplete without any message.
    return seen_.application;
  }

  void ApplyUnits() {
    const int application = state_.FileApplicationCode;
    // For an application code other than 1 or 2, the units are left as they were.
    if (application != 1 && application != 2) return;  // nothing of it will be opened
    UnitSelection& units = state_.Units;
    const bool fan = application == 1;
    if (oldFormat_) {
      units.PowerUnit = 0;
      units.CurrencyIndex = 0;
      units.CurrencySymbol = std::string_view(CurrencySymbolFor(0, ""));
      (fan ? units.FanPressureUnit : units.PumpHeadUnit) =
          fan ? 0 : (state_.FilePressureUnit == 1 ? 0 : 1);
      (fan ? units.FanFlowUnit : units.PumpFlowUnit) = 0;
    } else {
      units.PowerUnit = state_.FilePowerUnit;
      units.CurrencyIndex = state_.FileCurrency;
      const std::string symbol = CurrencySymbolFor(state_.FileCurrency, state_.FileCurrencySymbol);
      units.CurrencySymbol = std::string_view(symbol);
      (fan ? units.FanPressureUnit : units.PumpHeadUnit) = state_.FilePressureUnit;
      (fan ? units.FanFlowUnit : units.PumpFlowUnit) = state_.FileFlowUnit;
    }
    // The caption is derived only after the power unit is set.
    units.PowerUnitLabel = PowerUnitRow(units).SetupCaption;
  }

  void ApplySelections() {
    // A flow lock of 1 checks LOCKA144; any other value checks LOCKA149.
    form_.SetChecked("LOCKA149", state_.FileFlowLock != 1);
    form_.SetChecked("LOCKA144", state_.FileFlowLock == 1);
    // Only a cost the file holds is in cents; the default is not.
    if (oldFormat_ && electricityCostRead_ && table_.Has(kElectricityCost)) {
      // Applied once per read, after all data lines, so the value in the table is divided only one
      // time.
      table_[kElectricityCost].Value /= 100.0F;  // old files held the cost in cents
    }
    // Set while the file's selections are written into the form and cleared afterwards.
    state_.ApplyingFile = true;
    for (int method = 1; method <= 5; ++method) {
      // A method of 1 to 5 checks exactly one of R1 to R5. A file with no accepted method unchecks
      // them all.
      form_.SetChecked(Numbered("R", method), state_.FileControlMethod == method);
    }
    for (std::size_t i = 0; i < kCustomerInfoFields.size(); ++i) {
      // Only the first ten stored customer lines reach the form, in field order.
      form_.SetText(kCustomerInfoFields[i], state_.CustomerInfoLines[i].str());
    }
    for (std::size_t i = 0; i < kCostItemFields.size(); ++i) {
      form_.SetText(kCostItemFields[i], state_.CostItemTexts[i].str());
    }
    form_.SetChecked("HORIZ", state_.FileHorizontalCurve);
    for (int motor = 1; motor <= 3; ++motor) {
      // A motor value of 0 checks none of the three selections.
      form_.SetChecked(Numbered("SELECTION_MTR_0", motor), state_.FileTwoSpeedMotor == motor);
    }
    state_.ApplyingFile = false;
  }

  std::string Message(const char* key) const { return messages_.LookUpText(key); }

  struct Seen {
    bool application = false;
    bool systemDataSelection = false;
    bool system = false;
    bool curve = false;
    bool pressure = false;
    bool flow = false;
    bool power = false;
    bool currency = false;
    bool flowLock = false;
    bool twoSpeedMotor = false;
  };

  ReadPass pass_;
  ParameterTable& table_;
  AnalysisState& state_;
  FormTexts& form_;
  Feedback& feedback_;
  const TranslationTable& messages_;
  // Lines before the first header are ignored.
  FileSection section_ = FileSection::None;
  Seen seen_;
  bool oldFormat_ = false;
  bool electricityCostRead_ = false;
  std::size_t customerLines_ = 0;
  std::size_t costLines_ = 0;
};

}  // namespace

FileReadResult ReadAnalysisFile(std::string_view bytes, ReadPass pass, ParameterTable& table,
                                AnalysisState& state, FormTexts& form, Feedback& feedback,
                                const TranslationTable& fileMessages) {
  // A new reader per call means the seen flags, line counters and format flag start empty.
  return FileReader(pass, table, state, form, feedback, fileMessages).Read(bytes);
}

}  // namespace kavro
