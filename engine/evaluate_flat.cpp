// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstddef>

#include "engine/calc_engine.h"
#include "engine/digit_text.h"

namespace lumivar {

// One pass merges every run of adjacent digits into its AND ("1" only for a run of ones) and
// checks the merged text as it is written: single digits separated by "+", a "+" never first
// nor after another "+". A faulty text is still merged to its end before it is reported. An
// accepted text's OR is then simply whether one of its runs was all ones.
std::int16_t CalcEngine::EvaluateFlat(std::u16string& text) {
  const std::size_t length = text.size();
  std::size_t out = 0;
  bool malformed = false;
  bool after_digit = false;
  bool any_true = false;
  for (std::size_t in = 0; in < length;) {
    if (IsDigit(text[in])) {
      bool all_ones = true;
      for (; in < length && IsDigit(text[in]); ++in) all_ones &= text[in] == u'1';
      text[out++] = all_ones ? u'1' : u'0';
      any_true = any_true || all_ones;
      after_digit = true;
      continue;
    }
    malformed = malformed || text[in] != u'+' || !after_digit;
    after_digit = false;
    text[out++] = text[in++];
  }
  if (out != length) text.resize(out);
  if (malformed) {
    ReportSyntaxError();
    return 0;
  }
  return any_true ? 1 : 0;
}

}  // namespace lumivar
