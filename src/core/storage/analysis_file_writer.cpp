/*
 * Builds the bytes of an analysis file, one section after another, from AnalysisState and from the
 * window's check boxes and texts. FileText gathers the lines: each is converted to Windows-1252
 * and ended with kLineEnd, and Take moves the result out once the file is done. Values come one
 * per line through ParameterLine, padded into columns. The two-speed motor section and "[INFO]"
 * come after the data section, so a reader that ignores them still finds the values.
 */
#include "storage/analysis_file_writer.h"

#include <cstdio>

#include "model/analysis_state.h"
#include "model/concat.h"
#include "model/form_texts.h"
#include "storage/analysis_file_fields.h"
#include "storage/analysis_file_text.h"
#include "storage/code_page.h"

namespace kavro {

namespace {

// The file format's version: it changes with the format, not with the program's version.
constexpr std::string_view kFileVersion = "1.5";
// A value such as "24;" gets 12 blanks so that the unit labels line up. A longer value is not cut;
// it pushes the later columns right.
constexpr std::size_t kValueColumnWidth = 15;  // value, ";" and blanks
constexpr std::size_t kUnitColumnWidth = 7;

// Only these exact resolutions give fewer decimals. Resolution 100 writes 1.5 as "1.50", and a
// resolution of 50 writes 4 decimals.
int FileDecimals(float resolution) {
  if (resolution == 1.0F) return 0;
  if (resolution == 10.0F) return 1;
  if (resolution == 100.0F) return 2;
  if (resolution == 1000.0F) return 3;
  return 4;
}

// The text is only ever padded, never shortened.
std::string PaddedTo(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

class FileText {
 public:
  void Line(std::string_view text = {}) {
    bytes_ += ToWindows1252(text);
    bytes_ += kLineEnd;
  }
  // Every section header is followed by one blank line.
  void Section(std::string_view header) {
    Line(header);
    Line();
  }
  // Moves the text out, so call it only once, after the last line.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// The result is the index of the first checked button, so S1 gives "0" and S3 gives "2". When no
// button is checked the result is also "0", the same as S1.
std::string SystemDataSelection(const FormTexts& form) {
  constexpr std::array<const char*, 4> kButtons{"S1", "S2", "S3", "S4"};
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    if (form.IsChecked(kButtons[i])) return std::to_string(i);
  }
  return "0";
}

// The result is the first checked motor, 1 to 3, or "0" when none is checked.
std::string TwoSpeedMotor(const FormTexts& form) {
  for (int motor = 1; motor <= 3; ++motor) {
    if (form.IsChecked(Numbered("SELECTION_MTR_0", motor))) return std::to_string(motor);
  }
  return "0";
}

}  // namespace

std::string ParameterLine(const ParameterEntry& entry) {
  char number[8];
  std::snprintf(number, sizeof number, "%03u", static_cast<unsigned>(entry.Number));
  char field[8];
  std::snprintf(field, sizeof field, "%02u", static_cast<unsigned>(entry.FieldNumber));
  std::string line =
      std::string("P") + number + "=" + entry.TagLetter + entry.TagDigit + "-" + field + "=";
  const std::string value =
      FixedDecimalText(static_cast<double>(entry.Value), FileDecimals(entry.Resolution)) + ";";
  line += PaddedTo(value, kValueColumnWidth);
  line += PaddedTo(entry.UnitLabel.str(), kUnitColumnWidth);
  line += entry.Name.str();
  return line;
}

std::string WriteAnalysisFile(const AnalysisState& state, const FormTexts& form,
                              std::string_view dateText) {
  const UnitSelection& units = state.Units;
  // The same "[PRESSURE]" and "[FLOW]" sections hold either the pump or the fan units, depending
  // on this flag.
  const bool pump = state.PumpAnalysisActive;
  FileText file;
  file.Section("[FILE INFO]");
  file.Line("FILE TYPE  : " + state.FileMagic.str() + " " + std::string(kFileVersion));
  file.Line("DATE       : " + std::string(dateText));
  file.Line();
  file.Section("[APPLICATION]");
  file.Line(state.ApplicationType);
  file.Line();
  file.Section("[SYSTEM DATA SELECTION]");
  file.Line(SystemDataSelection(form));
  file.Line();
  file.Line();
  file.Section("[CURVE]");
  file.Line(form.IsChecked("HORIZ") ? "HORIZONTAL" : "NON-HORIZONTAL");
  file.Line();
  file.Section("[PRESSURE]");
  file.Line(std::to_string(pump ? units.PumpHeadUnit : units.FanPressureUnit));
  file.Line();
  file.Section("[FLOW]");
  file.Line(std::to_string(pump ? units.PumpFlowUnit : units.FanFlowUnit));
  file.Line();
  file.Section("[POWER]");
  file.Line(std::to_string(units.PowerUnit));
  file.Line();
  file.Section("[CURRENCY]");
  file.Line(std::to_string(units.CurrencyIndex));
  file.Line();
  file.Section("[CURRENCY-C1]");
  file.Line(units.CurrencySymbol.str());
  file.Line();
  file.Section("[FLOWLOCK]");
  // Each box is checked on its own, so this section can hold zero, one or two lines.
  if (form.IsChecked("LOCKA149")) file.Line("0");
  if (form.IsChecked("LOCKA144")) file.Line("1");
  file.Line();
  file.Section("[SYSTEM]");
  // Each checked method, 1 to 5, writes its own line, so several lines or none can appear.
  for (int method = 1; method <= 5; ++method) {
    if (form.IsChecked(Numbered("R", method))) file.Line(std::to_string(method));
  }
  file.Line();
  file.Section("[PROJECT NAME]");
  file.Line(form.Text("QNUM"));
  file.Line();
  // These headers go through Line rather than Section, so no blank line follows them. The cost
  // header follows the customer texts directly.
  file.Line("[CUSTOMER INFO]");
  for (const char* field : kCustomerInfoFields) file.Line(form.Text(field));
  file.Line("[COST INFO]");
  for (const char* field : kCostItemFields) file.Line(form.Text(field));
  file.Line();
  file.Section("[DATA VEZE]");
  // Numbers without an entry are skipped, so the values written can have gaps.
  for (int n = 1; n <= state.ParameterCount; ++n) {
    if (state.ParameterList.Has(n)) file.Line(ParameterLine(state.ParameterList[n]));
  }
  file.Line();
  // After the values: a reader that does not know the section takes its lines for no values.
  file.Section("[TWO-SPEED MOTOR]");
  file.Line(TwoSpeedMotor(form));
  file.Line();
  // Repeats the customer texts except "AddressFor2". The reader maps "[INFO]" to Ignored.
  file.Line("[INFO]");
  for (const char* field : kCustomerInfoFields) {
    if (std::string_view(field) != "AddressFor2") file.Line(form.Text(field));
  }
  return file.Take();
}

}  // namespace kavro
