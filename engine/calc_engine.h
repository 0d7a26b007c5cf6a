// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/calc_window.h"

namespace lumivar {

// Positions are 1-based (0: not found). They and the lengths are as wide as the text can be,
// so an expression of any length is evaluated in full.
struct CalcState {
  std::int16_t ResultValue = 0;
  std::int16_t ErrorFlag = 0;  // 0: clear; -1: a syntax error has been reported
  std::ptrdiff_t OpenPos = 0;
  std::ptrdiff_t ClosePos = 0;
  std::ptrdiff_t FoundPos = 0;
  std::ptrdiff_t NextPos = 0;
  std::ptrdiff_t ExprLen = 0;
  std::int16_t ValueA = 0;
  std::int16_t ValueB = 0;
  std::int16_t ValueC = 0;
  std::int16_t ValueD = 0;
  std::int16_t InverseA = 0;
  std::int16_t InverseB = 0;
  std::int16_t InverseC = 0;
  std::int16_t InverseD = 0;
  std::u16string ExprText;
  std::u16string HeadText;
  std::u16string TailText;

  bool operator==(const CalcState&) const = default;
};

// The longest text the window was designed for. Up to this length the blank stage shows the text
// after every blank it removes; past it, once with the final text.
inline constexpr std::size_t kLongestShownStepByStep = 32767;

inline constexpr char16_t kSyntaxErrorMessage[] = u"Syntax error in the Boolean Expression !";
inline constexpr char16_t kSyntaxErrorTitle[] = u" LUMIVAR";

// Evaluates a Boolean expression over A..D by rewriting its text: blanks go, inputs become
// digits, each parenthesised group becomes its digit, then AND and OR are applied.
class CalcEngine {
 public:
  explicit CalcEngine(CalcWindow& window);  // holds the window, does not own it
  CalcEngine(const CalcEngine&) = delete;
  CalcEngine& operator=(const CalcEngine&) = delete;

  void Command1_Click();
  void ReportSyntaxError();
  std::int16_t EvaluateFlat(std::u16string& text);
  void ReduceExpression();
  void SubstituteInputs();
  const CalcState& State() const;

 private:
  void ReadInputs();
  void RemoveBlanks();
  void ReduceGroups();
  void KeepSplice(const std::u16string& text, std::size_t cut, bool head_too = true);

  CalcWindow& window_;
  CalcState state_;
};

}  // namespace lumivar
