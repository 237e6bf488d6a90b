/*
 * Tests how the energy report is filled from the wizard's form texts, check states and options.
 * Each test builds a ReportFixture and changes fields with Set, SetChecked or SetVisible, or edits
 * its state directly. It then calls Prepare, optionally with a language index, and looks up the
 * result by template object name with FindPrepared or PrintedText. A null lookup means the object
 * was left off the prepared page, which is how most show-or-hide rules are checked. The last tests
 * load the template files directly with LoadReportTemplate.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "model/product.h"
#include "support/report_fixture.h"

namespace kavro::test {
namespace {

using Pages = std::vector<std::string>;

// The expected texts come from the fixture's default form; empty band fields such as
// FLOW_090_FIELD print empty rather than being dropped.
TEST(ReportContent, FillsPageOneFromTheWizardTexts) {
  ReportFixture f;
  const PreparedReport report = f.Prepare();
  const std::pair<const char*, const char*> expected[] = {
      {"APPLICATION_TYPE", "Fan Application"},
      {"PROJECT_NO_FIELD", "Office fan"},
      {"SETPOINT_STATIC_HEAD_FIELD", "0.80 in wg"},
      {"REMOVED_PRESSURE_DROP_FIELD", "0.40 in wg"},
      {"MOTOR_POWER_FIELD", "60.00 HP"},
      {"DRIVE_COST_FIELD", "$ 5,000"},
      {"COST_PER_KWHR_FIELD", "$ 0.10"},
      {"UTILITY_INCENTIVE_FIELD", "50.00 $/HP"},
      {"COMPARE_SYSTEM_TITLE", "Outlet Damper System"},
      {"HOURS_OF_OPERATION", "8,760"},
      {"TOTAL_POWER_SAVINGS_FIELD", "132,418"},
      {"ANNUAL_POWER_SAVINGS_FIELD", "$ 13,242"},
      {"PAYBACK_FIELD", "0.38 Years"},
      {"FLOW_090_FIELD", ""},
      {"TIMEH_010_FIELD", ""},
      {"Memo29", "1"},
      {"Memo2", "System Data"},
  };
  for (const auto& [object, text] : expected) {
    EXPECT_EQ(PrintedText(report, object), text) << object;
  }
  // Memo89 prints the date in the default locale's short format, so the expected text is built
  // with QLocale instead of being written out.
  EXPECT_EQ(PrintedText(report, "Memo89"),
            QLocale().toString(QDate(2026, 12, 12), QLocale::ShortFormat).toStdString());
}

// Only FL90P, OT90H and the markers are set here; the energies 9000, 3600 and 10000 come from the
// fixture.
TEST(ReportContent, BandRowsJoinTheEnergyAndItsMarkerWithoutABlank) {
  ReportFixture f;
  f.Set({{"FL90P", "90"}, {"OT90H", "876"}, {"SURGE090", "*"}, {"SD090", " "}, {"SURGE100", " "}});
  const PreparedReport report = f.Prepare();
  EXPECT_EQ(PrintedText(report, "FLOW_090_FIELD"), "90");
  EXPECT_EQ(PrintedText(report, "TIMEH_090_FIELD"), "876");
  // The marker is appended directly: SURGE090 "*" gives "9000*", and a blank marker leaves a
  // trailing space, as in "3600 " and "10000 ".
  EXPECT_EQ(PrintedText(report, "SYSTEM_KW090_FIELD"), "9000*");
  EXPECT_EQ(PrintedText(report, "DRIVE_KW090_FIELD"), "3600 ");
  EXPECT_EQ(PrintedText(report, "SYSTEM_KW100_FIELD"), "10000 ");
}

// selection is the radio button to check; titles and values are the three VAR_TITLE and VAR texts,
// in order.
struct SystemDataCase {
  const char* name;
  const char* selection;
  std::array<const char*, 3> titles;
  std::array<const char*, 3> values;
};

class ReportSystemData : public testing::TestWithParam<SystemDataCase> {};

TEST_P(ReportSystemData, ShowsTheThreeEnteredQuantities) {
  ReportFixture f;
  // The fixture has S1 checked, so it is cleared first to leave only the case's selection checked.
  f.form.SetChecked("S1", false);
  f.form.SetChecked(GetParam().selection, true);
  // A175 is printed wherever flow is shown: 68391.5 rounds and groups to "68,392 cfm".
  f.Set({{"A175", "68391.5"}});
  const PreparedReport report = f.Prepare();
  // Objects are numbered 01 to 03, hence the leading "0".
  for (int k = 0; k < 3; ++k) {
    const std::string number = "0" + std::to_string(k + 1);
    EXPECT_EQ(PrintedText(report, "VAR_TITLE" + number), GetParam().titles[k]);
    EXPECT_EQ(PrintedText(report, "VAR" + number), GetParam().values[k]);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Selections, ReportSystemData,
    testing::Values(
        SystemDataCase{"S1", "S1", {"Design Head:", "Shaft Power:", "Design Efficiency:"},
                       {"4.00 in wg", "50.00 HP", "86.0 %"}},
        SystemDataCase{"S2", "S2", {"Design Head:", "Design Flow:", "Shaft Power:"},
                       {"4.00 in wg", "68,392 cfm", "50.00 HP"}},
        SystemDataCase{"S3", "S3", {"Design Head:", "Design Flow:", "Design Efficiency:"},
                       {"4.00 in wg", "68,392 cfm", "86.0 %"}},
        SystemDataCase{"S4", "S4", {"Design Flow:", "Shaft Power:", "Design Efficiency:"},
                       {"68,392 cfm", "50.00 HP", "86.0 %"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct GraphCase {
  // checked lists the boxes G1 to G5 to tick; pages and pictures are the expected page names and
  // the picture objects expected to be present.
  const char* name;
  std::vector<int> checked;
  Pages pages;
  std::vector<const char*> pictures;  // printed picture objects
};

class ReportGraphs : public testing::TestWithParam<GraphCase> {};

// All five boxes are cleared first so only the listed ones count. In the cases one picture needs
// one graph page, three need two and five need three, and pictures fill slots from 1 whichever
// graphs were ticked.
TEST_P(ReportGraphs, CheckedGraphsFillTheGraphPagesInOrder) {
  ReportFixture f;
  for (int graph = 1; graph <= 5; ++graph) f.form.SetChecked("G" + std::to_string(graph), false);
  for (int graph : GetParam().checked) f.form.SetChecked("G" + std::to_string(graph), true);
  const PreparedReport report = f.Prepare();
  EXPECT_EQ(PageNames(report), GetParam().pages);
  std::vector<const char*> printed;
  for (const char* name : {"ENERGY_PICTURE1", "ENERGY_PICTURE2", "ENERGY_PICTURE3",
                           "ENERGY_PICTURE4", "ENERGY_PICTURE5"}) {
    // Only pictures that are present are collected. They are compared as strings below because
    // const char* values would compare by pointer.
    if (FindPrepared(report, name) != nullptr) printed.push_back(name);
  }
  EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.end()),
            std::vector<std::string>(GetParam().pictures.begin(), GetParam().pictures.end()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Selections, ReportGraphs,
    testing::Values(
        GraphCase{"PowerOnly", {3}, {"Page1", "GRAPH_PAGE1"}, {"ENERGY_PICTURE1"}},
        GraphCase{"DutyCurveEnergy",
                  {1, 2, 4},
                  {"Page1", "GRAPH_PAGE1", "GRAPH_PAGE2"},
                  {"ENERGY_PICTURE1", "ENERGY_PICTURE2", "ENERGY_PICTURE3"}},
        GraphCase{"None", {}, {"Page1"}, {}},
        GraphCase{"All",
                  {1, 2, 3, 4, 5},
                  {"Page1", "GRAPH_PAGE1", "GRAPH_PAGE2", "GRAPH_PAGE3"},
                  {"ENERGY_PICTURE1", "ENERGY_PICTURE2", "ENERGY_PICTURE3", "ENERGY_PICTURE4",
                   "ENERGY_PICTURE5"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReportContent, GraphPicturesComeInSlotOrderAndAMissingFileIsLeftOut) {
  // Only graph 3 stays checked, and its picture is read from 003.BMP in the fixture's temp folder.
  ReportFixture f;
  for (int graph : {1, 2, 4, 5}) f.form.SetChecked("G" + std::to_string(graph), false);
  QImage wide(80, 20, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(f.temp.filePath(QStringLiteral("003.BMP")), "BMP"));
  const PreparedReport only = f.Prepare();
  ASSERT_NE(FindPrepared(only, "ENERGY_PICTURE1"), nullptr);
  // The width of 80 shows the picture came from this file, placed in the first slot even though it
  // is graph 3.
  EXPECT_EQ(FindPrepared(only, "ENERGY_PICTURE1")->Picture.width(), 80);

  // Once the file is gone the picture object is left out, yet the graph page itself is still
  // produced.
  ASSERT_TRUE(QFile::remove(f.temp.filePath(QStringLiteral("003.BMP"))));
  const PreparedReport missing = f.Prepare();
  EXPECT_EQ(FindPrepared(missing, "ENERGY_PICTURE1"), nullptr);
  EXPECT_EQ(PageNames(missing), (Pages{"Page1", "GRAPH_PAGE1"}));
}

// With no graphs ticked, only cost texts can add a page. The text decides, not its value: "0.00"
// is zero in value yet adds the cost detail page.
TEST(ReportContent, CostDetailPageOnlyWhenACostTextIsNotExactlyZero) {
  ReportFixture f;
  for (int graph = 1; graph <= 5; ++graph) f.form.SetChecked("G" + std::to_string(graph), false);
  EXPECT_EQ(PageNames(f.Prepare()), (Pages{"Page1"}));
  f.Set({{"A137", "0.00"}});
  EXPECT_EQ(PageNames(f.Prepare()), (Pages{"Page1", "COST_DETAIL_PAGE"}));
}

// E1 and E6 are the currency texts placed before A131 and A126. OTHER1_INI_C names the fourth
// initial-cost item and OTHER2_ANU_D the third annual item, while unnamed items keep the
// template's names, such as "Installation".
TEST(ReportContent, CostDetailPageShowsItemsWithCurrencyAndTheUsersNames) {
  ReportFixture f;
  f.Set({{"A131", "1,200"},
         {"E1", "$"},
         {"A126", "900"},
         {"E6", "$"},
         {"A136", "150"},
         {"OTHER1_INI_C", "Crane"},
         {"OTHER2_ANU_D", "Filters"},
         {"TOTAL_INI_COST_COMPARE", "$ 1,200"},
         {"UTILITYINCENTIVE", "$ 3,000"}});
  const PreparedReport report = f.Prepare();
  EXPECT_EQ(report.Pages.back().Name, "COST_DETAIL_PAGE");
  EXPECT_EQ(PrintedText(report, "INITC_F001"), "$ 1,200");
  EXPECT_EQ(PrintedText(report, "INITD_F001"), "$ 900");
  EXPECT_EQ(PrintedText(report, "ANUD_F001"), "$ 150");
  EXPECT_EQ(PrintedText(report, "INITC_TF004"), "Crane");
  EXPECT_EQ(PrintedText(report, "ANUD_TF003"), "Filters");
  EXPECT_EQ(PrintedText(report, "INITC_TF001"), "Installation");
  EXPECT_EQ(PrintedText(report, "INITC_TOTAL"), "$ 1,200");
  EXPECT_EQ(PrintedText(report, "CD_MOTOR_POWER_FIELD"), "X60.00 HP");
  EXPECT_EQ(PrintedText(report, "CD_INCENTIVE_TOTAL"), "$ 3,000");
  // PAGE_NUMBER4 reads 5: Page1, three graph pages, then this page, since the fixture leaves the
  // all-methods page off.
  EXPECT_EQ(PrintedText(report, "PAGE_NUMBER4"), "5");
}

// driveCost is the A109 text; comparisonShown says whether the payback and savings objects should
// be present.
struct DriveCostCase {
  const char* name;
  const char* driveCost;
  bool comparisonShown;
};

class ReportDriveCost : public testing::TestWithParam<DriveCostCase> {};

// The cases set the threshold: "0.4" and "0.5" hide the comparison, "0.6" shows it, and the
// grouped "5,000" is read as 5000.
TEST_P(ReportDriveCost, CostComparisonShowsOnlyForADriveCostRoundingAboveZero) {
  ReportFixture f;
  f.Set({{"A109", GetParam().driveCost}, {"ERROR_LABEL", "Low speed can't create flow"}});
  const PreparedReport report = f.Prepare();
  for (const char* name : {"PAYBACK_FIELD", "ENERGY_SAVINGS_RECTANGLE", "F004", "S005",
                           "COMPARE_SYSTEM_01S", "INCENTIVE_REMARK_LABEL"}) {
    EXPECT_EQ(FindPrepared(report, name) != nullptr, GetParam().comparisonShown) << name;
  }
  // The low speed note prints whether or not the comparison is shown.
  EXPECT_EQ(PrintedText(report, "LOW_SPEED_LABEL"), "Low speed can't create flow");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Costs, ReportDriveCost,
                         testing::Values(DriveCostCase{"Zero", "0", false},
                                         DriveCostCase{"Point4", "0.4", false},
                                         DriveCostCase{"Point5", "0.5", false},
                                         DriveCostCase{"Point6", "0.6", true},
                                         DriveCostCase{"Grouped", "5,000", true}),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReportContent, LowSpeedNoteAndDesignLimitFootnoteFollowTheEnergyStep) {
  // A hidden ERROR_LABEL keeps its text out of the report, and the limit footnote appears only
  // once SurgeLabel2 has text.
  ReportFixture f;
  f.Set({{"ERROR_LABEL", "Low speed can't create flow"}});
  f.form.SetVisible("ERROR_LABEL", false);
  PreparedReport report = f.Prepare();
  EXPECT_EQ(FindPrepared(report, "LOW_SPEED_LABEL"), nullptr);
  EXPECT_EQ(FindPrepared(report, "SYSTEM_LIMIT_LABEL"), nullptr);
  f.Set({{"SurgeLabel2", "* = System Design Limits"}});
  report = f.Prepare();
  EXPECT_NE(FindPrepared(report, "SYSTEM_LIMIT_LABEL"), nullptr);
}

// telephone and fax are the Telfor and Faxfor texts; lastLine is the contact line expected, empty
// when none should print.
struct CustomerCase {
  const char* name;
  const char* telephone;
  const char* fax;
  const char* lastLine;
};

class ReportCustomer : public testing::TestWithParam<CustomerCase> {};

TEST_P(ReportCustomer, BlockListsTheGivenLinesAndOneContactLine) {
  ReportFixture f;
  f.Set({{"Companyfor", "ACME Ltd"},
         {"Titlefor", "Mr."},
         {"PREPFOR", "Smith"},
         {"AddressFor", "1 Main St"},
         {"AddressFor2", "not printed"},
         {"ZipFor", "12345 Town"},
         {"Telfor", GetParam().telephone},
         {"Faxfor", GetParam().fax}});
  // Title and name share one line joined by a blank, and AddressFor2 is left out of the block.
  std::string expected = "ACME Ltd\nMr. Smith\n1 Main St\n12345 Town";
  // A case with an empty lastLine expects no contact line at all, not even a trailing newline.
  if (*GetParam().lastLine) expected += std::string("\n") + GetParam().lastLine;
  EXPECT_EQ(PrintedText(f.Prepare(), "CUSTOMER_INFO_FIELD"), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Contacts, ReportCustomer,
    testing::Values(CustomerCase{"TelephoneOnly", "555-1", "", "Tel: 555-1"},
                    CustomerCase{"FaxOnly", "", "555-2", "Fax: 555-2"},
                    CustomerCase{"Both", "555-1", "555-2", "Tel: 555-1 / Fax: 555-2"},
                    CustomerCase{"Neither", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ReportContent, WithoutTheCustomerOptionTheBlockAndCaptionStayEmpty) {
  // ReportOptions[0] off prints the customer block empty and leaves out its caption TO_Field,
  // while the prepared-by text still prints with its line break.
  ReportFixture f;
  f.Set({{"Companyfor", "ACME Ltd"}});
  f.state->Options.ReportOptions[0] = false;
  f.state->Options.PreparedBy = "J. Engineer\nDrives Inc.";
  const PreparedReport report = f.Prepare();
  EXPECT_EQ(PrintedText(report, "CUSTOMER_INFO_FIELD"), "");
  EXPECT_EQ(FindPrepared(report, "TO_Field"), nullptr);
  EXPECT_EQ(PrintedText(report, "PREPBY_INFO_FIELD"), "J. Engineer\nDrives Inc.");
}

// With no file configured the company logo is absent, while the main logo shows by default.
TEST(ReportContent, LogosShowOnlyWhenWantedAndLoadable) {
  ReportFixture f;
  PreparedReport report = f.Prepare();
  EXPECT_NE(FindPrepared(report, "MAIN_LOGO"), nullptr);
  EXPECT_EQ(FindPrepared(report, "COMPANY_LOGO_FIELD"), nullptr);  // none configured

  // Turning the title option off drops MAIN_LOGO; the custom logo shows only once a readable file
  // exists at LogoFile.
  f.state->Options.ReportOptions[kShowTitleOption] = false;
  f.state->Options.ReportOptions[kCustomLogoOption] = true;
  f.state->Options.LogoFile = f.temp.filePath(QStringLiteral("logo.png")).toStdString();
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  ASSERT_TRUE(logo.save(QString::fromStdString(f.state->Options.LogoFile)));
  report = f.Prepare();
  EXPECT_EQ(FindPrepared(report, "MAIN_LOGO"), nullptr);
  EXPECT_NE(FindPrepared(report, "COMPANY_LOGO_FIELD"), nullptr);

  // Deleting the file removes the company logo again, while nearby captions such as Memo88 still
  // print.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(f.state->Options.LogoFile)));
  report = f.Prepare();
  EXPECT_EQ(FindPrepared(report, "COMPANY_LOGO_FIELD"), nullptr);
  EXPECT_EQ(PrintedText(report, "Memo88"), "Date:");
}

// Captions follow the template's language, fields such as the motor power print the same in both,
// and each page holds the same number of objects.
TEST(ReportContent, GermanTemplateCarriesGermanCaptionsAndTheSameObjects) {
  ReportFixture f;
  const PreparedReport english = f.Prepare(0);
  const PreparedReport german = f.Prepare(1);
  EXPECT_EQ(PrintedText(german, "Memo87"), KAVRO_PRODUCT_NAME " Bericht");
  EXPECT_EQ(PrintedText(german, "Memo84"), "Jährliche Kosteneinspar.:");
  EXPECT_EQ(PrintedText(german, "MOTOR_POWER_FIELD"), PrintedText(english, "MOTOR_POWER_FIELD"));
  ASSERT_EQ(german.Pages.size(), english.Pages.size());
  for (std::size_t p = 0; p < german.Pages.size(); ++p) {
    EXPECT_EQ(german.Pages[p].Objects.size(), english.Pages[p].Objects.size());
  }
}

// A long value widens the field to the left: its right edge stays at 10 + 183 + 11 = 204 while its
// width grows beyond 11.
TEST(ReportContent, RightAlignedAutoWidthTextsGrowToTheLeft) {
  ReportFixture f;
  f.Set({{"DRIVETOTALKWHR", "123,456,789"}});
  const PreparedReport report = f.Prepare();
  const PreparedObject* total = FindPrepared(report, "TOTAL_DRIVE_POWER_FIELD");
  ASSERT_NE(total, nullptr);
  EXPECT_NEAR(total->Rect.right(), 10 + 183 + 11, 1e-9);
  EXPECT_GT(total->Rect.width(), 11);
}

// An empty folder gives no pages, and so does the truncated GER.FR3 that language 1 loads.
TEST(ReportTemplateFile, MissingOrDamagedFileGivesAnEmptyReport) {
  QTemporaryDir temp;
  EXPECT_TRUE(LoadReportTemplate(temp.path().toStdString(), 0).Pages.empty());
  QFile damaged(temp.filePath(QStringLiteral("GER.FR3")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("<report name=\"EnergyReport\"><page name=\"Page1\"><text name=\"A\">");
  damaged.close();
  EXPECT_TRUE(LoadReportTemplate(temp.path().toStdString(), 1).Pages.empty());
}

// Language 7 has no template of its own and loads the English one, with all six pages, including
// those shown only when their options ask for them.
TEST(ReportTemplateFile, OtherLanguagesUseTheEnglishTemplate) {
  const ReportTemplate report = LoadReportTemplate(KAVRO_REPORT_TEMPLATE_DIR, 7);
  EXPECT_EQ(report.Name, "EnergyReport");
  EXPECT_EQ(report.Description, "Standard Report");
  std::vector<std::string> pages;
  for (const ReportTemplatePage& page : report.Pages) pages.push_back(page.Name);
  EXPECT_EQ(pages, (Pages{"Page1", "ALL_METHODS_PAGE", "GRAPH_PAGE1", "GRAPH_PAGE2", "GRAPH_PAGE3",
                          "COST_DETAIL_PAGE"}));
  EXPECT_EQ(report.Pages[0].BandHeight, 255);
}

}  // namespace
}  // namespace kavro::test
