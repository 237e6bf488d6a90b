// What the switches of Program Setup do to the prepared report, which every delivery renders:
// "Use custom logo" (L3) and "pre-printed letterhead" (L7) show or leave out page 1's header
// objects; the switches that are not about the report change nothing in it.
#include <gtest/gtest.h>

#include <QFile>
#include <set>
#include <string>
#include <tuple>

#include "support/report_fixture.h"

namespace kavro::test {
namespace {

// The letterhead band of page 1: product title picture, company logo and company address.
const std::set<std::string> kLetterheadBand = {"MAIN_LOGO", "COMPANY_LOGO_FIELD",
                                               "COMPANY_INFO_FIELD"};

struct SwitchFixture : ReportFixture {
  SwitchFixture() {
    state->Options.CompanyInfo = "Norlind Drives Ltd\nHarbour Road 4";
    state->Options.LogoFile = temp.filePath(QStringLiteral("logo.png")).toStdString();
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    EXPECT_TRUE(logo.save(QString::fromStdString(state->Options.LogoFile)));
    state->Options.ReportOptions[kCustomLogoOption] = true;
  }
};

// Every printed object as page, name, place and text, leaving out the names in `except`.
using Placed = std::tuple<std::string, std::string, double, double, double, double, std::string>;
std::vector<Placed> Layout(const PreparedReport& report, const std::set<std::string>& except = {}) {
  std::vector<Placed> placed;
  for (const auto& page : report.Pages) {
    for (const auto& object : page.Objects) {
      if (except.contains(object.Name)) continue;
      const QRectF& r = object.Rect;
      placed.emplace_back(page.Name, object.Name, r.x(), r.y(), r.width(), r.height(),
                          object.Text.toStdString());
    }
  }
  return placed;
}

enum class LogoFile { Loads, Missing, NoPicture, NoneNamed };

struct LogoCase {
  const char* name;
  bool useCustomLogo;
  LogoFile file;
  bool shown;
};

class CustomLogo : public testing::TestWithParam<LogoCase> {};

TEST_P(CustomLogo, ShowsOnlyWhenTickedAndTheFileLoads) {
  const LogoCase& c = GetParam();
  SwitchFixture f;
  f.state->Options.ReportOptions[kCustomLogoOption] = c.useCustomLogo;
  const QString path = QString::fromStdString(f.state->Options.LogoFile);
  if (c.file == LogoFile::Missing) {
    ASSERT_TRUE(QFile::remove(path));
  }
  if (c.file == LogoFile::NoPicture) {
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
  }
  if (c.file == LogoFile::NoneNamed) f.state->Options.LogoFile.clear();
  const PreparedReport report = f.Prepare();
  const PreparedObject* logo = FindPrepared(report, "COMPANY_LOGO_FIELD");
  EXPECT_EQ(logo != nullptr, c.shown);
  if (logo != nullptr) {
    EXPECT_EQ(logo->Picture.size(), QSize(40, 20));
  }
  // The rest of the header does not depend on the logo.
  EXPECT_NE(FindPrepared(report, "MAIN_LOGO"), nullptr);
  EXPECT_EQ(PrintedText(report, "COMPANY_INFO_FIELD"), "Norlind Drives Ltd\nHarbour Road 4");
}

INSTANTIATE_TEST_SUITE_P(
    , CustomLogo,
    testing::Values(LogoCase{"TickedAndLoads", true, LogoFile::Loads, true},
                    LogoCase{"ClearedAndLoads", false, LogoFile::Loads, false},
                    LogoCase{"TickedButMissing", true, LogoFile::Missing, false},
                    LogoCase{"TickedButNoPicture", true, LogoFile::NoPicture, false},
                    LogoCase{"TickedWithoutFile", true, LogoFile::NoneNamed, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterhead, LeavesTheBandOfPageOneEmptyAndEverythingElseInPlace) {
  SwitchFixture f;
  f.state->Options.ShowAllMethodsPage = true;  // a page between the first and the graphs
  f.form.SetText("A126", "1,000");             // and the cost detail page at the end
  const PreparedReport plain = f.Prepare();
  for (const std::string& name : kLetterheadBand) {
    EXPECT_NE(FindPrepared(plain, name), nullptr) << name;
  }

  f.state->Options.ReportOptions[kLetterheadOption] = true;
  const PreparedReport letterhead = f.Prepare();
  for (const std::string& name : kLetterheadBand) {
    EXPECT_EQ(FindPrepared(letterhead, name), nullptr) << name;
  }
  EXPECT_EQ(PageNames(letterhead),
            (std::vector<std::string>{"Page1", "ALL_METHODS_PAGE", "GRAPH_PAGE1", "GRAPH_PAGE2",
                                      "GRAPH_PAGE3", "COST_DETAIL_PAGE"}));
  EXPECT_EQ(Layout(letterhead), Layout(plain, kLetterheadBand));
  // The report title, date and page number of page 1 stay beside the letterhead.
  for (const char* name : {"Memo87", "Memo89", "Memo29"}) {
    EXPECT_NE(FindPrepared(letterhead, name), nullptr) << name;
  }
}

TEST(Letterhead, HidesTheBandInTheGermanReportToo) {
  SwitchFixture f;
  const PreparedReport plain = f.Prepare(1);
  f.state->Options.ReportOptions[kLetterheadOption] = true;
  const PreparedReport report = f.Prepare(1);
  for (const std::string& name : kLetterheadBand) {
    EXPECT_EQ(FindPrepared(report, name), nullptr) << name;
  }
  EXPECT_EQ(Layout(report), Layout(plain, kLetterheadBand));
}

// Rounding (L4), quote follow-up (L5) and the welcome message (L6) are not report switches.
class NotAReportSwitch : public testing::TestWithParam<ReportOption> {};

TEST_P(NotAReportSwitch, LeavesTheReportAsItIs) {
  SwitchFixture f;
  const PreparedReport before = f.Prepare();
  auto& option = f.state->Options.ReportOptions[GetParam()];
  option = !option;
  EXPECT_EQ(Layout(f.Prepare()), Layout(before));
}

INSTANTIATE_TEST_SUITE_P(, NotAReportSwitch,
                         testing::Values(kRoundPricesOption, kQuoteFollowUpOption,
                                         kWelcomeMessageOption),
                         [](const auto& info) { return "L" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace kavro::test
