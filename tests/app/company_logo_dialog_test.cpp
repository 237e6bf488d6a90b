/*
 * Tests CompanyLogoDialog, which shows a chosen picture and reports its path, and the setup
 * dialog's logo field that uses it. The SetupDialogTest fixture supplies picture and non-picture
 * files, the chosenPicture that the select button receives and the warnings list that the tests
 * read back. Run is modal, so a zero-delay timer clicks its buttons once the dialog's event loop
 * has started, and the test then checks what Run returns.
 */
#include "app/forms/company_logo_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "support/form_checks.h"
#include "support/setup_dialog_fixture.h"

namespace kavro {
namespace {

using form_checks::Kind;

const form_checks::Component kCompanyLogo[] = {
    {"LogoNote", Kind::Label, "Maximum size 250 x 100 pixels"},
    {"LogoImage", Kind::Label, std::nullopt, 0, true},
    {"SelectFileButton", Kind::Button, "&Select File"},
    {"LogoOkButton", Kind::Button, "&Ok"},
    {"LogoCancelButton", Kind::Button, "&Cancel"},
};

class CompanyLogoDialogTest : public test::SetupDialogTest {
 protected:
  // Both helpers assume the named child exists; a missing name is reported by ExpectComponents in
  // the first test.
  void ClickLogo(const char* name) { logo.findChild<QPushButton*>(name)->click(); }
  const QLabel& Image() const { return *logo.findChild<QLabel*>("LogoImage"); }

  CompanyLogoDialog logo{nullptr, Hooks()};
};

TEST_F(CompanyLogoDialogTest, IsTheCompanyLogoDialog) {
  EXPECT_EQ(logo.objectName(), "TCLG");
  EXPECT_EQ(logo.windowTitle(), "Company Logo");
  form_checks::ExpectComponents(logo, kCompanyLogo);
  // The layout is checked with a 200 x 80 picture loaded, so the shown image must fit within the
  // dialog's size hint.
  logo.Prepare(Picture("logo.png", 200, 80));
  form_checks::ExpectTidyLayout(logo, logo.sizeHint());
}

// Path keeps whatever was prepared, even a missing file, a non-picture or an empty path; only
// PictureShown tells whether it loaded.
TEST_F(CompanyLogoDialogTest, ShowsTheCurrentLogoOnlyWhenItLoads) {
  const struct {
    const char* what;
    QString path;
    bool shown;
  } cases[] = {{"picture", Picture("logo.png", 120, 60), true},
               {"missing file", folder.filePath("none.png"), false},
               {"no picture", NotAPicture(), false},
               {"no path", QString(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    logo.Prepare(c.path);
    EXPECT_EQ(logo.PictureShown(), c.shown);
    EXPECT_EQ(logo.Path(), c.path);
  }
}

TEST_F(CompanyLogoDialogTest, ALargePictureIsShrunkIntoTheBox) {
  // A 1000 x 100 picture is scaled by 250/1000, keeping its aspect ratio, to 250 x 25, which fits
  // the 250 x 100 box named on the form.
  logo.Prepare(Picture("wide.png", 1000, 100));
  ASSERT_TRUE(logo.PictureShown());
  EXPECT_EQ(Image().pixmap().size(), QSize(250, 25));
}

TEST_F(CompanyLogoDialogTest, ASelectedPictureIsShownAndReportedOnOk) {
  chosenPicture = Picture("logo.png", 120, 60);
  // The timer fires inside Run's modal loop. Choosing a file and then OK makes Run return that
  // path, and a valid picture raises no warning.
  QTimer::singleShot(0, &logo, [this] {
    ClickLogo("SelectFileButton");
    ClickLogo("LogoOkButton");
  });
  EXPECT_EQ(logo.Run(QString()), chosenPicture);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(CompanyLogoDialogTest, AnInvalidPictureWarnsAndIsNotReported) {
  const QString old = Picture("old.png", 120, 60);
  chosenPicture = NotAPicture();
  // An unreadable pick raises exactly one warning, keeps the picture hidden and makes OK report
  // nothing, so the old path is not replaced through Run's result.
  QTimer::singleShot(0, &logo, [this] {
    ClickLogo("SelectFileButton");
    EXPECT_FALSE(logo.PictureShown());
    EXPECT_EQ(logo.Path(), chosenPicture);  // the path stays as chosen
    ClickLogo("LogoOkButton");
  });
  EXPECT_EQ(logo.Run(old), std::nullopt);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Invalid graphic format, company logo not loaded !");
}

TEST_F(CompanyLogoDialogTest, CancelRestoresTheRememberedPath) {
  const QString old = Picture("old.png", 120, 60);
  chosenPicture = Picture("new.png", 120, 60);
  // Cancel after a new choice returns nullopt and puts Path back to the path Run was given.
  QTimer::singleShot(0, &logo, [this] {
    ClickLogo("SelectFileButton");
    ClickLogo("LogoCancelButton");
  });
  EXPECT_EQ(logo.Run(old), std::nullopt);
  EXPECT_EQ(logo.Path(), old);
}

TEST_F(CompanyLogoDialogTest, ACancelledFileChoiceChangesNothing) {
  const QString old = Picture("old.png", 120, 60);
  logo.Prepare(old);
  // An empty choice from the file picker leaves the path, the picture and the warnings as they
  // were prepared.
  chosenPicture.clear();
  ClickLogo("SelectFileButton");
  EXPECT_EQ(logo.Path(), old);
  EXPECT_TRUE(logo.PictureShown());
  EXPECT_TRUE(warnings.empty());
}

// The setup dialog's logo field and picture.
TEST_F(CompanyLogoDialogTest, TheSetupDialogTakesTheChosenLogo) {
  dialog.Prepare(*state, settings, locale, 1);
  // The picked path appears in LOGOFILEN as both text and tooltip, and the picture Image1 becomes
  // visible.
  ChooseLogo(Picture("logo.png", 120, 60));
  EXPECT_EQ(Find<QLineEdit>("LOGOFILEN")->text(), chosenPicture);
  EXPECT_EQ(Find<QLineEdit>("LOGOFILEN")->toolTip(), chosenPicture);
  EXPECT_FALSE(Find<QLabel>("Image1")->isHidden());
  // The SelectB click stores the path in the settings store under SETUP/CUSTOMREP/LOGOFN and in
  // the analysis options.
  Click<QPushButton>("SelectB");
  EXPECT_EQ(store.value("SETUP/CUSTOMREP/LOGOFN").toString(), chosenPicture);
  EXPECT_EQ(state->Options.LogoFile, chosenPicture.toStdString());
}

TEST_F(CompanyLogoDialogTest, TheSetupPictureFollowsTheTypedPath) {
  state->Options.LogoFile = Picture("logo.png", 120, 60).toStdString();
  dialog.Prepare(*state, settings, locale, 1);
  auto* path = Find<QLineEdit>("LOGOFILEN");
  const QLabel* image = Find<QLabel>("Image1");
  EXPECT_FALSE(image->isHidden());
  // Image1 follows each edit of the path field: it is hidden for a non-picture or a missing file
  // and shown again for a valid picture.
  path->setText(NotAPicture());
  EXPECT_TRUE(image->isHidden());
  // The missing path is built inside the test folder by swapping the file name, so only the file's
  // absence differs from a valid path.
  path->setText(folder.filePath("logo.png").replace("logo.png", "none.png"));
  EXPECT_TRUE(image->isHidden());
  path->setText(Picture("other.png", 60, 30));
  EXPECT_FALSE(image->isHidden());
}

}  // namespace
}  // namespace kavro
