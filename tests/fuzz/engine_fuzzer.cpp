// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes become input choices and an expression. Every calculation must end in
// exactly one outcome, and short ones must match the literal rules call for call.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/calc_engine.h"
#include "tests/support/literal_engine.h"
#include "tests/support/recording_window.h"

namespace {

using lumivar::CalcEngine;
using lumivar::testing::LiteralEngine;
using lumivar::testing::RecordingWindow;

constexpr std::size_t kLiteralCheckMaxLength = 256;
constexpr std::uint8_t kCodeUnitEscape = 0xFF;

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckCalculation(const std::u16string& typed, const std::array<bool, 4>& ones) {
  RecordingWindow window(typed, ones);
  CalcEngine engine(window);
  engine.Command1_Click();

  const bool blank = typed.find_first_not_of(u' ') == std::u16string::npos;
  const bool result = window.label6 == u"True" || window.label6 == u"False";
  const bool report = window.warning_boxes == 1 && engine.State().ErrorFlag == -1;
  Check(window.beeps == 1);
  Check(window.warning_boxes <= 1);
  Check(int{blank} + int{result} + int{report} == 1);
  Check(result || window.label6.empty());
  Check(window.log.back() == u"FocusExpression");

  if (typed.size() > kLiteralCheckMaxLength) return;
  RecordingWindow literal_window(typed, ones);
  LiteralEngine literal(literal_window);
  literal.Command1_Click();
  Check(window.log == literal_window.log);
  Check(engine.State() == literal.State());
}

void CheckFlat(const std::u16string& flat) {
  RecordingWindow window;
  CalcEngine engine(window);
  std::u16string text = flat;
  const std::int16_t value = engine.EvaluateFlat(text);
  Check(value == 0 || value == 1);
  Check(window.warning_boxes <= 1);
  Check(window.warning_boxes == 0 || value == 0);
  Check(text.size() <= flat.size());

  if (flat.size() > kLiteralCheckMaxLength) return;
  RecordingWindow literal_window;
  LiteralEngine literal(literal_window);
  std::u16string literal_text = flat;
  Check(literal.EvaluateFlat(literal_text) == value);
  Check(literal_text == text);
  Check(literal_window.log == window.log);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::array<bool, 4> ones = {(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0,
                                    (data[0] & 8) != 0};
  // Byte 0xFF takes the next two bytes as one UTF-16 code unit, high byte first, so every unit
  // can occur: lone surrogates, direction marks and the other blanks among them. Any other byte
  // is the character of that code.
  std::u16string text;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == kCodeUnitEscape && i + 2 < size) {
      text.push_back(static_cast<char16_t>((data[i + 1] << 8) | data[i + 2]));
      i += 2;
    } else {
      text.push_back(data[i]);
    }
  }
  CheckCalculation(text, ones);
  CheckFlat(text);
  return 0;
}
