// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QRadioButton>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

TEST_F(WindowTest, OpensWithEveryOneSelectedAnEmptyFocusedTextAndTheHint) {
  for (const char* name : {"Option1", "Option3", "Option5", "Option7"}) {
    EXPECT_TRUE(Find<QRadioButton>(name)->isChecked()) << name;
  }
  for (const char* name : {"Option2", "Option4", "Option6", "Option8"}) {
    EXPECT_FALSE(Find<QRadioButton>(name)->isChecked()) << name;
  }
  EXPECT_EQ(Text1(), "");
  EXPECT_EQ(Focused(), "Text1");
  EXPECT_EQ(Label5(), "F1= Calculate, F10= Info, ESC= End");
  EXPECT_EQ(Label6(), "");
}

TEST_F(WindowTest, FocusMovesAmongTheElevenControlsInTabOrder) {
  const QStringList expected = {"Text1",   "Command1", "Command2", "Option1", "Option2", "Option3",
                                "Option4", "Option5",  "Option6",  "Option7", "Option8"};
  QStringList chain;
  QWidget* start = Find<QWidget>("Text1");
  QWidget* widget = start;
  // The focus chain is a ring, so the walk ends when it is back at the start; testing the
  // condition first would end it at once. Widgets that Tab does not stop at are in the ring too
  // and are left out by their focus policy.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) chain << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != start);
  EXPECT_EQ(chain, expected);

  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command1");
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Command2");
}

TEST_F(WindowTest, TextBoxHasNoLengthLimitOfItsOwn) {
  // The length is above 32767, QLineEdit's default maximum, so a box with that limit would cut the
  // text. Typing two more characters at the end shows that keys are not held back either.
  const QString long_text(40000, u'1');
  Find<ExpressionBox>("Text1")->setText(long_text);
  Press(Qt::Key_End);
  Type("+A");
  EXPECT_EQ(Text1(), long_text + "+A");
}

}  // namespace
}  // namespace lumivar::testing
