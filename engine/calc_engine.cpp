// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calc_engine.h"

#include "engine/digit_text.h"

namespace lumivar {
namespace {

// Only the space character counts as a blank; tabs and the like are left for the evaluator.
std::u16string TrimBlanks(std::u16string text) {
  text.erase(text.find_last_not_of(u' ') + 1);  // npos + 1 == 0 empties an all-blank text
  text.erase(0, text.find_first_not_of(u' '));
  return text;
}

}  // namespace

CalcEngine::CalcEngine(CalcWindow& window) : window_(window) {}

const CalcState& CalcEngine::State() const { return state_; }

void CalcEngine::ReportSyntaxError() {
  window_.Beep();
  window_.ShowWarningBox(kSyntaxErrorMessage, kSyntaxErrorTitle);
  state_.ErrorFlag = -1;
}

// The text as cut at the last splice, left in the head and the tail. Nothing reads them once the
// splice is made, since the text is rewritten in place: past the length the window follows step
// by step they are left empty, where they would add a copy of a text of any length.
void CalcEngine::KeepSplice(const std::u16string& text, std::size_t cut, bool head_too) {
  const bool kept = text.size() <= kLongestShownStepByStep;
  if (head_too) state_.HeadText.assign(text, 0, kept ? cut : 0);
  state_.TailText.assign(text, kept ? cut : text.size());
}

void CalcEngine::ReadInputs() {
  const auto read = [this](Input input, std::int16_t& value, std::int16_t& inverse) {
    value = window_.IsOneSelected(input) ? 1 : 0;
    inverse = static_cast<std::int16_t>(1 - value);
  };
  read(Input::A, state_.ValueA, state_.InverseA);
  read(Input::B, state_.ValueB, state_.InverseB);
  read(Input::C, state_.ValueC, state_.InverseC);
  read(Input::D, state_.ValueD, state_.InverseD);
}

void CalcEngine::Command1_Click() {
  window_.ShowResult(u"");
  window_.ShowSubstituted(u"");
  state_.ExprText = TrimBlanks(window_.ReadExpression());
  if (state_.ExprText.empty()) {
    window_.Beep();
  } else {
    ReadInputs();
    state_.ErrorFlag = 0;
    ReduceExpression();
    if (state_.ErrorFlag == 0) {
      state_.ResultValue = EvaluateFlat(state_.ExprText);
      if (state_.ErrorFlag == 0) {
        window_.Beep();
        window_.ShowResult(state_.ResultValue > 0 ? u"True" : u"False");
      }
    }
  }
  window_.FocusExpression();
}

}  // namespace lumivar
