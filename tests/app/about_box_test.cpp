/*
 * Checks the About box: its object name, fixed size, title, version label, link tooltip and
 * picture, and that clicking fcShapeBtn3 hides it. It also checks the last-resort message built
 * from an exception's text.
 */
#include "app/forms/about_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "app/last_resort.h"
#include "model/product.h"

namespace kavro {
namespace {

TEST(AboutBox, ShowsVersionTitleAndLink) {
  AboutBox box;
  box.show();
  EXPECT_EQ(box.objectName(), "TAboutBox");
  EXPECT_EQ(box.size(), QSize(450, 520));
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("About Kavro\u00ae Tallowin"));
  EXPECT_EQ(box.findChild<QLabel*>("VersionNumber")->text(), KAVRO_VERSION);
  EXPECT_EQ(box.findChild<QLabel*>("WebLink")->toolTip(), "Click here to visit our website");
  EXPECT_FALSE(box.findChild<QLabel*>("ProductImage")->pixmap().isNull());
  box.findChild<QAbstractButton*>("fcShapeBtn3")->click();
  EXPECT_FALSE(box.isVisible());
}

TEST(LastResort, NamesTheErrorAndThatTheProgramEnds) {
  // The given error text sits between a fixed prefix and suffix, with single blanks around it.
  EXPECT_EQ(LastResortMessage("bad allocation"),
            "EXCEPTION ERROR : bad allocation Program Aborted !");
}

}  // namespace
}  // namespace kavro
