// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cstddef>

#include "engine/calc_engine.h"
#include "engine/digit_text.h"

namespace lumivar {
namespace {

// The replacements are made as if by eight searches, one per pattern in the order A' B' C' D'
// A B C D, each leftmost first. The one made last is the last occurrence of the latest pattern
// that occurs; it decides the splice fields left behind.
struct LastReplacement {
  std::size_t pattern = 0;  // 1..8 in the order above; 0: none yet
  std::size_t at = 0;       // where its digit stands in the substituted text

  void Offer(std::size_t candidate_pattern, std::size_t candidate_at) {
    if (candidate_pattern < pattern) return;
    pattern = candidate_pattern;
    at = candidate_at;
  }
};

}  // namespace

// The patterns never overlap and a digit never forms one, so a single left-to-right pass
// gives the same text as the eight searches, without going back to the start each time.
void CalcEngine::SubstituteInputs() {
  const std::array<std::int16_t, 4> values{state_.ValueA, state_.ValueB, state_.ValueC,
                                           state_.ValueD};
  const std::array<std::int16_t, 4> inverses{state_.InverseA, state_.InverseB, state_.InverseC,
                                             state_.InverseD};
  std::u16string& text = state_.ExprText;
  const std::size_t length = text.size();
  LastReplacement last;
  LastReplacement last_inverse;
  std::size_t out = 0;
  for (std::size_t in = 0; in < length; ++in, ++out) {
    const char16_t c = text[in];
    if (c < u'A' || c > u'D') {
      text[out] = c;
      continue;
    }
    const auto input = static_cast<std::size_t>(c - u'A');
    const bool inverted = in + 1 < length && text[in + 1] == u'\'';
    text[out] = DigitOf(inverted ? inverses[input] : values[input]);
    const std::size_t pattern = input + (inverted ? 1 : 5);
    last.Offer(pattern, out);
    if (inverted) {
      last_inverse.Offer(pattern, out);
      ++in;  // the apostrophe goes with its letter
    }
  }
  text.resize(out);

  state_.ExprLen = static_cast<std::ptrdiff_t>(text.size());
  state_.FoundPos = 0;
  if (last_inverse.pattern != 0) {
    state_.NextPos = static_cast<std::ptrdiff_t>(last_inverse.at) + 2;
  }
  if (last.pattern != 0) KeepSplice(text, last.at + 1);
  window_.ShowSubstituted(text);
}

}  // namespace lumivar
