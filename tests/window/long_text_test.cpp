// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// The engine rewrites the text once per blank; the box must end with the last of those texts.
TEST_F(WindowTest, BlanksRemovedFromALongTextLeaveTheBoxWithTheFinalText) {
  QString spaced;
  QString packed;
  for (int i = 0; i < 3000; ++i) {
    spaced += i == 0 ? "A" : " A";
    packed += "A";
  }
  Find<QLineEdit>("Text1")->setText(spaced);
  Press(Qt::Key_F1);
  EXPECT_EQ(Text1(), packed);
  EXPECT_EQ(Label6(), "True");
}

// A warning box lets the window repaint while the engine waits: the text box must already show
// the blank-free text then.
TEST_F(WindowTest, TextBoxShowsTheBlankFreeTextWhileTheWarningBoxIsOpen) {
  Type("A * B");
  QString while_open;
  const SeenBox box = RunWithBox([&] { Press(Qt::Key_F1); }, [&] { while_open = Text1(); });
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(while_open, "A*B");
}

}  // namespace
}  // namespace lumivar::testing
