// SPDX-FileCopyrightText: 2026 The LUMIVAR developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text box's editing without the box: which edits one undo takes back together, and where
// undo and redo leave the caret and the selection, as Qt's line edit leaves them. QtCore alone.

#include "window/text_box/editable_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace lumivar {
namespace {

using Step = std::function<void(EditableText&)>;

Step Type(const char* text) {
  return [=](EditableText& t) { t.ReplaceSelection(QString(text), TextEdit::Kind::Typing); };
}
Step Backspace() {
  return [](EditableText& t) { t.Backspace(); };
}
Step Delete() {
  return [](EditableText& t) { t.Delete(); };
}
Step MoveTo(qsizetype position) {
  return [=](EditableText& t) { t.MoveCaret(position, false); };
}
Step SelectAll() {
  return [](EditableText& t) { t.SelectAll(); };
}
Step Undo() {
  return [](EditableText& t) { EXPECT_TRUE(t.Undo()); };
}
Step Redo() {
  return [](EditableText& t) { EXPECT_TRUE(t.Redo()); };
}

struct Case {
  const char* what;
  const char* start;  // the caret at its end
  std::vector<Step> steps;
  const char* text;
  qsizetype cursor;
  qsizetype anchor;
};

TEST(EditableTextTest, UndoAndRedoTakeTheStepsTheLineEditTakes) {
  const Case cases[] = {
      {"typing is one step", "A", {Type("+"), Type("B"), Undo()}, "A", 1, 1},
      {"so is a run of Backspace", "ABC", {Backspace(), Backspace(), Undo()}, "ABC", 3, 3},
      {"and of Delete", "ABC", {MoveTo(0), Delete(), Delete(), Undo()}, "ABC", 0, 0},
      {"typing joins the selection it erased, which comes back selected",
       "A+B",
       {SelectAll(), Delete(), Type("C"), Undo()},
       "A+B",
       3,
       0},
      {"a caret move parts typing", "A", {MoveTo(0), Type("B"), Undo()}, "A", 0, 0},
      {"redo gives back the selection the next step began with",
       "",
       {Type("A+B"), SelectAll(), Type("C"), Undo(), Undo(), Redo()},
       "A+B",
       3,
       0},
      {"and the caret where it moved before the next step",
       "",
       {Type("AB"), MoveTo(1), Type("C"), Undo(), Undo(), Redo()},
       "AB",
       1,
       1},
      {"without a next step begun apart, redo leaves the caret after the step",
       "",
       {Type("AB"), Backspace(), Undo(), Undo(), Redo()},
       "AB",
       2,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditableText text(1 << 20, [](qsizetype, const QString&, const QString&) {});
    text.Reset(c.start);
    for (const Step& step : c.steps) step(text);
    EXPECT_EQ(text.Text(), c.text);
    EXPECT_EQ(text.Cursor(), c.cursor);
    EXPECT_EQ(text.Anchor(), c.anchor);
  }
}

// Whoever shows the text is told of every change to it, undo and redo included.
TEST(EditableTextTest, TellsOfEveryChange) {
  QString shown;
  EditableText text(1 << 20,
                    [&](qsizetype position, const QString& removed, const QString& inserted) {
                      shown.replace(position, removed.size(), inserted);
                    });
  text.Reset("A+B");
  text.SelectAll();
  text.ReplaceSelection("C", TextEdit::Kind::Typing);
  EXPECT_EQ(shown, "C");
  text.Undo();
  EXPECT_EQ(shown, "A+B");
  text.Redo();
  EXPECT_EQ(shown, "C");
}

}  // namespace
}  // namespace lumivar
