// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "engine/calc_engine.h"
#include "tests/support/recording_window.h"

namespace lumivar {
namespace {

// One direct call of EvaluateFlat: the text passed in, then the text, value and report it must
// leave. A refused text has the value 0, the same as a false one, so `reported` is what tells them
// apart.
struct FlatCase {
  std::u16string text;
  std::u16string after;  // what the evaluator leaves in its argument
  std::int16_t value;
  bool reported;
};

// In "1101+11" the first run holds a zero and the second does not, so the text becomes "0+1" and
// the value is 1. A "+" is checked only against what stands before it, which is why "1+" passes
// and "+1" does not.
const FlatCase kFlatCases[] = {
    // Merging runs of digits into their AND, then OR of the "+"-separated terms.
    {u"", u"", 0, false},
    {u"0", u"0", 0, false},
    {u"1", u"1", 1, false},
    {u"10", u"0", 0, false},
    {u"11", u"1", 1, false},
    {u"1101", u"0", 0, false},
    {u"1111", u"1", 1, false},
    {u"111+000", u"1+0", 1, false},
    {u"0110+1", u"0+1", 1, false},
    {u"1101+11", u"0+1", 1, false},
    {u"1+0+0+1", u"1+0+0+1", 1, false},
    {u"0+0+0", u"0+0+0", 0, false},
    {u"0+0+1", u"0+0+1", 1, false},
    {u"0+1+0", u"0+1+0", 1, false},
    // A trailing "+" changes nothing.
    {u"1+", u"1+", 1, false},
    {u"0+", u"0+", 0, false},
    {u"1+0+", u"1+0+", 1, false},
    {u"0+0+", u"0+0+", 0, false},
    {u"10+", u"0+", 0, false},
    // Misplaced "+" signs.
    {u"+", u"+", 0, true},
    {u"+1", u"+1", 0, true},
    {u"1++0", u"1++0", 0, true},
    // Anything but "0", "1" and "+", including a digit other than 0 and 1.
    {u"2", u"2", 0, true},
    {u"12", u"12", 0, true},
    {u"10+2", u"0+2", 0, true},
    {u"A", u"A", 0, true},
    {u"1a01", u"1a0", 0, true},
    {u"(1", u"(1", 0, true},
    {u"1+(", u"1+(", 0, true},
    {u"1+ 1", u"1+ 1", 0, true},
    {u"1+99999", u"1+99999", 0, true},
    {u"1+1E9", u"1+1E9", 0, true},
    {std::u16string(u"1\0"
                    u"1",
                    3),
     std::u16string(u"1\0"
                    u"1",
                    3),
     0, true},
    // A rejected text has still been merged before the scan found the fault.
    {u"11+0a11", u"1+0a1", 0, true},
};

// A new engine for each case is needed, as EvaluateFlat sets ErrorFlag but does not reset it.
TEST(EvaluateFlat, ValueTextAndReportForEveryCase) {
  for (const FlatCase& c : kFlatCases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    testing::RecordingWindow window;
    CalcEngine engine(window);
    std::u16string text = c.text;

    const std::int16_t value = engine.EvaluateFlat(text);

    EXPECT_EQ(value, c.value);
    EXPECT_EQ(text, c.after);
    // One report per text, however many faults it has: each 9 in "1+99999" is a fault, yet there
    // is one beep and one box.
    EXPECT_EQ(window.beeps, c.reported ? 1u : 0u);
    EXPECT_EQ(window.warning_boxes, c.reported ? 1u : 0u);
    EXPECT_EQ(engine.State().ErrorFlag, c.reported ? -1 : 0);
  }
}

// The whole log is compared, so this also holds the beep before the box and shows that the
// evaluator makes no other call to the window.
TEST(EvaluateFlat, ReportsThroughTheWarningBoxWithTheFixedTexts) {
  testing::RecordingWindow window;
  CalcEngine engine(window);
  std::u16string text = u"1+*";

  engine.EvaluateFlat(text);

  const std::vector<std::u16string> expected = {
      u"Beep", u"ShowWarningBox(Syntax error in the Boolean Expression !| LUMIVAR)"};
  EXPECT_EQ(window.log, expected);
}

// Resetting the flag is left to Command1_Click. The second text still gets its value of 1, because
// the evaluator does not look at the flag, so callers must check it themselves before they use a
// value.
TEST(EvaluateFlat, NeverClearsAnErrorAlreadyReported) {
  testing::RecordingWindow window;
  CalcEngine engine(window);
  std::u16string bad = u"+";
  std::u16string good = u"1";

  engine.EvaluateFlat(bad);
  EXPECT_EQ(engine.EvaluateFlat(good), 1);

  EXPECT_EQ(engine.State().ErrorFlag, -1);
  EXPECT_EQ(window.warning_boxes, 1u);
}

}  // namespace
}  // namespace lumivar
