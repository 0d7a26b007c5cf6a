// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Calculates one expression through the engine alone; exits 0 when the answer is right.
#include <string>

#include "engine/calc_engine.h"

namespace {

class FixedWindow : public lumivar::CalcWindow {
 public:
  std::u16string result;
  std::u16string ReadExpression() override { return u"A'+B(C+D')"; }
  void ShowExpression(const std::u16string&) override {}
  void ShowSubstituted(const std::u16string&) override {}
  void ShowResult(const std::u16string& text) override { result = text; }
  bool IsOneSelected(lumivar::Input input) override { return input != lumivar::Input::A; }
  void Beep() override {}
  void ShowWarningBox(const std::u16string&, const std::u16string&) override {}
  void ShowInfoBox(const std::u16string&, const std::u16string&) override {}
  void FocusExpression() override {}
  void EndProgram() override {}
};

}  // namespace

int main() {
  FixedWindow window;
  lumivar::CalcEngine engine(window);
  engine.Command1_Click();
  return window.result == u"True" ? 0 : 1;
}
