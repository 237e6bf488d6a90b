/*
 * Checks that PrintWithDialog runs the setup dialog on a printer, paints only when the dialog is
 * confirmed, and paints on that same printer. The dialog's answer and the painter's result decide
 * the outcome. Each case passes lambdas that record which printer they were given.
 */
#include "render/print_dialog.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace kavro {
namespace {

// One case: the dialog's answer, the painter's result and the outcome expected from the two; name
// becomes the instance's name.
struct PrintCase {
  const char* name;
  bool confirmed;
  bool painted;
  PrintOutcome outcome;
};

class PrintingWithTheDialog : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintingWithTheDialog, PaintsOnlyOnTheConfirmedPrinter) {
  const PrintCase& c = GetParam();
  QPrinter* setUp = nullptr;
  QPrinter* paintedOn = nullptr;
  const PrintSetupDialog dialog = [&](QWidget*, QPrinter& printer) {
    setUp = &printer;
    return c.confirmed;
  };
  const auto paint = [&](QPrinter& printer) {
    paintedOn = &printer;
    return c.painted;
  };
  EXPECT_EQ(PrintWithDialog(dialog, nullptr, paint), c.outcome);
  // The dialog must run in every case, the cancelled one included, before the painter is checked.
  ASSERT_NE(setUp, nullptr);
  // When confirmed, the painter must get the very printer the dialog set up (same address). When
  // cancelled, the painter is never called.
  EXPECT_EQ(paintedOn, c.confirmed ? setUp : nullptr);
}

// The empty prefix leaves each instance named only by its case, e.g. ".../Cancelled".
INSTANTIATE_TEST_SUITE_P(
    , PrintingWithTheDialog,
    testing::Values(PrintCase{"Printed", true, true, PrintOutcome::Printed},
                    PrintCase{"PaintingFails", true, false, PrintOutcome::Failed},
                    PrintCase{"Cancelled", false, true, PrintOutcome::Cancelled}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro
