// Every change a user makes to what the analysis file keeps marks the analysis as changed, so
// that closing, opening another file or exiting asks to save it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "model/parameter_list.h"
#include "storage/analysis_file_fields.h"
#include "support/main_window_fixture.h"

namespace kavro {
namespace {

// What the file keeps, by component: the parameter fields, the project, customer and cost-item
// names, and every choice.
std::vector<std::string> SavedFields() {
  std::vector<std::string> fields;
  for (int n = 1; n <= kRegisteredParameters; ++n) {
    if (n != kParameterWithoutField) fields.push_back(FieldNameOf(n));
  }
  for (const char* name : kCustomerInfoFields) fields.emplace_back(name);
  for (const char* name : kCostItemFields) fields.emplace_back(name);
  fields.emplace_back("QNUM1");
  return fields;
}

// clang-format off
const std::vector<std::string> kSavedChoices{
    "S1", "S2", "S3", "S4", "HORIZ", "LOCKA149", "LOCKA144", "R1", "R2", "R3", "R4", "R5",
    "SELECTION_MTR_01", "SELECTION_MTR_02", "SELECTION_MTR_03"};
// clang-format on

TEST_F(MainWindowTest, EveryEditOfWhatTheFileKeepsMarksTheAnalysisChanged) {
  Open();
  StartFanAnalysis();
  TypeFanSystemData();
  int edited = 0;
  for (const std::string& name : SavedFields()) {
    SCOPED_TRACE(name);
    auto* edit = qobject_cast<QLineEdit*>(form().Find(name));
    ASSERT_NE(edit, nullptr);
    if (!edit->isEnabled()) continue;  // computed: the user cannot change it
    state->AnalysisModified = false;
    edit->setFocus(Qt::MouseFocusReason);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "7");
    edit->clearFocus();
    QApplication::processEvents();
    EXPECT_TRUE(state->AnalysisModified);
    ++edited;
  }
  EXPECT_GT(edited, 80);
  for (const std::string& name : kSavedChoices) {
    SCOPED_TRACE(name);
    auto* button = qobject_cast<QAbstractButton*>(form().Find(name));
    ASSERT_NE(button, nullptr);
    if (!button->isEnabled()) continue;
    state->AnalysisModified = false;
    button->click();
    EXPECT_TRUE(state->AnalysisModified);
  }
}

}  // namespace
}  // namespace kavro
