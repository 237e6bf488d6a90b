#pragma once

#include <string>

#include "support/report_fixture.h"

namespace kavro::test {

// A text of exactly `length` characters of words, starting with `start` and ending in "END",
// so a reader sees whether its start was kept and its end cut.
inline std::string LongText(const std::string& start, std::size_t length) {
  static const char* const words[] = {"north", "wing", "air",     "handling", "retrofit",
                                      "of",    "the",  "harbour", "offices",  "phase"};
  std::string text = start;
  for (std::size_t k = 0; text.size() < length; ++k) text += std::string(" ") + words[k % 10];
  text.resize(length - 4);
  return text + " END";
}

// `count` lines of `length` characters each, numbered from 1: "Company 1 north wing ... END".
inline std::string LongBlock(const std::string& start, int count, std::size_t length) {
  std::string block;
  for (int line = 1; line <= count; ++line) {
    if (line > 1) block += "\n";
    block += LongText(start + " " + std::to_string(line), length);
  }
  return block;
}

// The header of the report with user texts far too long for it: a 200-character project name,
// customer lines of 200 characters and company and prepared-by blocks of 20 long lines.
inline void SetLongUserTexts(ReportFixture& f) {
  const std::string project = LongText("Project", 200);
  const std::string company = LongText("Customer", 200);
  const std::string person = LongText("Person", 200);
  const std::string address = LongText("Address", 200);
  const std::string country = LongText("Country", 200);
  f.Set({{"QNUM1", project.c_str()},
         {"Companyfor", company.c_str()},
         {"Titlefor", "Dr."},
         {"PREPFOR", person.c_str()},
         {"AddressFor", address.c_str()},
         {"ZipFor", "12345 Springfield"},
         {"CountryFor", country.c_str()},
         {"Telfor", "+1 555 0100"},
         {"Faxfor", "+1 555 0101"}});
  f.state->Options.CompanyInfo = LongBlock("Company", 20, 60);
  f.state->Options.PreparedBy = LongBlock("Preparer", 20, 60);
}

}  // namespace kavro::test
