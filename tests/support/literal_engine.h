// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "engine/calc_engine.h"

namespace lumivar::testing {

// The calculation written down step by step as the program's rules state it: every search
// starts again at position 1 and every change splices the whole text. Quadratic, so only fit
// for texts of up to 32,767 characters; it is the oracle the fast engine is checked against.
class LiteralEngine {
 public:
  explicit LiteralEngine(CalcWindow& window) : window_(window) {}

  void Command1_Click();
  std::int16_t EvaluateFlat(std::u16string& text);
  const CalcState& State() const { return s_; }

 private:
  void ReportSyntaxError();
  void ReduceExpression();
  void SubstituteInputs();
  void Splice(std::ptrdiff_t p, std::ptrdiff_t q, const std::u16string& replacement);

  CalcWindow& window_;
  CalcState s_;
};

}  // namespace lumivar::testing
