// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// A calculation rewrites the text without its blanks; Ctrl+Z right after it brings back the text
// as typed, in one step, and redo the rewritten text. A malformed text is rewritten before its
// warning box opens.
TEST_F(WindowTest, UndoRightAfterACalculationBringsBackTheTextAsTyped) {
  const std::pair<const char*, const char*> texts[] = {{"A + B'", "A+B'"}, {"A * B", "A*B"}};
  for (const auto& [typed, rewritten] : texts) {
    SCOPED_TRACE(typed);
    Find<ExpressionBox>("Text1")->clear();
    Type(typed);
    RunWithBox([&] { Press(Qt::Key_F1); });
    ASSERT_EQ(Text1(), rewritten);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text1(), typed);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text1(), rewritten);
  }
}

}  // namespace
}  // namespace lumivar::testing
