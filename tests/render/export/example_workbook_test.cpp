// Workbooks of the example analyses, in English and German, read back with independent
// readers: the energy table as one grid whose band energies sum to the printed totals, money
// and payback as numbers in the report's formats, the data sheet, and the page setup.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "app/qt_dialog_texts.h"
#include "calc/baselines.h"
#include "model/product.h"
#include "render/export/report_engines.h"
#include "support/main_window_fixture.h"
#include "support/report_fixture.h"
#include "support/system_python.h"
#include "workbook_readers.h"
#include "workflow/wizard.h"

namespace kavro {
namespace {

using test::FindPrepared;

using Writer = bool (*)(const PreparedReport&, const QString&, QString*);

struct ExampleCase {
  const char* Name;
  const char* File;
  int Language;
  bool CommaDecimals;  // the user's numbers as "1.234,5"
  Writer Write;
  const char* FileName;
  const char* Reader;
  const char* Script;
  bool AllMethods = false;  // the report option of the page of every control method
};

void PrintTo(const ExampleCase& c, std::ostream* out) { *out << c.Name; }

// The cells of one sheet as the reader gave them.
class Sheet {
 public:
  explicit Sheet(const QJsonObject& sheet) : sheet_(sheet) {
    for (const QJsonValue cell : sheet["cells"].toArray()) {
      cells_[{cell["col"].toInt(), cell["row"].toInt()}] = cell.toObject();
    }
  }
  QString Name() const { return sheet_["name"].toString(); }
  QJsonObject Setup() const { return sheet_["setup"].toObject(); }
  const std::map<std::pair<int, int>, QJsonObject>& Cells() const { return cells_; }

  std::vector<QJsonObject> Holding(const QString& text) const {
    std::vector<QJsonObject> found;
    for (const auto& [place, cell] : cells_) {
      if (!cell["number"].toBool() && cell["value"].toString() == text) found.push_back(cell);
    }
    return found;
  }
  std::vector<QJsonObject> NumbersOf(double value) const {
    std::vector<QJsonObject> found;
    for (const auto& [place, cell] : cells_) {
      if (cell["number"].toBool() && std::abs(cell["value"].toDouble() - value) < 1e-9) {
        found.push_back(cell);
      }
    }
    return found;
  }
  // The cells below `top` in its column, top to bottom.
  std::vector<QJsonObject> Below(const QJsonObject& top) const {
    std::vector<QJsonObject> found;
    const int column = top["col"].toInt();
    for (auto at = cells_.upper_bound({column, top["row"].toInt()});
         at != cells_.end() && at->first.first == column; ++at) {
      found.push_back(at->second);
    }
    return found;
  }

 private:
  QJsonObject sheet_;
  std::map<std::pair<int, int>, QJsonObject> cells_;  // by column, then row
};

// What the tests of one case read: the analysis as opened, its report and the workbook read back.
struct LoadedExample {
  AnalysisState state;
  PreparedReport report;
  QJsonObject book;
  std::vector<Sheet> sheets;
  bool twoSpeed;  // the two-speed motor is the checked baseline
};

class ExampleWorkbook : public MainWindowTest, public testing::WithParamInterface<ExampleCase> {
 protected:
  void SetUp() override {
    if (!test::SystemPythonHas(GetParam().Reader)) {
      GTEST_SKIP() << "the Python module " << GetParam().Reader << " is not installed";
    }
    auto at = loaded->find(GetParam().Name);
    if (at == loaded->end()) {
      ASSERT_NO_FATAL_FAILURE(Load());
      at = loaded->emplace(GetParam().Name, LoadedExample{*state, report, book, sheets, twoSpeed})
               .first;
    }
    *state = at->second.state;
    report = at->second.report;
    book = at->second.book;
    sheets = at->second.sheets;
    twoSpeed = at->second.twoSpeed;
  }
  void TearDown() override { UseQtDialogLanguage(0); }

  // Opening an example, drawing its report and reading the workbook back takes more than a
  // second under the sanitizers; the tests of one case share what the first one made. Kept
  // while the suite runs only: its pictures go before the application does.
  static void SetUpTestSuite() {
    loaded = std::make_unique<std::map<std::string, LoadedExample>>();
  }
  static void TearDownTestSuite() { loaded.reset(); }
  static inline std::unique_ptr<std::map<std::string, LoadedExample>> loaded;

  void Load() {
    store.setValue("SETUP/PROGRAM/LANGUAGE", GetParam().Language);
    store.setValue("SETUP/PROGRAM/LAM", GetParam().AllMethods);
    if (GetParam().CommaDecimals) locale = test::FakeLocale(NumberSeparators{",", "."});
    state->ProgramDir = KAVRO_REPORT_TEMPLATE_DIR;
    state->TempDir = folder.path().toStdString();
    state->CommandLineFile = std::string(KAVRO_EXAMPLES_DIR "/") + GetParam().File;
    Open();
    calcPanel()->setCurrentIndex(kReportPage);
    window->RefreshCharts();
    report = window->PrepareCurrentReport();
    twoSpeed = form().IsChecked("R3");

    const QString path = folder.filePath(GetParam().FileName);
    QString error;
    ASSERT_TRUE(GetParam().Write(report, path, &error)) << error.toStdString();
    QString failure;
    book = test::RunSystemPython(QString(test::kPngSize) + GetParam().Script, {path}, failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    for (const QJsonValue sheet : book["sheets"].toArray()) sheets.emplace_back(sheet.toObject());
    ASSERT_EQ(sheets.size(), report.Pages.size() + 1);
  }

  bool German() const { return GetParam().Language == 1; }
  QString Printed(const char* name) const {
    const PreparedObject* object = FindPrepared(report, name);
    return object ? object->Text : QString();
  }
  // The value of a printed whole number in the report's grouping.
  double PrintedWhole(const char* name) const {
    QString digits = Printed(name);
    digits.remove(report.GroupSeparator);
    digits.remove(QRegularExpression("[^0-9-]"));
    return digits.toDouble();
  }

  PreparedReport report;
  QJsonObject book;
  bool twoSpeed = false;
  std::vector<Sheet> sheets;
};

TEST_P(ExampleWorkbook, SheetsAreNamedInTheReportsLanguageWithTheDataLast) {
  for (std::size_t page = 0; page < report.Pages.size(); ++page) {
    EXPECT_EQ(sheets[page].Name(),
              QString(German() ? "Seite %1" : "Page %1").arg(page + 1).toStdString().c_str());
  }
  EXPECT_EQ(sheets.back().Name(), German() ? "Daten" : "Data");
}

// Each kWh column: heading, the band energies and the bold total, one above the other in one
// sheet column, the bands numbers that add up to the printed total. The two-speed motor has
// two energies, at high and at low speed, instead of ten bands.
TEST_P(ExampleWorkbook, EnergyColumnsSumToTheirPrintedTotals) {
  const Sheet& page = sheets[0];
  const std::vector<QJsonObject> headings = page.Holding(Printed("Memo53"));
  ASSERT_EQ(headings.size(), 2u);
  const double totals[] = {PrintedWhole("TOTAL_SYSTEM_POWER_FIELD"),
                           PrintedWhole("TOTAL_DRIVE_POWER_FIELD")};
  for (int column = 0; column < 2; ++column) {
    const std::vector<QJsonObject> below = page.Below(headings[column]);
    ASSERT_FALSE(below.empty());
    EXPECT_EQ(below[0]["row"].toInt(), headings[column]["row"].toInt() + 1);
    std::size_t bands = 0;
    double sum = 0;
    while (bands < below.size() && !below[bands]["bold"].toBool()) {
      const QJsonObject& band = below[bands++];
      ASSERT_TRUE(band["number"].toBool()) << band["value"].toString().toStdString();
      EXPECT_TRUE(QRegularExpression(R"re(^("\(.\) ")?(#,##0|0)"[ *]"(;.*)?$)re")
                      .match(band["format"].toString())
                      .hasMatch())
          << band["format"].toString().toStdString();
      sum += band["value"].toDouble();
    }
    EXPECT_EQ(bands, twoSpeed && column == 0 ? 2u : 10u);
    ASSERT_LT(bands, below.size());
    ASSERT_TRUE(below[bands]["number"].toBool());
    EXPECT_EQ(below[bands]["value"].toDouble(), totals[column]);
    EXPECT_LE(std::abs(sum - totals[column]), 0.5 * bands) << "column " << column;
  }
}

TEST_P(ExampleWorkbook, DutyColumnsHoldTheirHeadingsValuesAndTotal) {
  const Sheet& page = sheets[0];
  const std::vector<QJsonObject> time = page.Holding(Printed("Memo4"));
  ASSERT_EQ(time.size(), 1u);
  double percent = 0;
  for (const QJsonObject& cell : page.Below(time[0])) {
    if (cell["number"].toBool()) percent += cell["value"].toDouble();
  }
  EXPECT_EQ(percent, 100);
  const std::vector<QJsonObject> hours = page.Holding(Printed("Memo5"));
  ASSERT_EQ(hours.size(), 1u);
  const std::vector<QJsonObject> below = page.Below(hours[0]);
  ASSERT_GE(below.size(), 11u);
  double sum = 0;
  for (int band = 0; band < 10; ++band) sum += below[band]["value"].toDouble();
  EXPECT_EQ(below[10]["value"].toDouble(), PrintedWhole("HOURS_OF_OPERATION"));
  EXPECT_LE(std::abs(sum - PrintedWhole("HOURS_OF_OPERATION")), 5.0);
}

// No cell of a page but the date keeps a number as text, and money and payback show as the report
// does.
TEST_P(ExampleWorkbook, MoneyAndPaybackAreNumbersInTheReportsFormat) {
  const QRegularExpression numberText(R"(^\s*\S{0,4}\s*-?[0-9][0-9.,]*\s*\*?\s*$)");
  for (std::size_t s = 0; s + 1 < sheets.size(); ++s) {
    for (const auto& [place, cell] : sheets[s].Cells()) {
      if (cell["number"].toBool() || cell["value"].toString() == Printed("Memo89")) continue;
      EXPECT_FALSE(numberText.match(cell["value"].toString()).hasMatch())
          << sheets[s].Name().toStdString() << ": " << cell["value"].toString().toStdString();
    }
  }
  const QString currency = QString::fromStdString(state->Units.CurrencySymbol.str());
  const std::vector<QJsonObject> savings =
      sheets[0].NumbersOf(PrintedWhole("SAVINGS_ANNUAL_FIELD"));
  ASSERT_FALSE(savings.empty());
  EXPECT_TRUE(savings[0]["format"].toString().startsWith("\"" + currency + " \"#,##0"))
      << savings[0]["format"].toString().toStdString();
  const QString payback = Printed("PAYBACK_FIELD");
  const QString word = German() ? " Jahre" : " Years";
  if (payback.endsWith(word)) {
    QString value = payback.chopped(word.size());
    value.replace(report.DecimalSeparator, QLatin1Char('.'));
    const std::vector<QJsonObject> cells = sheets[0].NumbersOf(value.toDouble());
    ASSERT_FALSE(cells.empty()) << payback.toStdString();
    EXPECT_EQ(cells[0]["format"].toString(), "0.00\"" + word + "\"");
  }
}

// The data sheet: the inputs, ten bands per method whose energies add up to the method's
// total, and the power of every method at each flow percent 0 .. 100.
TEST_P(ExampleWorkbook, TheDataSheetHoldsTheAnalysisAsTables) {
  const Sheet& data = sheets.back();
  ASSERT_EQ(data.Holding(German() ? "Eingaben" : "Inputs").size(), 1u);
  const std::vector<QJsonObject> bands = data.Holding(
      German() ? "Arbeitszyklus und Energie je Flussband" : "Duty cycle and energy by flow band");
  ASSERT_EQ(bands.size(), 1u);
  const int headingRow = bands[0]["row"].toInt() + 1;
  const auto at = [&](int row, int column) {
    const auto found = data.Cells().find({column, row});
    return found == data.Cells().end() ? QJsonObject() : found->second;
  };
  EXPECT_EQ(at(headingRow, 5)["value"].toString(),
            German() ? "Energie (kWh/Jahr)" : "Energy (kWh/year)");
  EXPECT_TRUE(at(headingRow, 5)["bold"].toBool());
  double drive = 0;
  for (int band = 1; band <= 10; ++band) {
    ASSERT_TRUE(at(headingRow + band, 5)["number"].toBool());
    drive += at(headingRow + band, 5)["value"].toDouble();
  }
  EXPECT_LE(std::abs(drive - PrintedWhole("TOTAL_DRIVE_POWER_FIELD")), 0.5);
  const int methods = state->PumpAnalysisActive ? 4 : 5;
  EXPECT_TRUE(at(headingRow + 10 * methods, 0)["value"].isString());
  EXPECT_TRUE(at(headingRow + 10 * methods + 1, 0).isEmpty());

  const std::vector<QJsonObject> powers =
      data.Holding(German() ? "Eingangsleistung je Fluss" : "Input power by flow");
  ASSERT_EQ(powers.size(), 1u);
  const int powerHeadings = powers[0]["row"].toInt() + 1;
  EXPECT_EQ(at(powerHeadings, 0)["value"].toString(), German() ? "Fluss (%)" : "Flow (%)");
  EXPECT_TRUE(at(powerHeadings, methods + 1)["value"].toString().endsWith("(kW)"));
  for (int flow = 0; flow <= 100; ++flow) {
    ASSERT_EQ(at(powerHeadings + 1 + flow, 0)["value"].toDouble(), flow);
    EXPECT_TRUE(at(powerHeadings + 1 + flow, methods + 1)["number"].toBool());
  }
  EXPECT_GT(at(powerHeadings + 101, 1)["value"].toDouble(), 0);
  EXPECT_TRUE(at(powerHeadings + 102, 0).isEmpty());
}

// The page of every control method is a sheet like the others: a row per method, its name
// beside its figures as numbers; the data sheet lists the methods too.
TEST_P(ExampleWorkbook, ThePageOfEveryControlMethodIsASheetOfNumbers) {
  const bool shown = GetParam().AllMethods;
  ASSERT_EQ(report.Pages[1].Name == "ALL_METHODS_PAGE", shown);
  EXPECT_EQ(
      sheets.back()
          .Holding(German() ? "Alle Regelverfahren im Vergleich" : "All control methods compared")
          .size(),
      shown ? 1u : 0u);
  if (!shown) return;
  const Sheet& page = sheets[1];
  const double factor = state->Options.Co2FactorKgPerKWh;
  const std::vector<BaselineFigures> baselines = EveryBaseline(*state);
  for (std::size_t k = 0; k < baselines.size(); ++k) {
    const std::string name = "ALLM_METHOD" + std::to_string(k + 1);
    const std::vector<QJsonObject> method = page.Holding(Printed(name.c_str()));
    ASSERT_EQ(method.size(), 1u) << name;
    std::vector<double> numbers;
    for (const auto& [place, cell] : page.Cells()) {
      if (place.second == method[0]["row"].toInt() && cell["number"].toBool()) {
        numbers.push_back(cell["value"].toDouble());
      }
    }
    const BaselineFigures& figures = baselines[k];
    for (const double expected :
         {std::round(figures.AnnualEnergy), std::round(figures.AnnualEnergyCost),
          std::round(figures.SavedEnergy), std::round(figures.EnergyCostSavings),
          std::round(figures.SavedEnergy * factor)}) {
      EXPECT_NE(std::find(numbers.begin(), numbers.end(), expected), numbers.end())
          << name << " " << expected;
    }
  }
}

TEST_P(ExampleWorkbook, EverySheetPrintsOnePageWideOnTheReportsPaper) {
  for (const Sheet& sheet : sheets) {
    const QJsonObject setup = sheet.Setup();
    EXPECT_EQ(setup["paper"].toInt(), 1) << sheet.Name().toStdString();  // letter
    EXPECT_TRUE(setup["portrait"].toBool());
    EXPECT_TRUE(setup["fitToPage"].toBool());
    EXPECT_EQ(setup["fitWidth"].toInt(), 1);
    EXPECT_EQ(setup["fitHeight"].toInt(), 0);
    for (const QJsonValue margin : setup["margins"].toArray()) {
      EXPECT_NEAR(margin.toDouble(), 10 / 25.4, 1e-5);
    }
  }
  EXPECT_EQ(book["title"].toString(), report.Title);
  EXPECT_EQ(book["author"].toString(), KAVRO_PRODUCT_NAME);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleWorkbook,
    testing::Values(ExampleCase{"FanXls", "office-supply-fan-us.SVX", 0, false, WriteReportXls,
                                "fan.xls", "xlrd", test::kXlrdBook},
                    ExampleCase{"FanXlsxGerman", "office-supply-fan-us.SVX", 1, true,
                                WriteReportXlsx, "fan.xlsx", "openpyxl, PIL", test::kOpenpyxlBook,
                                true},
                    ExampleCase{"PumpXlsGerman", "chilled-water-pump-us.SVX", 1, true,
                                WriteReportXls, "pump.xls", "xlrd", test::kXlrdBook, true},
                    ExampleCase{"PumpXlsx", "chilled-water-pump-us.SVX", 0, false, WriteReportXlsx,
                                "pump.xlsx", "openpyxl, PIL", test::kOpenpyxlBook},
                    ExampleCase{"TwoSpeedPumpXls", "heating-pump-two-speed-si.SVX", 0, false,
                                WriteReportXls, "two-speed.xls", "xlrd", test::kXlrdBook, true},
                    ExampleCase{"DampersXlsx", "school-exhaust-fan-outlet-dampers-us.SVX", 0, false,
                                WriteReportXlsx, "dampers.xlsx", "openpyxl, PIL",
                                test::kOpenpyxlBook}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kavro
