// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/calc_engine.h"

namespace lumivar::testing {

// A CalcWindow that keeps the state of its controls and logs every call the engine makes, one
// readable line per call, e.g. "ShowResult(True)" or "IsOneSelected(B)".
class RecordingWindow : public CalcWindow {
 public:
  explicit RecordingWindow(std::u16string text = u"",
                           std::array<bool, 4> ones = {true, true, true, true});

  std::u16string ReadExpression() override;
  void ShowExpression(const std::u16string& text) override;
  void ShowSubstituted(const std::u16string& text) override;
  void ShowResult(const std::u16string& text) override;
  bool IsOneSelected(Input input) override;
  void Beep() override;
  void ShowWarningBox(const std::u16string& message, const std::u16string& title) override;
  void ShowInfoBox(const std::u16string& message, const std::u16string& title) override;
  void FocusExpression() override;
  void EndProgram() override;

  // Very long texts would make the log quadratic in size: then count the calls instead.
  bool log_texts = true;

  std::u16string text1;   // Text1
  std::u16string label5;  // Label5
  std::u16string label6;  // Label6
  std::array<bool, 4> one_selected;
  std::vector<std::u16string> log;
  std::size_t beeps = 0;
  std::size_t warning_boxes = 0;
  std::size_t expression_writes = 0;

 private:
  void Log(std::u16string line);
};

}  // namespace lumivar::testing
