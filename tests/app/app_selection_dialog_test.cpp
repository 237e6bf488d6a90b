/*
 * Checks the dialog that asks for a fan or pump analysis: its captioned components, a tidy layout
 * at its size hint, a fixed size, and that Cancel closes it rejected.
 */
#include "app/forms/app_selection_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "support/form_checks.h"

namespace kavro {
namespace {

using form_checks::Kind;

const form_checks::Component kAppSelection[] = {
    {"AppSel_Caption", Kind::Label},
    {"FanApplicationButton", Kind::Button, "Fan Application Energy Analysis"},
    {"PumpApplicationButton", Kind::Button, "Pump Application Energy Analysis"},
    {"AppSelCancelButton", Kind::Button, "&Cancel"},
};

TEST(AppSelectionDialog, OffersFanAndPumpAtAFixedSize) {
  AppSelectionDialog dialog;
  EXPECT_EQ(dialog.objectName(), "TAPPSEL2");
  form_checks::ExpectComponents(dialog, kAppSelection);
  form_checks::ExpectTidyLayout(dialog, dialog.sizeHint());
  // Equal minimum and maximum sizes keep the dialog from being resized.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST(AppSelectionDialog, CancelClosesWithoutAChoice) {
  AppSelectionDialog dialog;
  // open() shows the dialog window-modal and returns at once, so the click that follows can close
  // it without the test blocking in an event loop.
  dialog.open();
  dialog.findChild<QPushButton*>("AppSelCancelButton")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace kavro
