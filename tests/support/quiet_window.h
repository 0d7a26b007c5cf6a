// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

#include "engine/calc_window.h"

namespace lumivar::testing {

// A CalcWindow for timing the engine alone: supplies the text and keeps no output but the
// result, so no copy of a long text is timed with the engine.
class QuietWindow : public CalcWindow {
 public:
  explicit QuietWindow(std::u16string text) : text_(std::move(text)) {}
  std::u16string ReadExpression() override { return text_; }
  void ShowExpression(const std::u16string&) override {}
  void ShowSubstituted(const std::u16string&) override {}
  void ShowResult(const std::u16string& text) override { result = text; }
  bool IsOneSelected(Input input) override { return input != Input::B; }
  void Beep() override {}
  void ShowWarningBox(const std::u16string&, const std::u16string&) override { malformed = true; }
  void ShowInfoBox(const std::u16string&, const std::u16string&) override {}
  void FocusExpression() override {}
  void EndProgram() override {}

  std::u16string result;
  bool malformed = false;

 private:
  std::u16string text_;
};

}  // namespace lumivar::testing
