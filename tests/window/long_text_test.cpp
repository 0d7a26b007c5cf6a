// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// The engine rewrites the text once per blank; the box must end with the last of those texts,
// written once, and one undo step must bring back the text with its blanks.
TEST_F(WindowTest, BlanksRemovedFromALongTextLeaveTheBoxWithTheFinalText) {
  QString spaced;
  QString packed;
  for (int i = 0; i < 3000; ++i) {
    spaced += i == 0 ? "A" : " A";
    packed += "A";
  }
  auto* text1 = Find<ExpressionBox>("Text1");
  text1->setText(spaced);
  int writes = 0;
  QObject::connect(text1, &ExpressionBox::textChanged, [&writes] { ++writes; });
  Press(Qt::Key_F1);
  EXPECT_EQ(Text1(), packed);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(Label6(), "True");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text1(), spaced);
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
