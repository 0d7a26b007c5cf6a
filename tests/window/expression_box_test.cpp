// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <vector>

#include "tests/window/window_fixture.h"

namespace lumivar::testing {
namespace {

// One thing the user does: types text, or presses a key.
struct Step {
  // Null marks a key press. The loop that plays the steps tests this pointer alone to choose
  // between typing and pressing, so a step with text set ignores its key and modifiers.
  const char* typed = nullptr;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Step Typed(const char* text) { return {text}; }
Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The null text sends this step down the key branch when it is played.
  return {nullptr, key, modifiers};
}
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;

// One script and the state the box must end in. Only the end state is compared, so a script has to
// be chosen so that a wrong step in the middle still shows there.
struct EditCase {
  const char* what;
  QString start;  // the box's text, the caret at its end
  std::vector<Step> steps;
  QString text;
  // Counted in code units, not characters.
  int cursor;
  // Empty where nothing may be selected; the loop then also expects hasSelectedText() to be false.
  QString selected;
};

// Keys, selections, the clipboard and undo, typed at the window as a keyboard types, so the
// window's own preview of each key is part of every case.
TEST_F(WindowTest, TheBoxEditsAsALineEditDoes) {
  // "A" followed by this is three code units long, so Left from the end goes from 3 to 1, and
  // Backspace must erase both units together. Stopping at 2 would split the character.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two code units
  // Two traces: Shift+Left twice in "ABC" takes the caret from 3 to 1 with 2 and 3 selected, and a
  // plain Right then ends at 2, one on from the caret, not at the selection's end. Typing "AB",
  // Left and "C" gives "ACB" with the caret at 2; undo takes back just the "C" and puts the caret
  // at 1, where that typing began.
  const EditCase cases[] = {
      {"typing", "", {Typed("A+B'")}, "A+B'", 4, ""},
      {"Home, then typing", "AB", {Key(Qt::Key_Home), Typed("C")}, "CAB", 1, ""},
      {"End after Home", "AB", {Key(Qt::Key_Home), Key(Qt::Key_End), Typed("C")}, "ABC", 3, ""},
      {"Left and Backspace",
       "ABC",
       {Key(Qt::Key_Left), Key(Qt::Key_Left), Key(Qt::Key_Backspace)},
       "BC",
       0,
       ""},
      {"Delete", "ABC", {Key(Qt::Key_Home), Key(Qt::Key_Delete)}, "BC", 0, ""},
      {"Right stops at the end", "AB", {Key(Qt::Key_Right), Typed("C")}, "ABC", 3, ""},
      {"a word to the left", "A + BC", {Key(Qt::Key_Left, kCtrl), Typed("D")}, "A + DBC", 5, ""},
      {"a word back from its start",
       "A + BC",
       {Key(Qt::Key_Left, kCtrl), Key(Qt::Key_Left, kCtrl)},
       "A + BC",
       2,
       ""},
      {"a word to the right",
       "A + BC",
       {Key(Qt::Key_Home), Key(Qt::Key_Right, kCtrl)},
       "A + BC",
       2,
       ""},
      {"Shift and a word", "A + BC", {Key(Qt::Key_Left, kCtrl | kShift)}, "A + BC", 4, "BC"},
      {"Shift+Home, then typing over it",
       "AB",
       {Key(Qt::Key_Home, kShift), Typed("C")},
       "C",
       1,
       ""},
      {"Shift+Left twice and Backspace",
       "ABCD",
       {Key(Qt::Key_Left, kShift), Key(Qt::Key_Left, kShift), Key(Qt::Key_Backspace)},
       "AB",
       2,
       ""},
      {"Shift+End from the start",
       "AB",
       {Key(Qt::Key_Home), Key(Qt::Key_End, kShift)},
       "AB",
       2,
       "AB"},
      {"Right ends a selection, a step on from the caret",
       "ABC",
       {Key(Qt::Key_Left, kShift), Key(Qt::Key_Left, kShift), Key(Qt::Key_Right)},
       "ABC",
       2,
       ""},
      {"Left ends a selection, a step back from the caret",
       "ABC",
       {Key(Qt::Key_Left, kShift), Key(Qt::Key_Left, kShift), Key(Qt::Key_Left)},
       "ABC",
       0,
       ""},
      {"Ctrl+A, then typing", "A+B", {Key(Qt::Key_A, kCtrl), Typed("C")}, "C", 1, ""},
      {"Ctrl+A, cut, paste twice",
       "A+B",
       {Key(Qt::Key_A, kCtrl), Key(Qt::Key_X, kCtrl), Key(Qt::Key_V, kCtrl), Key(Qt::Key_V, kCtrl)},
       "A+BA+B",
       6,
       ""},
      {"copy, then paste at the start",
       "AB",
       {Key(Qt::Key_Left, kShift), Key(Qt::Key_C, kCtrl), Key(Qt::Key_Home), Key(Qt::Key_V, kCtrl)},
       "BAB",
       1,
       ""},
      {"Ctrl+Backspace takes a word", "A + BC", {Key(Qt::Key_Backspace, kCtrl)}, "A + ", 4, ""},
      {"typing is undone in one step", "A", {Typed("+BC"), Key(Qt::Key_Z, kCtrl)}, "A", 1, ""},
      {"and redone",
       "A",
       {Typed("+BC"), Key(Qt::Key_Z, kCtrl), Key(Qt::Key_Z, kCtrl | kShift)},
       "A+BC",
       4,
       ""},
      {"erasing is undone in one step",
       "ABC",
       {Key(Qt::Key_Backspace), Key(Qt::Key_Backspace), Key(Qt::Key_Z, kCtrl)},
       "ABC",
       3,
       ""},
      {"a caret move ends an undo step",
       "",
       {Typed("AB"), Key(Qt::Key_Left), Typed("C"), Key(Qt::Key_Z, kCtrl)},
       "AB",
       1,
       ""},
      {"a paste is undone alone",
       "A",
       {Key(Qt::Key_A, kCtrl), Key(Qt::Key_C, kCtrl), Key(Qt::Key_End), Key(Qt::Key_V, kCtrl),
        Key(Qt::Key_Z, kCtrl)},
       "A",
       1,
       ""},
      {"a character of two code units: Left", "A" + emoji, {Key(Qt::Key_Left)}, "A" + emoji, 1, ""},
      {"a character of two code units: Backspace",
       "A" + emoji,
       {Key(Qt::Key_Backspace)},
       "A",
       1,
       ""},
      {"Enter types nothing", "A", {Key(Qt::Key_Return)}, "A", 1, ""},
  };
  // All cases share this box and the clipboard. A case that pastes must therefore cut or copy
  // first, or it would depend on what an earlier case left there.
  auto* box = Find<ExpressionBox>("Text1");
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces what the last case left. The expected results count on the caret standing at the
    // end afterwards: Backspace on "ABC" has to find the C before it.
    box->setText(c.start);
    for (const Step& step : c.steps) {
      if (step.typed) {
        Type(step.typed);
      } else {
        Press(step.key, step.modifiers);
      }
    }
    EXPECT_EQ(box->text(), c.text);
    EXPECT_EQ(box->cursorPosition(), c.cursor);
    EXPECT_EQ(box->selectedText(), c.selected);
    EXPECT_EQ(box->hasSelectedText(), !c.selected.isEmpty());
  }
}

// The text at a place in the box, as the mouse finds it: the middle of the character at
// `position`, with the box scrolled to its start.
QPoint MiddleOf(const ExpressionBox& box, int position) {
  return box.CharacterRect(position).center();
}

TEST_F(WindowTest, TheMouseSelectsByDraggingAWordByDoubleClickAndAllByTripleClick) {
  auto* box = Find<ExpressionBox>("Text1");
  box->setText("AB + CD");
  box->setCursorPosition(0);
  // A point left of a character's middle belongs to the place before that character. The drag thus
  // runs from place 0 to place 2 and takes "AB"; the small offsets keep it off the exact middle,
  // where the nearer place would be a matter of rounding.
  Drag(*box, MiddleOf(*box, 0) - QPoint(2, 0), MiddleOf(*box, 2) - QPoint(1, 0));
  EXPECT_EQ(box->selectedText(), "AB");

  QTest::mouseDClick(box, Qt::LeftButton, {}, MiddleOf(*box, 5));
  EXPECT_EQ(box->selectedText(), "CD");
  // Counts as the third click because it follows the double click at once and at the same point,
  // so nothing may come between the two.
  QTest::mouseClick(box, Qt::LeftButton, {}, MiddleOf(*box, 5));
  EXPECT_EQ(box->selectedText(), "AB + CD");

  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, MiddleOf(*box, 1) - QPoint(1, 0));
  EXPECT_FALSE(box->hasSelectedText());
  EXPECT_EQ(box->cursorPosition(), 1);
  // Shift extends from the caret the plain click left at 1 up to place 3, which covers the B and
  // the space.
  QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, MiddleOf(*box, 3) - QPoint(1, 0));
  EXPECT_EQ(box->selectedText(), "B ");
}

// Text composed with an input method is shown but is not in the box until committed; the
// committed text is one edit, and the input method sees only the text near the caret.
TEST_F(WindowTest, InputMethodsComposeAndCommitText) {
  auto* box = Find<ExpressionBox>("Text1");
  box->setText("A+");
  int changes = 0;
  // Connected after the text is set, so the count starts with the composing.
  QObject::connect(box, &ExpressionBox::textChanged, [&changes] { ++changes; });
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  // The preedit's one character is underlined, and the caret is shown behind it.
  QInputMethodEvent composing("b", {{QInputMethodEvent::TextFormat, 0, 1, underlined},
                                    {QInputMethodEvent::Cursor, 1, 1, {}}});
  QApplication::sendEvent(box, &composing);
  EXPECT_EQ(box->text(), "A+");
  EXPECT_EQ(changes, 0);

  // An event without a preedit ends the composition, so the "b" vanishes and only the commit
  // string enters the text.
  QInputMethodEvent committing;
  committing.setCommitString("B'");
  QApplication::sendEvent(box, &committing);
  EXPECT_EQ(box->text(), "A+B'");
  EXPECT_EQ(box->cursorPosition(), 4);
  EXPECT_EQ(changes, 1);

  QInputMethodEvent replacing;
  replacing.setCommitString("C");
  // The start is relative to the caret: from 4, two back is place 2, and one code unit is replaced
  // there.
  replacing.setCommitString("C", -2, 1);  // the B
  QApplication::sendEvent(box, &replacing);
  EXPECT_EQ(box->text(), "A+C'");

  EXPECT_EQ(box->inputMethodQuery(Qt::ImSurroundingText).toString(), "A+C'");
  // The caret follows the inserted C, at 2 + 1, and does not return to the end.
  EXPECT_EQ(box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
  EXPECT_TRUE(box->inputMethodQuery(Qt::ImEnabled).toBool());

  box->setText(QString(100000, u'1'));
  const QString surrounding = box->inputMethodQuery(Qt::ImSurroundingText).toString();
  EXPECT_LT(surrounding.size(), 2000);
  // The position is relative to the excerpt handed out, not to the whole text. With the caret at
  // the end of the text, it equals the excerpt's length.
  EXPECT_EQ(box->inputMethodQuery(Qt::ImCursorPosition).toInt(), surrounding.size());
}

TEST_F(WindowTest, TheContextMenuOffersTheLineEditsActions) {
  auto* box = Find<ExpressionBox>("Text1");
  box->setText("A+B");
  ChooseFromContextMenu(*box, "select-all");
  EXPECT_EQ(box->selectedText(), "A+B");
  ChooseFromContextMenu(*box, "edit-copy");
  EXPECT_EQ(QApplication::clipboard()->text(), "A+B");
  // The text is still selected, so the first paste replaces "A+B" with itself and the second
  // appends to it. The undo below takes back only the second.
  ChooseFromContextMenu(*box, "edit-paste");
  ChooseFromContextMenu(*box, "edit-paste");
  EXPECT_EQ(box->text(), "A+BA+B");
  ChooseFromContextMenu(*box, "edit-undo");
  EXPECT_EQ(box->text(), "A+B");
  ChooseFromContextMenu(*box, "edit-redo");
  EXPECT_EQ(box->text(), "A+BA+B");
  EXPECT_EQ(Focused(), "Text1");
}

// The text box keeps its text property, so tools that read and write boxes generically work.
TEST_F(WindowTest, TheBoxOffersATextPropertyWithAChangeSignal) {
  // Held as a plain QObject, so the text is reached by property name alone.
  QObject* box = Find<QObject>("Text1");
  QString notified;
  QObject::connect(Find<ExpressionBox>("Text1"), &ExpressionBox::textChanged,
                   [&notified](const QString& text) { notified = text; });
  // True only for a declared property; an undeclared name would be stored as a dynamic property
  // and give false.
  EXPECT_TRUE(box->setProperty("text", "A'B"));
  EXPECT_EQ(box->property("text").toString(), "A'B");
  EXPECT_EQ(notified, "A'B");
  // The property marked as the user's own, which Qt's delegates and data mappers edit by default.
  const QMetaProperty text = box->metaObject()->userProperty();
  EXPECT_STREQ(text.name(), "text");
  EXPECT_TRUE(text.hasNotifySignal());
}

}  // namespace
}  // namespace lumivar::testing
