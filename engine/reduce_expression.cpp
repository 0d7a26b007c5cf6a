// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstddef>
#include <optional>

#include "engine/calc_engine.h"
#include "engine/digit_text.h"

namespace lumivar {

void CalcEngine::ReduceExpression() {
  RemoveBlanks();
  SubstituteInputs();
  ReduceGroups();
}

// Removes the blanks in one left-to-right pass, compacting the text in place. Up to the longest
// text the window was laid out for, it is shown after each removal as it then stands; past
// that, it is shown once, when all are gone, so the stage stays linear in the text's length.
void CalcEngine::RemoveBlanks() {
  std::u16string& text = state_.ExprText;
  const std::size_t length = text.size();
  const bool show_each_removal = length <= kLongestShownStepByStep;
  std::u16string shown;
  std::size_t out = 0;
  std::optional<std::size_t> last_cut;
  for (std::size_t at = 0; at < length; ++at) {
    if (text[at] != u' ') {
      text[out++] = text[at];
      continue;
    }
    last_cut = out;
    if (show_each_removal) {
      shown.assign(text, 0, out).append(text, at + 1);
      window_.ShowExpression(shown);
    }
  }
  text.resize(out);
  if (last_cut && !show_each_removal) window_.ShowExpression(text);
  state_.ExprLen = static_cast<std::ptrdiff_t>(text.size());
  state_.FoundPos = 0;
  if (last_cut) KeepSplice(text, *last_cut);
}

// Replaces each group, leftmost first, by the digit of its inside, in place: a group of three
// or more characters becomes one, so the reduced text never overtakes the part still to scan.
void CalcEngine::ReduceGroups() {
  std::u16string& text = state_.ExprText;
  const std::size_t length = text.size();
  std::size_t out = 0;
  std::size_t at = 0;
  // Nothing changes after the last splice, so its head and tail are the reduced text cut there.
  std::optional<std::size_t> last_cut;
  bool head_is_group_inside = false;

  while (at < length) {
    if (text[at] != u'(') {
      text[out++] = text[at++];
      continue;
    }
    const std::size_t open = at;
    std::size_t close = open + 1;
    while (close < length && text[close] != u')') ++close;
    state_.OpenPos = static_cast<std::ptrdiff_t>(out) + 1;
    state_.ClosePos =
        close == length ? 0 : state_.OpenPos + static_cast<std::ptrdiff_t>(close - open);
    if (close == length || close < open + 2) {
      ReportSyntaxError();
      break;
    }
    state_.HeadText.assign(text, open + 1, close - open - 1);
    state_.ResultValue = EvaluateFlat(state_.HeadText);
    if (state_.ErrorFlag == -1) {
      head_is_group_inside = true;
      break;
    }
    text[out++] = DigitOf(state_.ResultValue);
    last_cut = out;
    at = close + 1;
  }

  if (state_.ErrorFlag == -1) {
    text.erase(out, at - out);  // the faulty group and all after it stay as they were
  } else {
    text.resize(out);
    state_.OpenPos = 0;  // the last search found no "("
  }
  state_.ExprLen = static_cast<std::ptrdiff_t>(text.size());
  if (last_cut) KeepSplice(text, *last_cut, !head_is_group_inside);
}

}  // namespace lumivar
