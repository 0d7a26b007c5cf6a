// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace lumivar {

enum class Input { A, B, C, D };

// The window operations the engine calls; the engine never touches a control directly.
class CalcWindow {
 public:
  virtual ~CalcWindow() = default;
  virtual std::u16string ReadExpression() = 0;
  virtual void ShowExpression(const std::u16string& text) = 0;
  virtual void ShowSubstituted(const std::u16string& text) = 0;
  virtual void ShowResult(const std::u16string& text) = 0;
  virtual bool IsOneSelected(Input input) = 0;
  virtual void Beep() = 0;
  virtual void ShowWarningBox(const std::u16string& message, const std::u16string& title) = 0;
  virtual void ShowInfoBox(const std::u16string& message, const std::u16string& title) = 0;
  virtual void FocusExpression() = 0;
  virtual void EndProgram() = 0;
};

}  // namespace lumivar
