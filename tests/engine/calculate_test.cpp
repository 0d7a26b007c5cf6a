// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/calc_engine.h"
#include "tests/support/recording_window.h"

namespace lumivar {
namespace {

using Texts = std::vector<std::u16string>;
using Inputs = std::array<bool, 4>;  // whether "1" is selected for A, B, C, D

// With every input at one, a plain letter becomes "1" and an inverse "0", so "A'" is substituted
// as "0"; with `kAllZero` it is the other way round.
constexpr Inputs kAllOne = {true, true, true, true};
constexpr Inputs kAllZero = {false, false, false, false};

// One row of the table: what is typed and selected, then what the window and the engine must hold
// after a single Command1_Click.
struct CalculateCase {
  std::u16string typed;
  Inputs inputs;
  // Blanks at the ends add no entry, since they are trimmed before the blank stage starts: "  A +
  // B" gives two writes, not four. The last entry is what the box shows at the end.
  Texts text1_writes;  // every text the engine put in Text1, in order
  // The text after substitution but before any group is reduced, so parentheses still stand in it.
  // It is filled for faulty expressions too, because it is shown before the syntax is checked.
  std::u16string label5;
  // Empty after a syntax error: the result is cleared at the start of the calculation and written
  // again only when evaluation succeeds.
  std::u16string label6;
  bool syntax_error;
};

// Groups are reduced first, then runs of digits, then the sum. With A and C at zero, B and D at
// one, the long example becomes "1+111(0+1)+01(1+0)", then "1+1111+011", then "1+1+0", which is
// True. A "(" is paired with the first ")" after it, so "((A))" offers "(1" as a group's inside
// and is refused: groups do not nest.
const CalculateCase kCalculateCases[] = {
    // Blanks at the ends are trimmed from the working text only; Text1 keeps them.
    {u"  A+B ", kAllOne, {}, u"1+1", u"True", false},
    {u"A B", kAllOne, {u"AB"}, u"11", u"True", false},
    {u"A + B C",
     {false, true, true, true},
     {u"A+ B C", u"A+B C", u"A+BC"},
     u"0+11",
     u"True",
     false},
    {u"  A + B", kAllOne, {u"A+ B", u"A+B"}, u"1+1", u"True", false},
    {u"A '", kAllOne, {u"A'"}, u"0", u"False", false},
    // Only the space is a blank: a tab stays and is rejected.
    {u"A\tB", kAllOne, {}, u"1\t1", u"", true},
    // Inputs, inverses and constants.
    {u"A+B+C+D", kAllZero, {}, u"0+0+0+0", u"False", false},
    {u"A'B'C'D'", kAllZero, {}, u"1111", u"True", false},
    {u"ABCD", {true, true, false, true}, {}, u"1101", u"False", false},
    {u"1+0", kAllZero, {}, u"1+0", u"True", false},
    {u"10", kAllOne, {}, u"10", u"False", false},
    {u"AA'", kAllOne, {}, u"10", u"False", false},
    {u"A'A", kAllZero, {}, u"10", u"False", false},
    {u"A''", kAllOne, {}, u"0'", u"", true},
    {u"a+b", kAllOne, {}, u"a+b", u"", true},
    {u"E", kAllOne, {}, u"E", u"", true},
    {u"A*B", kAllOne, {}, u"1*1", u"", true},
    {u"A+", kAllZero, {}, u"0+", u"False", false},
    {u"+A", kAllOne, {}, u"+1", u"", true},
    // Groups, one level deep.
    {u"A'+BC'D(A+C')+AB(C'+D')", kAllOne, {}, u"0+101(1+0)+11(0+0)", u"False", false},
    {u"A'+BC'D(A+C')+AB(C'+D')",
     {false, true, false, true},
     {},
     u"1+111(0+1)+01(1+0)",
     u"True",
     false},
    {u"(A)", kAllOne, {}, u"(1)", u"True", false},
    {u"(A)(B)", {true, false, true, true}, {}, u"(1)(0)", u"False", false},
    {u"A(B+C)", {true, false, true, true}, {}, u"1(0+1)", u"True", false},
    {u"(A+)", kAllZero, {}, u"(0+)", u"False", false},
    {u"(A+B)'", kAllOne, {}, u"(1+1)'", u"", true},
    {u"A(B", kAllOne, {}, u"1(1", u"", true},
    {u"A(B*C)", kAllOne, {}, u"1(1*1)", u"", true},
    {u"()", kAllOne, {}, u"()", u"", true},
    {u"(A", kAllOne, {}, u"(1", u"", true},
    {u")A(", kAllOne, {}, u")1(", u"", true},
    {u"A)", kAllOne, {}, u"1)", u"", true},
    {u"((A))", kAllOne, {}, u"((1))", u"", true},
    {u"(A(B))", kAllOne, {}, u"(1(1))", u"", true},
    {u"(A)(+B)", kAllOne, {}, u"(1)(+1)", u"", true},
    {u"(A B)+(C *D)", kAllOne, {u"(AB)+(C *D)", u"(AB)+(C*D)"}, u"(11)+(1*1)", u"", true},
};

// Recovers the texts written to the box from the recorded calls, keeping their order; calls of
// other kinds are passed over.
Texts Text1Writes(const Texts& log) {
  Texts writes;
  const std::u16string prefix = u"ShowExpression(";
  for (const auto& line : log) {
    // The length leaves out the prefix and the closing parenthesis: "ShowExpression(AB)" has 18
    // characters, and 18 - 15 - 1 leaves the two of "AB".
    if (line.starts_with(prefix))
      writes.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
  }
  return writes;
}

// Each case gets a new window and engine, so the counts of beeps and boxes start from nothing and
// no error flag is carried over from the case before.
TEST(Calculate, WindowOutcomeForEveryCase) {
  for (const CalculateCase& c : kCalculateCases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    testing::RecordingWindow window(c.typed, c.inputs);
    window.label5 = u"F1= Calculate, F10= Info, ESC= End";
    CalcEngine engine(window);

    engine.Command1_Click();

    EXPECT_EQ(Text1Writes(window.log), c.text1_writes);
    // Without a blank to remove, the engine never writes to the box, so it must still hold the
    // typed text, end blanks included.
    EXPECT_EQ(window.text1, c.text1_writes.empty() ? c.typed : c.text1_writes.back());
    EXPECT_EQ(window.label5, c.label5);
    EXPECT_EQ(window.label6, c.label6);
    // Success and failure both beep exactly once. A fault in a group ends the reduction and skips
    // the final evaluation, so it cannot be reported a second time.
    EXPECT_EQ(window.beeps, 1u);
    EXPECT_EQ(window.warning_boxes, c.syntax_error ? 1u : 0u);
    EXPECT_EQ(engine.State().ErrorFlag, c.syntax_error ? -1 : 0);
    // The focus goes back to the expression on every path, once and as the last call.
    EXPECT_EQ(std::count(window.log.begin(), window.log.end(), u"FocusExpression"), 1);
    EXPECT_EQ(window.log.back(), u"FocusExpression");
  }
}

// The end blanks go silently and the inner one is shown going, which leaves "AB'". A is one and B
// zero, so the text becomes "11" and the result True. The order matters as well: old results are
// cleared before the expression is read, and the beep precedes the new result.
TEST(Calculate, SuccessfulCalculationMakesTheCallsInOrder) {
  testing::RecordingWindow window(u" A B' ", {true, false, true, true});
  CalcEngine engine(window);

  engine.Command1_Click();

  const Texts expected = {u"ShowResult()",        u"ShowSubstituted()",
                          u"ReadExpression",      u"IsOneSelected(A)",
                          u"IsOneSelected(B)",    u"IsOneSelected(C)",
                          u"IsOneSelected(D)",    u"ShowExpression(AB')",
                          u"ShowSubstituted(11)", u"Beep",
                          u"ShowResult(True)",    u"FocusExpression"};
  EXPECT_EQ(window.log, expected);
}

// The first group becomes "1", the second holds "1*1" and is refused, and the loop stops there.
// The unclosed third group would be a fault too, but it is never reached, hence the single
// warning.
TEST(Calculate, ErrorInAGroupIsReportedOnceAndStopsTheCalculation) {
  testing::RecordingWindow window(u"(A)(B*C)(D", kAllOne);
  CalcEngine engine(window);

  engine.Command1_Click();

  const Texts expected = {u"ShowResult()",
                          u"ShowSubstituted()",
                          u"ReadExpression",
                          u"IsOneSelected(A)",
                          u"IsOneSelected(B)",
                          u"IsOneSelected(C)",
                          u"IsOneSelected(D)",
                          u"ShowSubstituted((1)(1*1)(1)",
                          u"Beep",
                          u"ShowWarningBox(Syntax error in the Boolean Expression !| LUMIVAR)",
                          u"FocusExpression"};
  EXPECT_EQ(window.log, expected);
  // Groups left of the faulty one are already reduced; the faulty one and the rest are not.
  EXPECT_EQ(engine.State().ExprText, u"1(1*1)(1");
}

// A text of blanks is trimmed to nothing and takes the same branch as an empty one: the inputs are
// not read and nothing is evaluated, yet the focus still returns.
TEST(Calculate, EmptyOrBlankTextOnlyBeeps) {
  for (const std::u16string typed : {u"", u"   "}) {
    testing::RecordingWindow window(typed, kAllOne);
    // A leftover text makes the clearing visible; with an empty label the last check would pass
    // even if nothing had cleared it.
    window.label5 = u"F1= Calculate, F10= Info, ESC= End";
    CalcEngine engine(window);

    engine.Command1_Click();

    const Texts expected = {u"ShowResult()", u"ShowSubstituted()", u"ReadExpression", u"Beep",
                            u"FocusExpression"};
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(window.text1, typed);
    EXPECT_EQ(window.label5, u"");
  }
}

// The same engine is used twice because its state outlives a calculation. If Command1_Click did
// not reset ErrorFlag, the second run would skip its evaluation and leave the result empty.
TEST(Calculate, NextCalculationAfterAnErrorStartsAfresh) {
  testing::RecordingWindow window(u"A(B", kAllOne);
  CalcEngine engine(window);
  engine.Command1_Click();
  ASSERT_EQ(engine.State().ErrorFlag, -1);

  window.text1 = u"A'+B";
  window.one_selected = {true, false, true, true};
  // Only the log is emptied, so its front is the second calculation's first call, while the count
  // of warning boxes keeps running.
  window.log.clear();
  engine.Command1_Click();

  EXPECT_EQ(engine.State().ErrorFlag, 0);
  EXPECT_EQ(window.label5, u"0+0");
  EXPECT_EQ(window.label6, u"False");
  EXPECT_EQ(window.warning_boxes, 1u);  // only the first calculation's
  EXPECT_EQ(window.log.front(), u"ShowResult()");
}

// All four inputs are read even though the expression names only A, and each inverse is one minus
// its value.
TEST(Calculate, ValuesAndInversesFollowTheOptions) {
  testing::RecordingWindow window(u"A", {true, false, false, true});
  CalcEngine engine(window);

  engine.Command1_Click();

  const CalcState& s = engine.State();
  // The outer parentheses keep the commas inside the braces from being taken as separators of the
  // macro's arguments.
  EXPECT_EQ((std::array{s.ValueA, s.ValueB, s.ValueC, s.ValueD}),
            (std::array<std::int16_t, 4>{1, 0, 0, 1}));
  EXPECT_EQ((std::array{s.InverseA, s.InverseB, s.InverseC, s.InverseD}),
            (std::array<std::int16_t, 4>{0, 1, 1, 0}));
}

}  // namespace
}  // namespace lumivar
