// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "engine/calc_engine.h"
#include "tests/support/literal_engine.h"
#include "tests/support/print_state.h"
#include "tests/support/recording_window.h"

namespace lumivar {
namespace {

constexpr std::size_t kLongest16Bit = 32767;

// `unit` repeated, then cut or padded with `pad` to exactly `length` characters.
std::u16string Repeat(std::u16string_view unit, std::size_t length, char16_t pad = u'1') {
  std::u16string text;
  while (text.size() + unit.size() <= length) text += unit;
  text.resize(length, pad);
  return text;
}

struct LongCase {
  const char* name;
  std::u16string typed;
  std::u16string label6;
  bool syntax_error;
};

class LongText : public ::testing::Test {
 protected:
  void Calculate(const std::u16string& typed,
                 std::array<bool, 4> inputs = {true, true, true, true}) {
    window_.text1 = typed;
    window_.one_selected = inputs;
    window_.log_texts = false;
    engine_.Command1_Click();
  }

  testing::RecordingWindow window_;
  CalcEngine engine_{window_};
};

TEST_F(LongText, EvaluatedInFullAtAndWellPastTheSixteenBitLimit) {
  const LongCase cases[] = {
      {"ones joined by plus", Repeat(u"1+", kLongest16Bit), u"True", false},
      {"run of ones", Repeat(u"1", kLongest16Bit), u"True", false},
      {"run of ones ending in zero", Repeat(u"1", kLongest16Bit - 1) + u"0", u"False", false},
      {"groups", Repeat(u"(A)", kLongest16Bit - 2) + u"B'", u"False", false},
      {"ones and plus, 100,001", Repeat(u"1+", 100001), u"True", false},
      {"last term true, 200,000", Repeat(u"0+", 199998) + u"AB", u"True", false},
      {"group past 65,536", Repeat(u"0+", 70000) + u"(A+B')", u"True", false},
      {"fault at the very end", Repeat(u"A+", 100001) + u"*", u"", true},
      {"open group at the very end", Repeat(u"(A)", 100000) + u"(", u"", true},
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(c.name);
    window_.warning_boxes = 0;
    Calculate(c.typed);
    EXPECT_EQ(window_.label6, c.label6);
    EXPECT_EQ(window_.warning_boxes, c.syntax_error ? 1u : 0u);
  }
}

TEST_F(LongText, SubstitutesEveryInputOfALongText) {
  Calculate(Repeat(u"A'B", 150000), {true, true, true, true});
  EXPECT_EQ(window_.label5, Repeat(u"01", 100000));
  EXPECT_EQ(window_.label6, u"False");
}

TEST_F(LongText, ShowsTheTextAfterEachOfSixteenThousandBlanks) {
  const std::u16string typed = Repeat(u"1 ", kLongest16Bit);  // ends in "1": 16,383 blanks
  Calculate(typed);
  EXPECT_EQ(window_.expression_writes, 16383u);
  EXPECT_EQ(window_.text1, std::u16string(16384, u'1'));
  EXPECT_EQ(window_.label6, u"True");
}

// A million blanks: one pass, and the box gets the final text once.
TEST_F(LongText, RemovesAMillionBlanksShowingTheTextOnce) {
  Calculate(u"A" + std::u16string(1000000, u' ') + u"B'");
  EXPECT_EQ(window_.expression_writes, 1u);
  EXPECT_EQ(window_.text1, u"AB'");
  EXPECT_EQ(window_.label6, u"False");
}

TEST(LongTextFlat, ManyTermsDoNotOverflowTheOr) {
  testing::RecordingWindow window;
  CalcEngine engine(window);
  std::u16string text = Repeat(u"1+", 16384 * 2 - 1);
  EXPECT_EQ(text.size(), kLongest16Bit);
  EXPECT_EQ(engine.EvaluateFlat(text), 1);

  std::u16string far_longer = Repeat(u"1+", 300001);
  EXPECT_EQ(engine.EvaluateFlat(far_longer), 1);
  EXPECT_EQ(window.beeps, 0u);
}

// Runs `typed` through the engine and through the literal rules, with the same inputs, and
// compares all they leave: calls, controls and state. Returns how often each rewrote the box.
struct BoxRewrites {
  std::size_t fast;
  std::size_t literal;
};

BoxRewrites ExpectSameAsTheLiteralRules(const std::u16string& typed) {
  testing::RecordingWindow fast_window(typed, {true, false, true, false});
  testing::RecordingWindow literal_window(typed, {true, false, true, false});
  fast_window.log_texts = literal_window.log_texts = false;
  CalcEngine fast(fast_window);
  testing::LiteralEngine literal(literal_window);

  fast.Command1_Click();
  literal.Command1_Click();

  EXPECT_EQ(fast_window.log, literal_window.log);
  EXPECT_EQ(fast_window.text1, literal_window.text1);
  EXPECT_EQ(fast_window.label5, literal_window.label5);
  EXPECT_EQ(fast_window.label6, literal_window.label6);
  CalcState expected = literal.State();
  // Past the length followed step by step, the head and tail of the last splice are not kept.
  if (expected.HeadText.size() + expected.TailText.size() > kLongestShownStepByStep) {
    expected.HeadText.clear();
    expected.TailText.clear();
  }
  EXPECT_EQ(fast.State(), expected);
  return {fast_window.expression_writes, literal_window.expression_writes};
}

// One full-length mixed text through the literal rules too, state included.
TEST(LongTextDifferential, MixedExampleAtTheLimitMatchesTheLiteralRules) {
  ExpectSameAsTheLiteralRules(Repeat(u"A'+BC'D(A+C')+AB(C'+D') + ", kLongest16Bit - 1) + u"D");
}

// Blank-heavy texts through the literal rules, on both sides of the length up to which the text
// box is shown after every removed blank. Past it the box is shown once, with the same final text.
TEST(LongTextDifferential, BlankHeavyTextsMatchTheLiteralRulesOnBothSidesOfTheStepByStepLimit) {
  // A blank in every eight characters: thousands of blanks, which the literal rules splice out
  // one at a time, each a copy of the whole text.
  constexpr std::u16string_view kSpacedSum = u"A+B+A+B ";
  struct BlankCase {
    const char* name;
    std::u16string typed;
  };
  const BlankCase cases[] = {
      {"spaced sum: at the limit", Repeat(kSpacedSum, kLongestShownStepByStep - 1) + u"C"},
      {"spaced sum: one past it", Repeat(kSpacedSum, kLongestShownStepByStep) + u"C"},
      {"spaced sum: well past it", Repeat(kSpacedSum, 40000 - 1) + u"C"},
      {"mixed example with blanks: well past it",
       Repeat(u"A'+BC'D(A+C')+AB(C'+D') + ", 50000 - 1) + u"D"},
  };
  for (const BlankCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxRewrites rewrites = ExpectSameAsTheLiteralRules(c.typed);
    const bool step_by_step = c.typed.size() <= kLongestShownStepByStep;
    EXPECT_EQ(rewrites.fast, step_by_step ? rewrites.literal : 1u);
  }
}

}  // namespace
}  // namespace lumivar
