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

// Removes the blanks one at a time, leftmost first, showing the text after each removal. The
// search resumes where the last blank was, since nothing before it can hold one.
void CalcEngine::RemoveBlanks() {
  std::u16string& text = state_.ExprText;
  std::optional<std::size_t> last_cut;
  for (std::size_t at = 0; (at = text.find(u' ', at)) != std::u16string::npos;) {
    text.erase(at, 1);
    last_cut = at;
    window_.ShowExpression(text);
  }
  state_.ExprLen = static_cast<std::ptrdiff_t>(text.size());
  state_.FoundPos = 0;
  if (last_cut) {
    state_.HeadText = text.substr(0, *last_cut);
    state_.TailText = text.substr(*last_cut);
  }
}

// Replaces each group, leftmost first, by the digit of its inside. Groups left of the current
// one are already digits in `reduced`; the scan of the substituted text never goes back.
void CalcEngine::ReduceGroups() {
  const std::u16string substituted = std::move(state_.ExprText);
  std::u16string reduced;
  reduced.reserve(substituted.size());

  // The last splice's head and tail are only built once, when the stage ends.
  std::optional<std::size_t> head_length;
  std::optional<std::size_t> tail_start;
  std::size_t at = 0;
  for (;;) {
    const std::size_t open = substituted.find(u'(', at);
    if (open == std::u16string::npos) {
      state_.OpenPos = 0;
      reduced.append(substituted, at);
      break;
    }
    reduced.append(substituted, at, open - at);
    state_.OpenPos = static_cast<std::ptrdiff_t>(reduced.size()) + 1;
    const std::size_t close = substituted.find(u')', open);
    state_.ClosePos = close == std::u16string::npos
                          ? 0
                          : state_.OpenPos + static_cast<std::ptrdiff_t>(close - open);
    if (close == std::u16string::npos || close < open + 2) {
      ReportSyntaxError();
      reduced.append(substituted, open);
      break;
    }
    state_.HeadText.assign(substituted, open + 1, close - open - 1);
    state_.ResultValue = EvaluateFlat(state_.HeadText);
    if (state_.ErrorFlag == -1) {
      head_length.reset();  // the head keeps the group's inside as the evaluator left it
      reduced.append(substituted, open);
      break;
    }
    reduced.push_back(DigitOf(state_.ResultValue));
    head_length = reduced.size();
    tail_start = close + 1;
    at = close + 1;
  }

  if (head_length) state_.HeadText = reduced.substr(0, *head_length);
  if (tail_start) state_.TailText = substituted.substr(*tail_start);
  state_.ExprText = std::move(reduced);
  state_.ExprLen = static_cast<std::ptrdiff_t>(state_.ExprText.size());
}

}  // namespace lumivar
