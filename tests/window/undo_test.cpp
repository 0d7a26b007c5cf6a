// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <utility>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// A calculation rewrites the text without its blanks; Ctrl+Z right after it brings back the text
// as typed, in one step, with the caret and selection as they were (a key then types at the
// caret, not over the whole text), and redo the rewritten text. A malformed text is rewritten
// before its warning box opens.
TEST_F(WindowTest, UndoRightAfterACalculationBringsBackTheTextAsTyped) {
  const struct {
    const char* typed;
    const char* rewritten;
    int left;           // Left presses before F1
    bool select;        // with Shift
    const char* after;  // after the undo, "X" typed
  } cases[] = {
      {"A + B'", "A+B'", 0, false, "A + B'X"},
      {"A * B", "A*B", 2, false, "A *X B"},
      {"A + B", "A+B", 1, true, "A + X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto* box = Find<ExpressionBox>("Text1");
    box->clear();
    Type(c.typed);
    for (int i = 0; i < c.left; ++i)
      Press(Qt::Key_Left, c.select ? Qt::ShiftModifier : Qt::NoModifier);
    const int caret = box->cursorPosition();
    const QString selected = box->selectedText();
    RunWithBox([&] { Press(Qt::Key_F1); });
    ASSERT_EQ(Text1(), c.rewritten);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text1(), c.typed);
    EXPECT_EQ(box->cursorPosition(), caret);
    EXPECT_EQ(box->selectedText(), selected);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text1(), c.rewritten);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Type("X");
    EXPECT_EQ(Text1(), c.after);
  }
}

}  // namespace
}  // namespace lumivar::testing
