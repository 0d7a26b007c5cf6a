// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/calc_engine.h"
#include "tests/support/literal_engine.h"
#include "tests/support/print_state.h"
#include "tests/support/recording_window.h"

namespace lumivar {
namespace {

// Letters, inverses, constants, operators, groups, blanks and characters that must be refused.
constexpr char16_t kAlphabet[] = u"ABCDABCD'''01+++(())   a*E2\t";

// Builds a text of 0 to `max_length` characters, both ends included. A character repeated in the
// alphabet is drawn more often.
std::u16string RandomText(std::mt19937& random, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  // The array's size counts the terminating null, so the last real character is at size - 2; one
  // more would let nulls into the texts.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kAlphabet) - 2);
  std::u16string text(length(random), u' ');
  for (auto& c : text) c = kAlphabet[pick(random)];
  return text;
}

// Both engines live through the same sequence of calculations, so what one calculation leaves
// behind for the next is compared too.
TEST(Differential, CalculateMatchesTheLiteralRules) {
  // A fixed seed repeats the same sequence on each run with the same standard library, so a
  // failing round can be reproduced by its number.
  std::mt19937 random(20261213);
  testing::RecordingWindow fast_window;
  testing::RecordingWindow literal_window;
  CalcEngine fast(fast_window);
  testing::LiteralEngine literal(literal_window);

  for (int round = 0; round < 20000; ++round) {
    // At 24 characters at most, the texts stay far below `kLongestShownStepByStep`, so each
    // removed blank is shown and the head and tail are kept, and logs and states can be compared
    // as they are.
    const std::u16string typed = RandomText(random, 24);
    const std::array<bool, 4> inputs = {random() % 2 == 0, random() % 2 == 0, random() % 2 == 0,
                                        random() % 2 == 0};
    for (auto* window : {&fast_window, &literal_window}) {
      window->text1 = typed;
      window->one_selected = inputs;
      window->log.clear();
    }

    fast.Command1_Click();
    literal.Command1_Click();

    // Stops at the first difference, since later rounds would start from states that already
    // disagree.
    ASSERT_EQ(fast_window.log, literal_window.log) << "round " << round;
    ASSERT_EQ(fast.State(), literal.State()) << "round " << round;
  }
}

TEST(Differential, EvaluateFlatMatchesTheLiteralRules) {
  // Two of the sixteen characters are always refused, which leaves many texts that get as far as a
  // value.
  constexpr char16_t kFlatAlphabet[] = u"0101010111++++x(";
  std::mt19937 random(1213);
  std::uniform_int_distribution<std::size_t> length(0, 16);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kFlatAlphabet) - 2);
  testing::RecordingWindow fast_window;
  testing::RecordingWindow literal_window;
  CalcEngine fast(fast_window);
  testing::LiteralEngine literal(literal_window);

  for (int round = 0; round < 20000; ++round) {
    std::u16string fast_text(length(random), u'0');
    for (auto& c : fast_text) c = kFlatAlphabet[pick(random)];
    // Each engine needs its own copy, because EvaluateFlat rewrites its argument; the rewritten
    // texts are compared as well.
    std::u16string literal_text = fast_text;
    fast_window.log.clear();
    literal_window.log.clear();

    ASSERT_EQ(fast.EvaluateFlat(fast_text), literal.EvaluateFlat(literal_text)) << round;
    ASSERT_EQ(fast_text, literal_text);
    ASSERT_EQ(fast_window.log, literal_window.log);
  }
}

}  // namespace
}  // namespace lumivar
