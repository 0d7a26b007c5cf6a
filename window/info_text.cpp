// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/info_text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace lumivar {

// Joins a fixed table of lines into one string on each call, putting the separator between
// entries, so the text neither begins nor ends with one.
std::u16string InfoText() {
  // The size is spelled out: with fewer strings the spare entries would be empty and add trailing
  // separators.
  static constexpr std::array<std::u16string_view, 13> kLines = {
      u"This program is a simple LUMIVAR.",
      u"",
      u"EXPRESSION ELEMENTS:",
      u"A, B, C, D are inputs (variables)",
      u"A', B', C', D' are inverses of A,B,C,D",
      u"+ is OR operand",
      u"\"(\" and \")\" are valid parenthesis characters",
      u"",
      u"EXAMPLE:",
      u"A'+BC'D(A+C')+AB(C'+D') is a valid expression",
      u"",
      u"NOTE:",
      u"Invalid expression characters cause a SYNTAX ERROR message.",
  };
  std::u16string text;
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    if (i > 0) text += u'\r';
    text += kLines[i];
  }
  return text;
}

}  // namespace lumivar
