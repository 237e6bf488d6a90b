/*
 * Tests the form checks themselves. Each Check function builds a small Qt form that breaks one
 * rule, and EXPECT_NONFATAL_FAILURE from gtest-spi asserts that ExpectTidyLayout or
 * ExpectComponents reports a failure whose message contains a given text. Every form is rooted in
 * a stack QWidget, so the labels and layouts parented under it are deleted when the function
 * returns.
 */
#include "support/form_checks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

namespace kavro::form_checks {
namespace {

// A laid-out caption plus two labels placed by hand; the second one where the case wants it.
void CheckHandPlacedLabels(int secondX, int secondWidth) {
  QWidget root;
  auto* layout = new QVBoxLayout(&root);
  auto* caption = new QLabel("Caption");
  caption->setObjectName("Caption");
  layout->addWidget(caption);
  layout->addStretch();
  // First and Second are children of root but are never added to the layout, so the layout leaves
  // their hand-set geometry alone; First spans x 10 to 90.
  auto* first = new QLabel("First", &root);
  first->setObjectName("First");
  first->setGeometry(10, 100, 80, 20);
  auto* second = new QLabel("Second", &root);
  second->setObjectName("Second");
  // With First at 10..90 in a 300-wide window: 60/80 overlaps First; 250/80 ends at 330, past the
  // right edge; 120/8 is narrower than its text needs; and 120/80 (120..200) passes.
  second->setGeometry(secondX, 100, secondWidth, 20);
  ExpectTidyLayout(root, QSize(300, 200));
}

void CheckOverlappingLabels() { CheckHandPlacedLabels(60, 80); }
void CheckLabelCutByTheWindow() { CheckHandPlacedLabels(250, 80); }
void CheckLabelTooNarrowForItsText() { CheckHandPlacedLabels(120, 8); }

void CheckUnlistedLabel() {
  QWidget root;
  auto* layout = new QVBoxLayout(&root);
  auto* listed = new QLabel("Listed");
  listed->setObjectName("Listed");
  layout->addWidget(listed);
  auto* stray = new QLabel("Stray");
  stray->setObjectName("Stray");
  layout->addWidget(stray);
  // Only Listed is named, so Stray is left over, and its name must appear in the failure.
  const Component components[] = {{"Listed", Kind::Label, "Listed"}};
  ExpectComponents(root, components);
}

void CheckWrongCaption() {
  QWidget root;
  auto* label = new QLabel("Design Head:", &root);
  label->setObjectName("A120Label");
  const Component components[] = {{"A120Label", Kind::Label, "Design Flow:"}};
  ExpectComponents(root, components);
}

TEST(FormChecks, HandPlacedLabelsSideBySidePass) { CheckHandPlacedLabels(120, 80); }

TEST(FormChecks, CatchOverlapCuttingAndCramping) {
  EXPECT_NONFATAL_FAILURE(CheckOverlappingLabels(), "overlaps");
  EXPECT_NONFATAL_FAILURE(CheckLabelCutByTheWindow(), "Second");
  EXPECT_NONFATAL_FAILURE(CheckLabelTooNarrowForItsText(), "minimumSizeHint");
}

TEST(FormChecks, CatchUnlistedWidgetsAndWrongCaptions) {
  EXPECT_NONFATAL_FAILURE(CheckUnlistedLabel(), "not in the component list: Stray");
  EXPECT_NONFATAL_FAILURE(CheckWrongCaption(), "Design Flow:");
}

}  // namespace
}  // namespace kavro::form_checks
