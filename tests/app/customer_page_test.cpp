/*
 * Checks that the customer page, named TabSheet1, holds the project and customer group boxes with
 * a caption label for each edit. It also checks the project name prompt and that the page lays out
 * tidily within the shared page size.
 */
#include "app/forms/customer_page.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

// Each customer edit carries an extra value of 80 that the project name edit QNUM1 leaves out.
const form_checks::Component kCustomerPage[] = {
    {"Project_Box", Kind::Group, "Project"},
    {"QNUM1Label", Kind::Label, "Project name:"},
    {"QNUM1", Kind::Edit, ""},
    {"Customer_Box", Kind::Group, "Customer"},
    {"PREPFORLabel", Kind::Label, "Name:"},
    {"PREPFOR", Kind::Edit, "", 80},
    {"TitleforLabel", Kind::Label, "Title:"},
    {"Titlefor", Kind::Edit, "", 80},
    {"CompanyforLabel", Kind::Label, "Company:"},
    {"Companyfor", Kind::Edit, "", 80},
    {"AddressForLabel", Kind::Label, "Address:"},
    {"AddressFor", Kind::Edit, "", 80},
    {"AddressFor2Label", Kind::Label, "Address 2:"},
    {"AddressFor2", Kind::Edit, "", 80},
    {"ZipForLabel", Kind::Label, "Postal Code:"},
    {"ZipFor", Kind::Edit, "", 80},
    {"CountryForLabel", Kind::Label, "Country:"},
    {"CountryFor", Kind::Edit, "", 80},
    {"TelforLabel", Kind::Label, "Phone:"},
    {"Telfor", Kind::Edit, "", 80},
    {"FaxforLabel", Kind::Label, "Fax:"},
    {"Faxfor", Kind::Edit, "", 80},
    {"EmailForLabel", Kind::Label, "E-Mail:"},
    {"EmailFor", Kind::Edit, "", 80},
    {"CloseStep0", Kind::Button, "&Close"},
    {"GoForwardButton0", Kind::Button, "&Continue"},
};

TEST(CustomerPage, CarriesTheProjectNameAndTheCustomerFields) {
  CustomerPage page;
  EXPECT_EQ(page.objectName(), "TabSheet1");
  form_checks::ExpectComponents(page, kCustomerPage);
  auto* project = page.findChild<QLineEdit*>("QNUM1");
  ASSERT_NE(project, nullptr);
  // The project edit starts empty and prompts through placeholder text rather than a value.
  EXPECT_EQ(project->placeholderText(), "Enter project name here");
}

TEST(CustomerPage, FitsThePageArea) {
  CustomerPage page;
  // kPageSize from form_checks is the same area the other pages are checked against.
  form_checks::ExpectTidyLayout(page, form_checks::kPageSize);
}

}  // namespace
}  // namespace kavro
