/*
 * Checks the per-field event table and key handling without a window. KeyFilterOf and
 * ExitHandlerOf must give each field name its key filter and exit handler. FieldKeyPress must
 * accept or refuse a key and decide whether AnalysisModified is set, and ChangeMarksModified must
 * name the fields whose change marks the analysis.
 */
#include "workflow/field_events.h"

#include <gtest/gtest.h>

#include "model/analysis_state.h"

namespace kavro {
namespace {

// One row of the expected mapping; None means the field gets no filter or no exit handler for that
// event.
struct FieldCase {
  const char* field;
  KeyFilter keys;
  ExitHandler exit;
};

TEST(FieldEvents, EachFieldFamilyHasItsFilterAndExitHandler) {
  const FieldCase cases[] = {
      {"A101", KeyFilter::A120KeyPress, ExitHandler::CheckRange},
      {"A102", KeyFilter::A120KeyPress, ExitHandler::CheckRange},
      {"A101A", KeyFilter::None, ExitHandler::CheckRange},
      {"A102A", KeyFilter::A120KeyPress, ExitHandler::A120Exit},
      {"A103A", KeyFilter::None, ExitHandler::CheckRange},
      {"A104", KeyFilter::A120KeyPress, ExitHandler::A120Exit},
      {"A108", KeyFilter::A120KeyPress, ExitHandler::A120Exit},
      {"A109", KeyFilter::A120KeyPress, ExitHandler::A109Exit},
      {"A110", KeyFilter::A120KeyPress, ExitHandler::CheckRange},
      {"A169", KeyFilter::A120KeyPress, ExitHandler::CheckRange},
      {"A120", KeyFilter::A120KeyPress, ExitHandler::A120Exit},
      {"A125", KeyFilter::A120KeyPress, ExitHandler::A120Exit},
      {"A126", KeyFilter::None, ExitHandler::CheckRange2},
      {"A143", KeyFilter::None, ExitHandler::CheckRange2},
      {"A144", KeyFilter::A152KeyPress, ExitHandler::A152Exit},
      {"A147", KeyFilter::A152KeyPress, ExitHandler::None},
      {"A159", KeyFilter::A152KeyPress, ExitHandler::A152Exit},
      {"A170", KeyFilter::A120KeyPress, ExitHandler::A120Exit},
      {"A172", KeyFilter::A120KeyPress, ExitHandler::A172Exit},
      {"A176", KeyFilter::A120KeyPress, ExitHandler::A172Exit},
      {"A174", KeyFilter::A120KeyPress, ExitHandler::A120Exit},
      {"QNUM", KeyFilter::QNUMKeyPress, ExitHandler::None},
      {"QNUM1", KeyFilter::QNUM1KeyPress, ExitHandler::None},
      {"PREPFOR", KeyFilter::None, ExitHandler::None},
  };
  // Each expectation carries the field name, so a failing row names itself while the loop goes on
  // through the rest.
  for (const FieldCase& c : cases) {
    EXPECT_EQ(KeyFilterOf(c.field), c.keys) << c.field;
    EXPECT_EQ(ExitHandlerOf(c.field), c.exit) << c.field;
  }
}

// With separators {".", ","}, A120 refuses a minus and takes a digit. The accepted keys in A120
// and A126 and the refused QNUM key all leave AnalysisModified false. The refused '*' in QNUM1
// still sets it, so marking depends on the field and not on whether the key was taken.
TEST(FieldEvents, KeysOfTheProjectNameMarkTheAnalysisModified) {
  AnalysisState state;
  state.Separators = NumberSeparators{".", ","};
  EXPECT_FALSE(FieldKeyPress(state, "A120", U'-'));
  EXPECT_TRUE(FieldKeyPress(state, "A120", U'7'));
  EXPECT_TRUE(FieldKeyPress(state, "A126", U'-'));  // cost fields take any key
  EXPECT_FALSE(state.AnalysisModified);
  EXPECT_FALSE(FieldKeyPress(state, "QNUM", U'?'));
  EXPECT_FALSE(state.AnalysisModified);
  EXPECT_FALSE(FieldKeyPress(state, "QNUM1", U'*'));
  EXPECT_TRUE(state.AnalysisModified);
}

// The first list includes user-named cost texts and QNUM1; the second holds A120 and QNUM, whose
// changes do not mark the analysis.
TEST(FieldEvents, ChangesThatMarkTheAnalysisModified) {
  for (const char* field :
       {"A170", "A173", "A176", "A126", "A143", "OTHER3_ANU_D", "EmailFor", "QNUM1"}) {
    EXPECT_TRUE(ChangeMarksModified(field)) << field;
  }
  for (const char* field : {"A120", "A174", "A101A", "A110", "QNUM", "A144"}) {
    EXPECT_FALSE(ChangeMarksModified(field)) << field;
  }
}

}  // namespace
}  // namespace kavro
