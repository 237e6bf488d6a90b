/*
 * Tests ReadParameterLine on single lines of the form P<number>=A1-<field>=<value>;. Each case
 * gives the expected kind, and the test checks the field number whenever the line is a parameter
 * line or a line error, plus the number and value only for a full parameter.
 */
#include "storage/parameter_line.h"

#include <gtest/gtest.h>

namespace kavro {
namespace {

using Kind = ParameterLineReading::Kind;

struct LineCase {
  const char* name;
  const char* line;
  Kind kind;
  int number;
  int field;
  double value;
};

class ParameterLineTest : public testing::TestWithParam<LineCase> {};

// A NotParameterLine reading carries nothing to check; a LineError carries only the field number,
// so the number and value are compared just for Kind::Parameter.
TEST_P(ParameterLineTest, ReadsTheLine) {
  const LineCase& c = GetParam();
  const ParameterLineReading reading = ReadParameterLine(c.line);
  EXPECT_EQ(reading.kind, c.kind);
  if (c.kind == Kind::NotParameterLine) return;
  EXPECT_EQ(reading.FieldNumber, c.field);
  if (c.kind != Kind::Parameter) return;
  EXPECT_EQ(reading.Number, c.number);
  EXPECT_DOUBLE_EQ(reading.Value, c.value);
}

// Lines are rejected outright (NotParameterLine) when the leading pattern fails: lower-case p, a
// tag other than A1, a non-digit field or a five-digit number. Once the pattern matches, a bad
// number or value gives LineError. A colon may stand in for the first '=', the number may be
// shorter than three digits, and the field may differ from the number.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParameterLineTest,
    testing::Values(
        LineCase{"written", "P001=A1-01=24;            Hours per day", Kind::Parameter, 1, 1, 24},
        LineCase{"decimals", "P004=A1-04=0.100;       ct     Electricity cost", Kind::Parameter, 4,
                 4, 0.1},
        LineCase{"negative", "P023=A1-23=-1.50;", Kind::Parameter, 23, 23, -1.5},
        LineCase{"colonNumber", "P076:A1-76=0.0;", Kind::Parameter, 76, 76, 0.0},
        LineCase{"shortNumber", "P7=xxA1-07=96;", Kind::Parameter, 7, 7, 96},
        LineCase{"fieldDiffersFromNumber", "P010=A1-11=3;", Kind::Parameter, 10, 11, 3},
        LineCase{"blankBeforeValue", "P001=A1-01= 24;", Kind::LineError, 0, 1, 0},
        LineCase{"emptyValue", "P001=A1-01=;", Kind::LineError, 0, 1, 0},
        LineCase{"twoPoints", "P001=A1-01=1.2.3;", Kind::LineError, 0, 1, 0},
        LineCase{"onlyMinus", "P001=A1-01=-;", Kind::LineError, 0, 1, 0},
        LineCase{"noSemicolon", "P001=A1-01=24", Kind::LineError, 0, 1, 0},
        LineCase{"semicolonPast30", "P001=A1-01=1234567890123456789;", Kind::LineError, 0, 1, 0},
        LineCase{"numberZero", "P000=A1-01=24;", Kind::LineError, 0, 1, 0},
        LineCase{"letterInNumber", "P0x1=A1-01=24;", Kind::LineError, 0, 1, 0},
        LineCase{"noNumberEnd", "P0012A1-01=24;", Kind::LineError, 0, 1, 0},
        LineCase{"tooShort", "P001=A1-01=", Kind::NotParameterLine, 0, 0, 0},
        LineCase{"otherTag", "P001=B1-01=24;", Kind::NotParameterLine, 0, 0, 0},
        LineCase{"fieldNotDigits", "P001=A1-x1=24;", Kind::NotParameterLine, 0, 0, 0},
        LineCase{"fiveDigitNumber", "P65535=A1-01=24;", Kind::NotParameterLine, 0, 0, 0},
        LineCase{"lowerP", "p001=A1-01=24;", Kind::NotParameterLine, 0, 0, 0}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kavro
